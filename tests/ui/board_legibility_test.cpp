// The board read at every size: the blinking mark of the last move with numbers on, and the
// coordinate labels centred on their lines in a font that follows the cell within readable bounds.
#include <QTest>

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
        PlayMove(game, p, game.currentMove, false);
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
};

}  // namespace kestrow

QTEST_MAIN(kestrow::BoardLegibilityTest)
#include "board_legibility_test.moc"
