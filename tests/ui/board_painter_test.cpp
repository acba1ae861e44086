// Board painting checked pixel by pixel: stones, the grid combined with the background and the
// picture, star points, the last-move mark, the cursor, numbers, counting marks, the erase
// request; and the board widget's presses and blinking.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <vector>

#include "engine/counting.h"
#include "engine/session.h"
#include "test_support.h"
#include "ui/board/board_painter.h"
#include "ui/board/board_widget.h"

namespace kestrow {

namespace {

const QColor kBackground(200, 220, 100);

BoardLook PlainLook() {
    BoardLook look;
    look.background = kBackground;
    return look;
}

// A stone-surface point's centre in board-area pixels.
QPoint Centre(const BoardGeometry& g, int c, int r) {
    const PixelRect s = g.stoneSurface();
    return {s.left + c * g.cell - g.half, s.top + r * g.cell - g.half};
}

BoardOverlay Overlay(bool markShown, bool cursorShown) {
    BoardOverlay overlay;
    overlay.markShown = markShown;
    overlay.cursorShown = cursorShown;
    return overlay;
}

QColor At(const QImage& image, QPoint p) {
    return image.pixelColor(p);
}

// Pixels in the box whose colour satisfies the test.
template <typename Test>
int CountPixels(const QImage& image, QRect box, Test test) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            count += test(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool IsWhite(const QColor& c) {
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

// Three moves on 19 x 19: black (4, 4), white (16, 4), black (4, 16).
GameState ThreeMoves() {
    GameState game;
    for (const Point p : {Point{4, 4}, Point{16, 4}, Point{4, 16}}) {
        MakeMove(game, p, game.currentMove, MoveSource::Other);
    }
    return game;
}

// Fifty moves of an ordinary opening (view coordinates), some with captures.
GameState FiftyMoves(int size = 19) {
    static const std::array<Point, 50> kMoves = {{
        {16, 4},  {4, 16},  {16, 16}, {4, 4},   {3, 14},  {6, 17},  {3, 17},  {3, 18},  {4, 17},
        {5, 18},  {2, 17},  {3, 11},  {17, 10}, {14, 3},  {17, 6},  {13, 5},  {6, 3},   {3, 6},
        {4, 3},   {3, 3},   {5, 3},   {2, 4},   {9, 3},   {16, 14}, {17, 14}, {15, 14}, {17, 13},
        {15, 12}, {14, 16}, {11, 17}, {10, 16}, {10, 17}, {9, 16},  {9, 17},  {8, 16},  {8, 17},
        {7, 16},  {7, 17},  {17, 17}, {12, 4},  {12, 3},  {11, 3},  {13, 2},  {10, 4},  {10, 10},
        {7, 10},  {13, 10}, {15, 9},  {16, 9},  {15, 8},
    }};
    GameState game;
    game.boardSize = size;
    for (const Point p : kMoves) {
        MakeMove(game, p, game.currentMove, MoveSource::Other);
    }
    return game;
}

}  // namespace

class BoardPainterTest : public QObject {
    Q_OBJECT

  private slots:
    void stonesAtTheirPlaces();
    void gridAndPictureCombineByAnd();
    void starPointsAndLabels();
    void lastMoveMarkPhases();
    void cursorSquare();
    void numbersOnStonesAndEmptyPoints();
    void countingMarks();
    void eraseRequestFollowsOpt1();
    void lookFromSettings();
    void pictureDecodedAheadServesTheFirstLoadOnly();
    void widgetPressGivesViewPoint();
    void widgetBlinks();
    void widgetEraseMarks();
    void snapshots();
};

void BoardPainterTest::stonesAtTheirPlaces() {
    const GameState game = ThreeMoves();
    const QImage image = RenderBoard({600, 400}, game, PlainLook(), Overlay(false, false));
    const BoardGeometry g = ComputeBoardGeometry(600, 400, 19);
    QCOMPARE(Centre(g, 4, 4), QPoint(180, 80));
    QCOMPARE(At(image, Centre(g, 4, 4)), QColor(Qt::black));
    QCOMPARE(At(image, Centre(g, 16, 4)), QColor(Qt::white));
    QCOMPARE(At(image, Centre(g, 16, 4) + QPoint(7, 0)), QColor(Qt::white));
    // The stone is round: the box's corner shows the board.
    QCOMPARE(At(image, Centre(g, 16, 4) + QPoint(8, 8)), kBackground);
    // Its outline is dark.
    QVERIFY(At(image, Centre(g, 16, 4) + QPoint(9, 0)).lightness() < 128);
    // Outside the grid square the board area has the background colour.
    QCOMPARE(At(image, QPoint(50, 200)), kBackground);
    QCOMPARE(At(image, QPoint(560, 390)), kBackground);
}

void BoardPainterTest::gridAndPictureCombineByAnd() {
    GameState game;
    BoardLook look = PlainLook();
    QImage plain = RenderBoard({600, 400}, game, look);
    // Lines are black, cells show the background, and nothing is brighter than the background.
    QCOMPARE(At(plain, QPoint(300, 205)), QColor(Qt::black));
    QCOMPARE(At(plain, QPoint(305, 205)), kBackground);
    const QRgb bg = kBackground.rgb();
    QCOMPARE(
        CountPixels(plain, plain.rect(),
                    [bg](const QColor& c) { return ((c.rgb() & bg) | 0xFF000000) != c.rgb(); }),
        0);

    // A tall picture fitted 190 x 380 at (205, 10): its pixels show through the white of the
    // grid image, lines lie on top, and the margin keeps the background.
    QImage picture(100, 200, QImage::Format_RGB32);
    const QColor blue(40, 90, 200);
    picture.fill(blue);
    look.picture = picture;
    const QImage withPicture = RenderBoard({600, 400}, game, look);
    QCOMPARE(At(withPicture, QPoint(305, 205)), blue);
    QCOMPARE(At(withPicture, QPoint(206, 15)), blue);
    QCOMPARE(At(withPicture, QPoint(203, 15)), kBackground);
    QCOMPARE(At(withPicture, QPoint(150, 205)), kBackground);
    QCOMPARE(At(withPicture, QPoint(300, 205)), QColor(Qt::black));
    QCOMPARE(At(withPicture, QPoint(394, 205)), blue);
    QCOMPARE(At(withPicture, QPoint(396, 205)), kBackground);
}

void BoardPainterTest::starPointsAndLabels() {
    GameState game;
    BoardLook look = PlainLook();
    look.labelColour = QColor(0, 0, 255);
    const QImage image = RenderBoard({600, 400}, game, look);
    const BoardGeometry g = ComputeBoardGeometry(600, 400, 19);
    // The dot reaches two pixels past the lines at a star point, nowhere else.
    QCOMPARE(At(image, Centre(g, 4, 4) + QPoint(1, 1)), QColor(Qt::black));
    QCOMPARE(At(image, Centre(g, 10, 16) + QPoint(-1, -1)), QColor(Qt::black));
    QCOMPARE(At(image, Centre(g, 5, 4) + QPoint(1, 1)), kBackground);
    QCOMPARE(At(image, Centre(g, 3, 3) + QPoint(1, 1)), kBackground);
    // Labels in the label colour (ANDed with the background) above column 1 and beside row 1.
    const auto blueish = [](const QColor& c) {
        return c.red() < 60 && c.green() < 60 && c.blue() >= 80;
    };
    QVERIFY(CountPixels(image, QRect(112, 0, 16, 11), blueish) > 3);
    QVERIFY(CountPixels(image, QRect(100, 14, 9, 14), blueish) > 3);
    // The edge lines are two pixels wide, the inner ones one.
    const auto black = [](const QColor& c) { return c == QColor(Qt::black); };
    QCOMPARE(CountPixels(image, QRect(116, 205, 9, 1), black), 2);
    QCOMPARE(CountPixels(image, QRect(136, 205, 9, 1), black), 1);
}

void BoardPainterTest::lastMoveMarkPhases() {
    const GameState game = ThreeMoves();
    const BoardGeometry g = ComputeBoardGeometry(600, 400, 19);
    const QPoint mark = Centre(g, 4, 16);
    const QImage hidden = RenderBoard({600, 400}, game, PlainLook(), Overlay(false, false));
    const QImage shown = RenderBoard({600, 400}, game, PlainLook(), Overlay(true, false));
    QCOMPARE(At(hidden, mark), QColor(Qt::black));
    QCOMPARE(At(shown, mark), QColor(Qt::white));
    QCOMPARE(At(shown, mark + QPoint(4, 4)), QColor(Qt::white));
    QCOMPARE(At(shown, mark + QPoint(6, 0)), QColor(Qt::black));
    // Only the current move carries the mark.
    QCOMPARE(At(shown, Centre(g, 4, 4)), QColor(Qt::black));
    // In a handicap game the colours swap with the codes.
    GameState handicap = ThreeMoves();
    handicap.blackMovesFirst = false;
    Settings settings = ParseSettings("BGfile=", "/nowhere");
    BoardLook look = applyBoardLook(settings, handicap);
    const QImage swapped = RenderBoard({600, 400}, handicap, look, Overlay(true, false));
    QCOMPARE(At(swapped, mark), QColor(Qt::black));
    QCOMPARE(At(swapped, mark + QPoint(6, 0)), QColor(Qt::white));
}

void BoardPainterTest::cursorSquare() {
    GameState game = ThreeMoves();
    game.cursorX = 10;
    game.cursorY = 10;
    const BoardGeometry g = ComputeBoardGeometry(600, 400, 19);
    const QImage image = RenderBoard({600, 400}, game, PlainLook(), Overlay(false, true));
    QCOMPARE(At(image, Centre(g, 10, 10)), QColor(Qt::red));
    QCOMPARE(At(image, Centre(g, 10, 10) + QPoint(-5, -5)), QColor(Qt::red));
    QCOMPARE(At(image, Centre(g, 10, 10) + QPoint(5, 5)), kBackground);
    QCOMPARE(At(image, Centre(g, 10, 10) + QPoint(0, 5)), QColor(Qt::black));  // on the line
    QCOMPARE(At(image, Centre(g, 10, 10) + QPoint(6, 4)), kBackground);
    const QImage off = RenderBoard({600, 400}, game, PlainLook(), Overlay(false, false));
    QCOMPARE(At(off, Centre(g, 10, 10) + QPoint(-5, -5)), kBackground);
}

void BoardPainterTest::numbersOnStonesAndEmptyPoints() {
    // White (3, 2) is captured by black's fourth stone; its number stays on the empty point.
    GameState game;
    for (const Point p : {Point{2, 2}, Point{3, 2}, Point{4, 2}, Point{10, 10}, Point{3, 1},
                          Point{11, 11}, Point{3, 3}}) {
        MakeMove(game, p, game.currentMove, MoveSource::Other);
    }
    QCOMPARE(game.board[3][2], 0);
    const BoardGeometry g = ComputeBoardGeometry(600, 400, 19);
    const QRect onStone(Centre(g, 2, 2) - QPoint(6, 6), QSize(13, 13));
    const QRect onEmpty(Centre(g, 3, 2) - QPoint(6, 6), QSize(13, 13));
    const QImage plain = RenderBoard({600, 400}, game, PlainLook(), Overlay(false, false));
    QCOMPARE(CountPixels(plain, onStone, IsWhite), 0);
    QCOMPARE(CountPixels(plain, onEmpty, IsWhite), 0);

    game.showNumbers = true;
    const QImage numbered = RenderBoard({600, 400}, game, PlainLook(), Overlay(false, false));
    // "1" in white on the black stone; "2" in black on a white ground on the empty point.
    QVERIFY(CountPixels(numbered, onStone, [](const QColor& c) { return c.lightness() > 128; }) >
            3);
    QVERIFY(CountPixels(numbered, onEmpty, IsWhite) > 10);
    // The text's ground starts at the computed left edge, half a cell minus half / 6.
    const PixelRect s = g.stoneSurface();
    const PixelPoint origin = NumberOrigin(g, 2, 3, 2);
    QVERIFY(IsWhite(At(numbered, QPoint(s.left + origin.x, s.top + origin.y + 1))));
    QVERIFY(!IsWhite(At(numbered, QPoint(s.left + origin.x - 1, s.top + origin.y + 1))));
}

void BoardPainterTest::countingMarks() {
    GameState game = test::GameFromDiagram({
        ".X.O.",
        ".X.O.",
        ".X.O.",
        ".X.O.",
        ".X.O.",
    });
    CountingState counting;
    StartCounting(game, counting);
    QVERIFY(game.countingMode);
    const BoardGeometry g = ComputeBoardGeometry(300, 300, 5);
    QCOMPARE(Centre(g, 1, 1), QPoint(50, 50));
    const QImage image = RenderBoard({300, 300}, game, PlainLook(), Overlay(false, false));
    for (int r = 1; r <= 5; ++r) {
        QCOMPARE(At(image, Centre(g, 1, r)), QColor(Qt::black));  // black's territory
        QCOMPARE(At(image, Centre(g, 3, r)), QColor(Qt::red));    // neutral
        QCOMPARE(At(image, Centre(g, 5, r)), QColor(Qt::white));  // white's territory
    }
    // The mark has a black outline and stops at half-side half div 2.
    QCOMPARE(At(image, Centre(g, 5, 3) + QPoint(-12, 0)), QColor(Qt::black));
    QCOMPARE(At(image, Centre(g, 5, 3) + QPoint(-5, 5)), QColor(Qt::white));
    QCOMPARE(At(image, Centre(g, 5, 3) + QPoint(-14, 5)), kBackground);
    // A stone taken off gets the mark of the territory it now lies in.
    QVERIFY(RemoveDead(game, counting, {4, 3}));
    const QImage removed = RenderBoard({300, 300}, game, PlainLook(), Overlay(false, false));
    QCOMPARE(At(removed, Centre(g, 4, 3)), QColor(Qt::black));
    QCOMPARE(At(removed, Centre(g, 4, 3) + QPoint(15, 0)), QColor(Qt::white));
    QCOMPARE(At(removed, Centre(g, 5, 3)), QColor(Qt::black));
    StopCounting(game);
    const QImage stopped = RenderBoard({300, 300}, game, PlainLook(), Overlay(false, false));
    QCOMPARE(At(stopped, Centre(g, 1, 1) + QPoint(3, 3)), kBackground);
}

void BoardPainterTest::eraseRequestFollowsOpt1() {
    GameState game;
    game.board[5][5] = kEraseRequest;
    const BoardGeometry g = ComputeBoardGeometry(600, 400, 19);
    BoardLook look = PlainLook();
    const QImage covered = RenderBoard({600, 400}, game, look, Overlay(false, false));
    QCOMPARE(At(covered, Centre(g, 5, 5)), kBackground);  // the lines are painted over
    QCOMPARE(At(covered, Centre(g, 5, 5) + QPoint(9, 0)), kBackground);
    look.opt1 = true;
    const QImage stone = RenderBoard({600, 400}, game, look, Overlay(false, false));
    QCOMPARE(At(stone, Centre(g, 5, 5) + QPoint(3, 3)), QColor(Qt::black));
    QCOMPARE(At(stone, Centre(g, 5, 5) + QPoint(8, 8)), kBackground);
}

void BoardPainterTest::lookFromSettings() {
    Settings settings = DefaultSettings(DataFolder());
    settings.mainColor = 0x00FF00;
    settings.blackColor = 0x000080;
    settings.charColor = 0xFF0000;
    GameState game;
    BoardLook look = applyBoardLook(settings, game);
    QVERIFY2(!look.picture.isNull(), "the shipped Goban.jpg loads");
    QCOMPARE(look.background, QColor(0, 255, 0));
    QCOMPARE(look.labelColour, QColor(0, 0, 255));
    QCOMPARE(look.stones[0], QColor(255, 0, 0));
    QCOMPARE(look.stones[2], QColor(128, 0, 0));
    QCOMPARE(look.stones[1], QColor(255, 255, 255));
    QCOMPARE(look.stones[3], QColor(0, 0, 0));
    game.settings.backgroundColour = "255";
    game.settings.pictureFile = "/no/such/picture.jpg";
    settings.bgFile = "";
    look = applyBoardLook(settings, game);
    QVERIFY(look.picture.isNull());
    QCOMPARE(look.background, QColor(255, 0, 0));
    // A file that is no picture gives no picture.
    settings.bgFile = (DataFolder() / "Stone1.Wav").string();
    QVERIFY(applyBoardLook(settings, game).picture.isNull());
    // BMP pictures load as well as JPEG ones.
    const QString bmp = QDir::temp().filePath(QStringLiteral("kestrow-board-test.bmp"));
    QImage small(30, 20, QImage::Format_RGB32);
    small.fill(QColor(10, 20, 30));
    QVERIFY(small.save(bmp, "BMP"));
    settings.bgFile = bmp.toStdString();
    game.settings.pictureFile.clear();
    const BoardLook fromBmp = applyBoardLook(settings, game);
    QFile::remove(bmp);
    QCOMPARE(fromBmp.picture.size(), QSize(30, 20));
    QCOMPARE(fromBmp.picture.pixelColor(5, 5), QColor(10, 20, 30));
    QCOMPARE(FromQColor(ToQColor(0x123456)), 0x123456);
}

// The picture decoded at start-up goes to the first load of its own file only: a load of another
// file, and any later load, read the file as it is then.
void BoardPainterTest::pictureDecodedAheadServesTheFirstLoadOnly() {
    const QString path = QDir::temp().filePath(QStringLiteral("kestrow-ahead-test.bmp"));
    const auto write = [&path](const QColor& colour) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(path, "BMP"));
    };
    const QColor red(200, 0, 0), blue(0, 0, 200);
    write(red);
    DecodeBoardPictureAhead(path.toStdString());
    QCOMPARE(LoadBoardPicture(path.toStdString()).pixelColor(1, 1), red);
    write(blue);
    QCOMPARE(LoadBoardPicture(path.toStdString()).pixelColor(1, 1), blue);

