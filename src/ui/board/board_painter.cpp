// Board painting: the layers from the background up, drawn from GameState on every paint.
#include "ui/board/board_painter.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <future>
#include <string>

#include "engine/counting.h"
#include "engine/orientation.h"

namespace kestrow {

namespace {

QRect ToQRect(const PixelRect& r) {
    return {r.left, r.top, r.width, r.height};
}

// Font sizes are given in points of a 96-dpi screen, rounded to whole pixels; the board is drawn in
// pixels on any device.
QFont PointFont(const QString& family, int points) {
    QFont font;
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    font.setPixelSize(std::max(1, (points * 96 + 36) / 72));
    return font;
}

// An ellipse inside the box, outline included, like the stones of the board.
void DrawDisc(QPainter& p, const PixelRect& box, const QColor& fill) {
    if (box.width <= 0 || box.height <= 0) {
        return;
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(box.left + 0.5, box.top + 0.5, box.width - 1.0, box.height - 1.0));
}

// A square with a black outline inside the box (right and bottom edges exclusive).
void DrawOutlinedSquare(QPainter& p, const PixelRect& box, const QColor& fill) {
    if (box.width <= 0 || box.height <= 0) {
        return;
    }
    p.fillRect(ToQRect(box), fill);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(box.left, box.top, box.width - 1, box.height - 1));
}

// The move number on its opaque ground; `inverted` swaps text and ground colours, and the ground
// also covers `alsoCover` (the last-move mark's square).
void DrawNumber(QPainter& p, const BoardGeometry& g, const BoardLook& look, int move, Point at,
                bool inverted = false, const QRect& alsoCover = {}) {
    const int code = (move % 2 == 1) ? kFirstMover : kSecondMover;
    const PixelPoint origin = NumberOrigin(g, move, at.x, at.y);
    const QString text = QString::number(move);
    const QFontMetrics metrics = p.fontMetrics();
    const QRect ground =
        QRect(origin.x, origin.y, metrics.horizontalAdvance(text), metrics.height()) | alsoCover;
    p.fillRect(ground, look.stones[inverted ? 3 - code : code]);
    p.setPen(look.stones[inverted ? code : 3 - code]);
    p.drawText(QPoint(origin.x, origin.y + metrics.ascent()), text);
}

void DrawStones(QPainter& p, const BoardGeometry& g, const GameState& game, const BoardLook& look) {
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int c = 1; c <= g.size; ++c) {
        for (int r = 1; r <= g.size; ++r) {
            const int code = game.board[c][r];
            if (code == kFirstMover || code == kSecondMover) {
                DrawDisc(p, StoneBox(g, c, r), look.stones[code]);
            } else if (code == kEraseRequest) {
                if (look.opt1) {
                    DrawDisc(p, StoneBox(g, c, r), look.stones[kEraseRequest]);
                } else {
                    p.fillRect(ToQRect(StoneBox(g, c, r)), look.background);
                }
            }
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void DrawNumbers(QPainter& p, const BoardGeometry& g, const GameState& game,
                 const BoardLook& look) {
    const int points = NumberFontPoints(g);
    if (points <= 0) {
        return;
    }
    p.setFont(PointFont(look.labelFamily, points));
    const int last = std::min(game.currentMove, kMaxMoves);
    for (int m = 1; m <= last; ++m) {
        if (game.moves[m] == kNoMove) {
            continue;
        }
        DrawNumber(p, g, look, m, RecordToView(game, game.moves[m]));
    }
}

void DrawLastMoveMark(QPainter& p, const BoardGeometry& g, const GameState& game,
                      const BoardLook& look, bool shown) {
    if (game.currentMove < 1 || game.currentMove > kMaxMoves) {
        return;
    }
    const Point at = RecordToView(game, game.moves[game.currentMove]);
    if (!game.onBoard(at.x, at.y)) {
        return;
    }
    const int k = game.board[at.x][at.y];
    if (k != kFirstMover && k != kSecondMover) {
        return;
    }
    const QRect mark = ToQRect(MarkBox(g, at.x, at.y));
    if (game.showNumbers && NumberFontPoints(g) > 0) {
        // With numbers the mark blinks as the number in swapped colours on one ground that covers
        // the mark's square, so no edge of the square is left beside a narrow number.
        p.setFont(PointFont(look.labelFamily, NumberFontPoints(g)));
        DrawNumber(p, g, look, game.currentMove, at, shown, mark);
        return;
    }
    p.fillRect(mark, look.stones[shown ? 3 - k : k]);
}

void DrawCountingMarks(QPainter& p, const BoardGeometry& g, const GameState& game,
                       const BoardLook& look, const Grid* owners) {
    Territory computed;
    if (!owners) {
        computed = CountTerritory(game);
        owners = &computed.owner;
    }
    for (int c = 1; c <= g.size; ++c) {
        for (int r = 1; r <= g.size; ++r) {
            if (game.countBoard[c][r] != kEmpty) {
                continue;
            }
            const int owner = (*owners)[c][r];
            const int entry = (owner == kFirstMover || owner == kSecondMover) ? owner : 0;
            DrawOutlinedSquare(p, MarkBox(g, c, r), look.stones[entry]);
        }
    }
}

// The ink of `text` drawn at a whole-pixel baseline origin, relative to that origin; empty for a
// text without ink. Measured on a small picture drawn as the board draws the label, which also
// leaves its glyphs in the cache the board's drawing then uses: the text's outlines would load
// every glyph a second time, the slowest step of the first paint.
PixelRect TextInk(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    const QSize size(metrics.horizontalAdvance(text) + 2 * margin, 3 * metrics.height());
    QImage image(size, QImage::Format_Alpha8);
    image.fill(0);
    const QPoint origin(margin, margin + metrics.ascent());
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(origin, text);
    p.end();
    int left = size.width(), top = size.height(), right = -1, bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            if (line[x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    return {left - origin.x(), top - origin.y(), right - left + 1, bottom - top + 1};
}

// The grid surface's lines, coordinate labels and star points, in grid-surface coordinates.
void DrawGrid(QPainter& p, const BoardGeometry& g, int orientation, const BoardLook& look) {
    const int n = g.size;
    if (LabelFontPoints(g) > 0) {
        QFont font;
        if (!look.labelFamily.isEmpty()) {
            font.setFamily(look.labelFamily);
        }
        font.setPixelSize(LabelPixelSize(g));
        p.setFont(font);
        p.setPen(look.labelColour);
        // Each label is placed by its own ink, so that it stands centred on its line whatever
        // room the face leaves above and below its letters.
        for (int i = 1; i <= n; ++i) {
            const QString column =
                QString::fromStdString(EdgeLabel(Edge::Top, i, LabelStyle::Narrow, orientation, n));
            const QString row = QString::fromStdString(
                EdgeLabel(Edge::Left, i, LabelStyle::Narrow, orientation, n));
            const PixelPoint c = ColumnLabelBaseline(g, i, TextInk(font, column));
            const PixelPoint r = RowLabelBaseline(g, i, TextInk(font, row));
            p.drawText(QPoint(c.x, c.y), column);
            p.drawText(QPoint(r.x, r.y), row);
        }
    }
    const int far = g.lineAt(n);
    for (int i = 1; i <= n; ++i) {
        const int at = g.lineAt(i);
        const int width = (i == 1 || i == n) ? 2 : 1;
        p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(at, g.first, at, far);
        p.drawLine(g.first, at, far, at);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const Point star : StarPoints(n, orientation)) {
        const PixelRect dot = StarDotBox(g, star.x, star.y);
        p.drawEllipse(QRect(dot.left, dot.top, dot.width, dot.height));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The picture file decoded; null for none, an unreadable file or one so large that it would take
// hundreds of megabytes.
QImage DecodeBoardPicture(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || static_cast<qint64>(size.width()) * size.height() > 64LL << 20) {
        return {};
    }
    return reader.read();
}

// The picture being decoded at start-up while the window is built, and its file.
struct PictureAhead {
    std::string path;
    std::future<QImage> picture;
};

PictureAhead& pictureAhead() {
    static PictureAhead ahead;
    return ahead;
}

// The board picture fitted into the stone surface, in grid-surface coordinates.
void DrawFittedPicture(QPainter& p, const BoardGeometry& g, const BoardLook& look) {
    if (look.picture.isNull()) {
        return;
    }
    const PixelRect fit = FitPicture(look.picture.width(), look.picture.height(), g.stoneSurface());
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(fit.left - g.boxLeft, fit.top - g.boxTop, fit.width, fit.height),
                look.picture);
}

}  // namespace

BoardLook applyBoardLook(const Settings& settings, const GameState& game) {
    BoardLook look;
    const BoardColours colours = EffectiveBoardColours(settings, game.settings);
    look.background = ToQColor(colours.background);
    look.labelColour = ToQColor(colours.text);
    const StoneColours table = MakeStoneColours(colours.black, colours.white, game.blackMovesFirst);
    for (size_t i = 0; i < table.size(); ++i) {
        look.stones[i] = ToQColor(table[i]);
    }
    look.opt1 = settings.opt1;
    look.picture = LoadBoardPicture(ChooseBoardPicture(settings, game.settings));
    return look;
}

void DecodeBoardPictureAhead(const std::string& path) {
    PictureAhead& ahead = pictureAhead();
    ahead.path = path;
    ahead.picture = std::async(std::launch::async, DecodeBoardPicture, path);
}

QImage LoadBoardPicture(const std::string& path) {
    PictureAhead& ahead = pictureAhead();
    if (ahead.picture.valid()) {
        // Only the first load may take it: a later one reads the file as it is then.
        QImage decoded = ahead.picture.get();
        if (ahead.path == path) {
            return decoded;
        }
    }
    return DecodeBoardPicture(path);
}

QImage BoardPainter::makeGridImage(const BoardGeometry& g, int orientation, const BoardLook& look) {
    QImage image(std::max(g.square, 1), std::max(g.square, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (g.cell > 0) {
        QPainter p(&image);
        DrawGrid(p, g, orientation, look);
    }
    return image;
}

const QImage& BoardPainter::gridSurface(const BoardGeometry& g, int orientation,
                                        const BoardLook& look) {
    const qint64 pictureKey = look.picture.isNull() ? 0 : look.picture.cacheKey();
    if (m_cacheValid && m_cachedGeometry == g && m_cachedOrientation == orientation &&
        m_cachedPicture == pictureKey && m_cachedBackground == look.background.rgb() &&
        m_cachedLabel == look.labelColour.rgb() && m_cachedFamily == look.labelFamily) {
        return m_gridSurface;
    }
    // What lies beneath the grid surface: the background colour and the fitted picture.
    QImage surface(std::max(g.square, 1), std::max(g.square, 1), QImage::Format_RGB32);
    surface.fill(look.background);
    QPainter p(&surface);
    DrawFittedPicture(p, g, look);
    // White parts of the grid image let the layers beneath show; black lines lie on top.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(0, 0, makeGridImage(g, orientation, look));
    p.end();
    m_gridSurface = surface;
    m_cachedGeometry = g;
    m_cachedOrientation = orientation;
    m_cachedPicture = pictureKey;
    m_cachedBackground = look.background.rgb();
    m_cachedLabel = look.labelColour.rgb();
    m_cachedFamily = look.labelFamily;
    m_cacheValid = true;
    return m_gridSurface;
}

void BoardPainter::paint(QPainter& painter, const QRect& area, const BoardGeometry& g,
                         const GameState& game, const BoardLook& look,
                         const BoardOverlay& overlay) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.translate(area.topLeft());
    painter.fillRect(QRect(0, 0, area.width(), area.height()), look.background);
    if (g.square <= 0 || g.cell <= 0) {
        painter.restore();
        return;
    }
    if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
        painter.drawImage(g.boxLeft, g.boxTop, gridSurface(g, game.orientation, look));
    } else {
        // A device without bitwise operations (an SVG file) gets the layers one by one: the
        // picture, then the lines, labels and star points as shapes over it.
        painter.save();
        painter.translate(g.boxLeft, g.boxTop);
        DrawFittedPicture(painter, g, look);
        DrawGrid(painter, g, game.orientation, look);
        painter.restore();
    }

    // Stone surface and counting surface share one box; nothing is drawn outside it.
    const PixelRect stones = g.stoneSurface();
    painter.setClipRect(ToQRect(stones), Qt::IntersectClip);
    painter.translate(stones.left, stones.top);
    DrawStones(painter, g, game, look);
    if (game.showNumbers) {
        DrawNumbers(painter, g, game, look);
    }
    DrawLastMoveMark(painter, g, game, look, overlay.markShown);
    if (overlay.cursorShown && game.onBoard(game.cursorX, game.cursorY)) {
        painter.fillRect(ToQRect(MarkBox(g, game.cursorX, game.cursorY)), look.stones[0]);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Point disc : overlay.markerDiscs) {
        DrawDisc(painter, StoneBox(g, disc.x, disc.y), look.stones[0]);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (game.countingMode) {
        DrawCountingMarks(painter, g, game, look, overlay.territory);
    }
    painter.restore();
}

QImage RenderBoard(const QSize& size, const GameState& game, const BoardLook& look,
                   const BoardOverlay& overlay) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(look.background);
    QPainter painter(&image);
    BoardPainter board;
    board.paint(painter, QRect(QPoint(0, 0), size),
                ComputeBoardGeometry(size.width(), size.height(), game.boardSize), game, look,
                overlay);
    return image;
}

}  // namespace kestrow
