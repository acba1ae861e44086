// The board area: repaints from GameState, blinks the last-move mark once a second, reports
// presses as view points and plays the stone sound.
#include "ui/board/board_widget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "engine/orientation.h"

namespace kestrow {

BoardWidget::BoardWidget(GameState& game, QWidget* parent) : QWidget(parent), m_game(game) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
    m_blinkTimer.setInterval(m_blinkInterval);
    connect(&m_blinkTimer, &QTimer::timeout, this, &BoardWidget::blinkTick);
    m_blinkTimer.start();
    layoutBoard();
}

BoardWidget::~BoardWidget() = default;

void BoardWidget::setLook(const BoardLook& look) {
    m_look = look;
    m_painter.invalidate();
    redraw();
}

void BoardWidget::applyBoardLook(const Settings& settings) {
    setLook(kestrow::applyBoardLook(settings, m_game));
    setStoneSoundFile(QString::fromStdString(settings.stoneWav));
}

BoardGeometry BoardWidget::boardGeometry() const {
    return ComputeBoardGeometry(width(), height(), m_game.boardSize);
}

void BoardWidget::layoutBoard() {
    redraw();
}

void BoardWidget::redraw() {
    m_painter.invalidate();
    m_markerDiscs.clear();
    update();
}

QRect BoardWidget::pointRect(int x, int y) const {
    const BoardGeometry g = boardGeometry();
    const PixelRect surface = g.stoneSurface();
    const PixelRect box = StoneBox(g, x, y);
    // The box of the stone, widened by one pixel for antialiased edges and to cover the number.
    return QRect(surface.left + box.left - g.half - 1, surface.top + box.top - g.half - 1,
                 box.width + 2 * g.half + 2, box.height + 2 * g.half + 2);
}

void BoardWidget::drawStone(int x, int y) {
    // A stone placed on an erased point replaces its red disc, and one played under the keyboard
    // cursor covers the cursor, so that its last-move mark and number show.
    std::erase(m_markerDiscs, Point{x, y});
    if (x == m_game.cursorX && y == m_game.cursorY) {
        m_cursorCovered = true;
    }
    update(pointRect(x, y));
}

void BoardWidget::erasePoint(int x, int y) {
    // The point is painted again from the layers beneath and the game, so an erased stone
    // leaves the grid (or the picture) as it was under it.
    update(pointRect(x, y));
}

void BoardWidget::drawEraseMark(int x, int y) {
    m_markerDiscs.push_back({x, y});
    update(pointRect(x, y));
}

void BoardWidget::cursorMoved(int fromX, int fromY, int toX, int toY) {
    m_cursorCovered = false;
    update(pointRect(fromX, fromY));
    update(pointRect(toX, toY));
}

void BoardWidget::redrawMoveMark(int move) {
    if (move < 1 || move > kMaxMoves) {
        return;
    }
    const Point at = RecordToView(m_game, m_game.moves[move]);
    update(pointRect(at.x, at.y));
}

void BoardWidget::redrawNumbers() {
    update();
}

void BoardWidget::repaintBoard() {
    m_markerDiscs.clear();
    update();
}

namespace {

using MakeStoneSound = QObject* (*)(QObject* parent, const QString& file);

// The sound player of the kestrow_sound module, installed beside the program's folder or in the
// build tree; a sound that cannot be loaded stays silent.
QObject* makeStoneSound(QObject* parent, const QString& file) {
    static const MakeStoneSound make = [] {
        const QString installed =
            QDir(QCoreApplication::applicationDirPath())
                .filePath(QStringLiteral("../" KESTROW_SOUND_MODULE_INSTALLED));
        for (const QString& path : {installed, QStringLiteral(KESTROW_SOUND_MODULE_BUILT)}) {
            if (QFileInfo(path).isFile()) {
                return reinterpret_cast<MakeStoneSound>(
                    QLibrary::resolve(path, "kestrowMakeStoneSound"));
            }
        }
        return MakeStoneSound{};
    }();
    return make != nullptr ? make(parent, file) : nullptr;
}

}  // namespace

void BoardWidget::setStoneSoundFile(const QString& path) {
    if (path != m_soundFile) {
        m_soundFile = path;
        delete m_sound;
        m_sound = nullptr;
    }
}

void BoardWidget::playStoneSound() {
    if (!m_game.soundOn || m_soundFile.isEmpty() || !QFileInfo(m_soundFile).isFile()) {
        return;
    }
    // Made at the first stone rather than at start-up: opening the sound system takes time and,
    // without an audio device, writes warnings. Without a device this plays nothing; nothing
    // waits for it.
    if (m_sound == nullptr) {
        m_sound = makeStoneSound(this, m_soundFile);
    }
    if (m_sound != nullptr) {
        QMetaObject::invokeMethod(m_sound, "play");
    }
}

void BoardWidget::setBlinkInterval(int milliseconds) {
    m_blinkInterval = std::max(milliseconds, 0);
    if (m_blinkInterval == 0) {
        m_blinkTimer.stop();
        return;
    }
    m_blinkTimer.setInterval(m_blinkInterval);
    if (!m_blinkPaused) {
        m_blinkTimer.start();
    }
}

void BoardWidget::pauseBlink() {
    m_blinkPaused = true;
    m_blinkTimer.stop();
}

void BoardWidget::resumeBlink() {
    m_blinkPaused = false;
    if (m_blinkInterval > 0) {
        m_blinkTimer.start(m_blinkInterval);
    }
}

void BoardWidget::blinkTick() {
    m_blinkPhase = !m_blinkPhase;
    redrawMoveMark(m_game.currentMove);
}

void BoardWidget::setTerritory(const Grid& owners) {
    m_territory = owners;
    update();
}

void BoardWidget::clearTerritory() {
    m_territory.reset();
    update();
}

BoardOverlay BoardWidget::currentOverlay() const {
    BoardOverlay overlay;
    overlay.markShown = m_blinkPhase && !m_game.countingMode;
    overlay.cursorShown = !m_cursorCovered;
    overlay.territory = m_territory ? &*m_territory : nullptr;
    overlay.markerDiscs = m_markerDiscs;
    return overlay;
}

BoardOverlay BoardWidget::pictureOverlay() const {
    BoardOverlay overlay = currentOverlay();
    overlay.markShown = !m_game.countingMode;
    overlay.cursorShown = false;
    return overlay;
}

QImage BoardWidget::renderImage(std::optional<QSize> size) const {
    const QSize wanted = size.value_or(this->size());
    QImage image(wanted, QImage::Format_RGB32);
    QPainter painter(&image);
    const BoardGeometry g = ComputeBoardGeometry(wanted.width(), wanted.height(), m_game.boardSize);
    m_painter.paint(painter, QRect(QPoint(0, 0), wanted), g, m_game, m_look, currentOverlay());
    return image;
}

void BoardWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    m_painter.paint(painter, rect(), boardGeometry(), m_game, m_look, currentOverlay());
    if (!m_painted) {
        m_painted = true;
        emit firstPainted();
    }
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutBoard();
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    const BoardGeometry g = boardGeometry();
    const PixelRect surface = g.stoneSurface();
    const QPoint pos = event->position().toPoint();
    const int x = pos.x() - surface.left;
    const int y = pos.y() - surface.top;
    if (g.cell > 0 && x >= 0 && y >= 0 && x < surface.width && y < surface.height) {
        const Point point = pointAt(g, x, y);
        emit boardPressed(point.x, point.y, event->button());
    } else {
        emit pressedOutsideBoard(event->globalPosition().toPoint(), event->button());
    }
    event->accept();
}

}  // namespace kestrow
