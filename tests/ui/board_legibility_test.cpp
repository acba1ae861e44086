// The board read at every size: the blinking mark of the last move with numbers on, and the
// coordinate labels centred on their lines in a font that follows the cell within readable bounds.
#include <QTest>
#include <climits>

#include "engine/placement.h"
#include "ui/board/board_painter.h"
#include "ui/board/fonts.h"

namespace kestrow {

namespace {

// A game of `moves` moves on 19 x 19, played on points spread over the board.
GameState GameOf(int moves) {
    GameState game;
    for (int i = 0; game.currentMove < moves && i < 4000; ++i) {
        const Point p{(i * 7) % 19 + 1, (i * 11 + i / 19) % 19 + 1};
        PlayMove(game, p, game.currentMove);
    }
    return game;
}

BoardOverlay MarkPhase(bool shown) {
    BoardOverlay overlay;
    overlay.markShown = shown;
    overlay.cursorShown = false;
    return overlay;
}

// The colours of the pixels of one row of the box (stone-surface coordinates) in the image.
QList<QRgb> RowColours(const QImage& image, const BoardGeometry& g, const PixelRect& box) {
    QList<QRgb> colours;
    const PixelRect surface = g.stoneSurface();
    for (int x = box.left; x < box.right(); ++x) {
        colours << image.pixel(surface.left + x, surface.top + box.top);
    }
    return colours;
}

}  // namespace

class BoardLegibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void theMarkBlinksWholeUnderANumber_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("moves");
        for (const QSize area : {QSize(600, 400), QSize(1000, 900), QSize(300, 300)}) {
            for (const int moves : {7, 58, 157, 200}) {
                const QString name = QStringLiteral("%1x%2, move %3")
                                         .arg(area.width())
                                         .arg(area.height())
                                         .arg(moves);
                QTest::newRow(name.toUtf8().constData()) << area << moves;
            }
        }
    }
    void theMarkBlinksWholeUnderANumber() {
        QFETCH(QSize, area);
        QFETCH(int, moves);
        GameState game = GameOf(moves);
        QCOMPARE(game.currentMove, moves);
        game.showNumbers = true;
        const BoardLook look;
        const BoardGeometry g = ComputeBoardGeometry(area.width(), area.height(), 19);
        const Point at = game.moves[moves];
        const int code = game.board[at.x][at.y];
        const QRgb stone = look.stones[code].rgb();
        const QRgb opposite = look.stones[3 - code].rgb();
        // The top row of the mark's square lies above the digits: one colour across, the stone's
        // while the mark rests and the opposite while it shows, never a sliver of the other.
        const PixelRect mark = MarkBox(g, at.x, at.y);
        const QImage resting = RenderBoard(area, game, look, MarkPhase(false));
        const QImage showing = RenderBoard(area, game, look, MarkPhase(true));
        QCOMPARE(RowColours(resting, g, mark), QList<QRgb>(mark.width, stone));
        QCOMPARE(RowColours(showing, g, mark), QList<QRgb>(mark.width, opposite));
    }

    void labelsStandCentredOnTheirLines_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("size");
        // The board of the smallest window, the design window, and 1280 x 1024 maximised.
        for (const QSize area : {QSize(145, 215), QSize(449, 440), QSize(1025, 905)}) {
            for (const int size : {19, 9, 25}) {
                const QString name = QStringLiteral("%1x%2, %3 lines")
                                         .arg(area.width())
                                         .arg(area.height())
                                         .arg(size);
                QTest::newRow(name.toUtf8().constData()) << area << size;
            }
        }
    }
    void labelsStandCentredOnTheirLines() {
        QFETCH(QSize, area);
        QFETCH(int, size);
        GameState game;
        game.boardSize = size;
        const BoardLook look;
        const QImage image = RenderBoard(area, game, look);
        const BoardGeometry g = ComputeBoardGeometry(area.width(), area.height(), size);
        // Beside the grid every pixel that is not background belongs to a label.
        const QRgb background = look.background.rgb();
        const auto isLabel = [&image, background](int x, int y) {
            return image.pixel(x, y) != background;
        };
        // The ink of each label, within its line's cell in the band beside the grid (line 1's
        // two labels meet in the corner, so the test starts at line 2).
        for (int i = 2; i <= size; ++i) {
            const int line = g.lineAt(i);
            int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
            for (int y = line - g.cell / 2; y < line + (g.cell + 1) / 2; ++y) {
                for (int x = 0; x < g.first - 1; ++x) {
                    if (isLabel(g.boxLeft + x, g.boxTop + y)) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            for (int x = line - g.cell / 2; x < line + (g.cell + 1) / 2; ++x) {
                for (int y = 0; y < g.first - 1; ++y) {
                    if (isLabel(g.boxLeft + x, g.boxTop + y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            QVERIFY2(top <= bottom && left <= right, qPrintable(QString::number(i)));
            const QString where = QStringLiteral("line %1 at %2: row ink %3..%4, column ink %5..%6")
                                      .arg(i)
                                      .arg(line)
                                      .arg(top)
                                      .arg(bottom)
                                      .arg(left)
                                      .arg(right);
            // Centred within a pixel and a half (glyphs are placed to fractions of a pixel).
            QVERIFY2(std::abs(top + bottom - 2 * line) <= 3, qPrintable(where));
            QVERIFY2(std::abs(left + right - 2 * line) <= 3, qPrintable(where));
            // Readable: digits at least five pixels high on the smallest board.
            QVERIFY2(bottom - top + 1 >= 5, qPrintable(where));
        }
    }
};

}  // namespace kestrow

QTEST_MAIN(kestrow::BoardLegibilityTest)
#include "board_legibility_test.moc"