    DecodeBoardPictureAhead(path.toStdString());
    QVERIFY(LoadBoardPicture("/no/such/picture.jpg").isNull());
    write(red);
    QCOMPARE(LoadBoardPicture(path.toStdString()).pixelColor(1, 1), red);
    QFile::remove(path);
}

void BoardPainterTest::widgetPressGivesViewPoint() {
    GameState game;
    BoardWidget widget(game);
    widget.setLook(PlainLook());
    widget.resize(600, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(widget.boardGeometry().cell, 20);
    QSignalSpy pressed(&widget, &BoardWidget::boardPressed);
    QSignalSpy outside(&widget, &BoardWidget::pressedOutsideBoard);
    // Pixel (185, 85) lies in the stone box of (4, 4): surface pixel (75, 75).
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(185, 85));
    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(110, 389));
    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(50, 50));
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed[0][0].toInt(), 4);
    QCOMPARE(pressed[0][1].toInt(), 4);
    QCOMPARE(pressed[0][2].value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(pressed[1][0].toInt(), 1);
    QCOMPARE(pressed[1][1].toInt(), 19);
    QCOMPARE(pressed[1][2].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(outside.count(), 1);
    // A click played through pointAt puts the stone where the pixel is.
    const Point p = pointAt(widget.boardGeometry(), 185 - 110, 85 - 10);
    QVERIFY(MakeMove(game, p, game.currentMove, MoveSource::LocalUser).played());
    widget.drawStone(p.x, p.y);
    QCOMPARE(widget.renderImage().pixelColor(185, 85), QColor(Qt::black));
    widget.resize(300, 300);
    QTRY_COMPARE(widget.boardGeometry().cell, 15);
}

void BoardPainterTest::widgetBlinks() {
    GameState game = ThreeMoves();
    BoardWidget widget(game);
    widget.setLook(PlainLook());
    widget.resize(600, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QPoint mark = Centre(widget.boardGeometry(), 4, 16);
    QCOMPARE(widget.blinkInterval(), 1000);
    widget.pauseBlink();
    const bool before = widget.blinkPhase();
    widget.blinkTick();
    QCOMPARE(widget.blinkPhase(), !before);
    const QColor first = widget.renderImage().pixelColor(mark);
    widget.blinkTick();
    const QColor second = widget.renderImage().pixelColor(mark);
    QVERIFY(first != second);
    QVERIFY(first == QColor(Qt::white) || second == QColor(Qt::white));
    // The timer drives the same ticks; interval 0 stops it.
    widget.setBlinkInterval(20);
    widget.resumeBlink();
    const bool now = widget.blinkPhase();
    QTRY_VERIFY_WITH_TIMEOUT(widget.blinkPhase() != now, 2000);
    widget.setBlinkInterval(0);
    const bool stopped = widget.blinkPhase();
    QTest::qWait(80);
    QCOMPARE(widget.blinkPhase(), stopped);
    // While counting the mark stays in the stone's colour.
    game.countingMode = true;
    game.countBoard = game.board;
    widget.blinkTick();
    const QColor a = widget.renderImage().pixelColor(mark);
    widget.blinkTick();
    QCOMPARE(widget.renderImage().pixelColor(mark), a);
    // The sound system is not touched until the first stone sounds; the sound is silent without
    // a device and never waits.
    const QString stone = QString::fromStdString((DataFolder() / "Stone1.Wav").string());
    const auto players = [&widget] {
        QList<QObject*> found;
        for (QObject* child : widget.children()) {
            if (QByteArray(child->metaObject()->className()) == "QSoundEffect") {
                found.append(child);
            }
        }
        return found;
    };
    widget.setStoneSoundFile(stone);
    QVERIFY(players().isEmpty());
    widget.playStoneSound();
    widget.playStoneSound();
    QCOMPARE(players().size(), 1);
    QCOMPARE(players().front()->property("source").toUrl(), QUrl::fromLocalFile(stone));
    widget.setStoneSoundFile(QString());
    QVERIFY(players().isEmpty());
}

void BoardPainterTest::widgetEraseMarks() {
    GameState game;
    BoardWidget widget(game);
    widget.setLook(PlainLook());
    widget.resize(600, 400);
    const QPoint centre = Centre(widget.boardGeometry(), 7, 7);
    widget.drawEraseMark(7, 7);
    QCOMPARE(widget.renderImage().pixelColor(centre + QPoint(3, 3)), QColor(Qt::red));
    // A stone placed there afterwards is seen, not the disc.
    game.board[7][7] = kFirstMover;
    widget.drawStone(7, 7);
    QCOMPARE(widget.renderImage().pixelColor(centre + QPoint(3, 3)), QColor(Qt::black));
    game.board[7][7] = kEmpty;
    widget.drawEraseMark(7, 7);
    widget.repaintBoard();
    QCOMPARE(widget.renderImage().pixelColor(centre + QPoint(3, 3)), kBackground);
}

// Pictures to look at, written only when KESTROW_SNAPSHOT_DIR names a folder.
void BoardPainterTest::snapshots() {
    const QString folder = qEnvironmentVariable("KESTROW_SNAPSHOT_DIR");
    if (folder.isEmpty()) {
        QSKIP("set KESTROW_SNAPSHOT_DIR to write board pictures");
    }
    QDir().mkpath(folder);
    Settings settings = DefaultSettings(DataFolder());
    GameState game = FiftyMoves();
    QCOMPARE(game.currentMove, 50);
    game.showNumbers = true;
    const BoardLook look = applyBoardLook(settings, game);
    QVERIFY(
        RenderBoard({704, 480}, game, look, Overlay(true, false)).save(folder + "/board-50.png"));
    game.showNumbers = false;
    game.cursorX = 10;
    game.cursorY = 10;
    QVERIFY(
        RenderBoard({560, 560}, game, look, Overlay(true, true)).save(folder + "/board-plain.png"));
    CountingState counting;
    StartCounting(game, counting);
    QVERIFY(RenderBoard({560, 560}, game, look, Overlay(false, false))
                .save(folder + "/board-count.png"));
    GameState big = FiftyMoves(25);
    big.showNumbers = true;
    QVERIFY(
        RenderBoard({1600, 1200}, big, look, Overlay(true, false)).save(folder + "/board-25.png"));
}

}  // namespace kestrow

QTEST_MAIN(kestrow::BoardPainterTest)
#include "board_painter_test.moc"
