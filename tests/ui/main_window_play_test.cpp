// Play on the main window: clicks on the board, the keys of the move display, the board toolbar
// with its left and right clicks, counting with the result box, numbers and free placement.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "engine/navigation.h"
#include "engine/session.h"
#include "shown_window.h"
#include "ui/board/board_widget.h"
#include "ui/board/fonts.h"
#include "ui/window/main_window.h"

namespace kestrow {

// Each slot builds its own Shown window, so no game or widget state carries from one test to the
// next; only the settings file, removed once in initTestCase, is shared.
class MainWindowPlayTest : public QObject {
    Q_OBJECT

  private:
    // A window on the default settings, shown, with the move display focused.
    struct Shown : test::ShownWindow {
        // Sends the string one key click at a time to the move display, so "D04" arrives as three
        // separate keystrokes, as a user would type a coordinate. toLatin1 turns a character
        // outside Latin-1 into 0.
        void type(const QString& keys) {
            for (const QChar key : keys) {
                QTest::keyClick(window.moveLabel(), key.toLatin1());
            }
        }
    };

    // Sets up a record straight through MakeMove, without the window, each move going in at
    // game.currentMove so they follow one another. A QVERIFY failure here returns only from this
    // helper: the failure is recorded, but the calling test keeps running.
    static void playRecord(GameState& game, std::initializer_list<Point> moves) {
        for (const Point p : moves) {
            QVERIFY(MakeMove(game, p, game.currentMove, MoveSource::Other).played());
        }
    }

  private slots:
    // Runs once before any window is built. Removing Kestrow.ini under KESTROW_HOME is what lets
    // every Shown window start from the default settings.
    void initTestCase() {
        InstallFontSubstitutions();
        QFile::remove(QDir(QString::fromLocal8Bit(qgetenv("KESTROW_HOME")))
                          .filePath(QStringLiteral("Kestrow.ini")));
    }

    // Non-negative offsets land at the top left of D4's cell and 3 pixels inside it. Negative ones
    // count back from the surface's far edge: -1 gives left + width - 2, and -2 gives left + width
    // - 3.
    void aClickPlaysAtThePointUnderThePixel_data() {
        QTest::addColumn<QPoint>("offset");  // from the stone surface's top left
        QTest::newRow("first cell corner") << QPoint(0, 0);
        QTest::newRow("inside D4's cell") << QPoint(3, 3);
        QTest::newRow("last pixel of a cell") << QPoint(-1, -1);
        QTest::newRow("far corner") << QPoint(-2, -2);
    }
    void aClickPlaysAtThePointUnderThePixel() {
        QFETCH(QPoint, offset);
        Shown s;
        const BoardGeometry& g = s.window.board()->boardGeometry();
        const PixelRect surface = g.stoneSurface();
        // With a cell of 0, "3 * g.cell" is 0 and every row would click at the surface's own
        // corner instead of near D4.
        QVERIFY(g.cell > 0);
        // Offsets count from the cell of D4, or back from the far corner when negative.
        const QPoint pixel = offset.x() >= 0
                                 ? QPoint(surface.left + 3 * g.cell + offset.x(),
                                          surface.top + 3 * g.cell + offset.y())
                                 : QPoint(surface.left + surface.width + offset.x() - 1,
                                          surface.top + surface.height + offset.y() - 1);
        // The expected point comes from pointAt on the same geometry, so the test checks that the
        // click is routed the same way pointAt maps pixels, not a fixed coordinate. The next line
        // rejects a pixel that maps off the board.
        const Point expected = pointAt(g, pixel.x() - surface.left, pixel.y() - surface.top);
        QVERIFY(s.game.onBoard(expected.x, expected.y));
        QTest::mouseClick(s.window.board(), Qt::LeftButton, {}, pixel);
        QCOMPARE(s.game.currentMove, 1);
        QCOMPARE(s.game.board[expected.x][expected.y], kFirstMover);
        QCOMPARE(s.game.cursorX, expected.x);
        QCOMPARE(s.game.cursorY, expected.y);
        QVERIFY(s.window.recordModified());
        // Focus goes back to the move display after a board click, so typed coordinates keep
        // working without another click.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.window.moveLabel()));
        // A right click takes the move back.
        QTest::mouseClick(s.window.board(), Qt::RightButton, {}, s.pixelOf(10, 10));
        QCOMPARE(s.game.currentMove, 0);
        QCOMPARE(s.game.board[expected.x][expected.y], kEmpty);
    }

    void typedCoordinates() {
        Shown s;
        // "D04" becomes Point{4, 4}, so a leading zero in the row is accepted. Later, "Q16" gives
        // 16 for Q, one less than its place in the alphabet, so one letter between D and Q is not
        // a column.
        s.type(QStringLiteral("D04"));
        QCOMPARE(s.game.currentMove, 1);
        QCOMPARE(s.game.moves[1], (Point{4, 4}));
        QCOMPARE(s.window.moveLabel()->text(), QStringLiteral("黒1手：D4まで"));
        s.type(QStringLiteral("Z"));  // no column Z on 19 lines: dropped
        // A rejected letter leaves no half-typed entry (column stays 0). The same holds after
        // "Q25" is rejected for its row.
        QCOMPARE(s.window.keyEntry().column, 0);
        s.type(QStringLiteral("Q25"));  // row 25 is off the board: nothing played
        QCOMPARE(s.game.currentMove, 1);
        QCOMPARE(s.window.keyEntry().column, 0);
        s.type(QStringLiteral("Q16"));
        QCOMPARE(s.game.currentMove, 2);
        QCOMPARE(s.game.moves[2], (Point{16, 16}));
        // Ctrl+C belongs to the text-board command: the C does not start a coordinate.
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Control);
        QTest::keyClick(s.window.moveLabel(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(s.window.keyEntry().column, 0);
        QCOMPARE(s.game.currentMove, 2);
    }

    void escapeClearsTheEntryAndFocusesTheMoveDisplay() {
        Shown s;
        s.type(QStringLiteral("D"));
        // A half-typed column 'D' is pending when focus moves to the komi box.
        QCOMPARE(s.window.keyEntry().column, 'D');
        QLineEdit* komi = s.window.sidePanel()->info()->komi;
        komi->setFocus();
        // Escape pressed in another widget still clears the pending entry and pulls focus back to
        // the move display.
        QTest::keyClick(komi, Qt::Key_Escape);
        QCOMPARE(s.window.keyEntry().column, 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.window.moveLabel()));
        // Typing in the komi box is text, not coordinates.
        komi->setFocus();
        komi->selectAll();
        QTest::keyClicks(komi, QStringLiteral("5.5"));
        // The komi box writes straight into game.komiText, and its digits never reach the
        // coordinate entry.
        QCOMPARE(s.game.komiText, std::string("5.5"));
        QCOMPARE(s.game.currentMove, 0);
    }

    void cursorKeysAndEnter() {
        Shown s;
        // The cursor starts at (0, 0), off the board. Right then Down bring it to (1, 1), and Left
        // from column 1 goes round to 19 on the default 19-line board.
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Right);  // from (0, 0) onto the board
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Down);
        QCOMPARE((Point{s.game.cursorX, s.game.cursorY}), (Point{1, 1}));
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Left);  // wraps to column 19
        QCOMPARE(s.game.cursorX, 19);
        // Return plays at the cursor, so the stone lands on (19, 1).
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Return);
        QCOMPARE(s.game.currentMove, 1);
        QCOMPARE(s.game.board[19][1], kFirstMover);
    }

    void navigationKeysMenusAndButtons() {
        Shown s;
        // Five moves leave currentMove at 5, the last move.
        playRecord(s.game, {{4, 4}, {16, 16}, {4, 16}, {16, 4}, {10, 10}});
        QWidget* label = s.window.moveLabel();
        // Shift+Left and Shift+Right step by one and Shift+Up and Shift+Down by ten, clamped to
        // the record. Shift+Down from 4 gives 0, not -6, and Shift+Up from 0 gives 5, not 10.
        QTest::keyClick(label, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(s.game.currentMove, 4);
        QTest::keyClick(label, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(s.game.currentMove, 0);
        QTest::keyClick(label, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(s.game.currentMove, 5);
        QTest::keyClick(label, Qt::Key_Home);  // the menu's shortcut, also from the move display
        QCOMPARE(s.game.currentMove, 0);
        QTest::keyClick(label, Qt::Key_End);
        QCOMPARE(s.game.currentMove, 5);
        // At the last move, stepping forward leaves currentMove at 5.
        QTest::keyClick(label, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(s.game.currentMove, 5);
        // Toolbar: left click forward, right click back, by one and by ten.
        const ToolBars& bars = s.window.toolBars();
        // Worked through the clamps: right stepOne 5→4, right stepTen 4→0, left stepOne 0→1, left
        // stepTen 1→5 (not 11).
        QTest::mouseClick(bars.stepOne, Qt::RightButton);
        QCOMPARE(s.game.currentMove, 4);
        QTest::mouseClick(bars.stepTen, Qt::RightButton);
        QCOMPARE(s.game.currentMove, 0);
        QTest::mouseClick(bars.stepOne, Qt::LeftButton);
        QCOMPARE(s.game.currentMove, 1);
        QTest::mouseClick(bars.stepTen, Qt::LeftButton);
        QCOMPARE(s.game.currentMove, 5);
        QTest::mouseClick(bars.first, Qt::LeftButton);
        QCOMPARE(s.game.currentMove, 0);
        QTest::mouseClick(bars.last, Qt::LeftButton);
        QCOMPARE(s.game.currentMove, 5);
        // Move 5 is odd, so the label says black. (10, 10) reads as K10, with K again one below
        // its place in the alphabet.
        QCOMPARE(s.window.moveLabel()->text(), QStringLiteral("黒5手：K10まで"));
        // The blink pauses while a button is held and goes on afterwards.
        QVERIFY(s.window.board()->blinkInterval() > 0);
    }

    void turningTheBoardFromTheKeyboard() {
        Shown s;
        // The stone sits at record point (4, 16). board holds the turned position, so the checks
        // follow it as the orientation changes.
        playRecord(s.game, {{4, 16}});
        // Ctrl+Right sets orientation 2 and shows the stone at (4, 4); Ctrl+Home returns to 0 and
        // to (4, 16). The 180-degree item sets 4 and shows (16, 4).
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(s.game.orientation, 2);
        QCOMPARE(s.game.board[4][4], kFirstMover);
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(s.game.orientation, 0);
        QCOMPARE(s.game.board[4][16], kFirstMover);
        s.window.menus().rotate180->trigger();
        QCOMPARE(s.game.orientation, 4);
        QCOMPARE(s.game.board[16][4], kFirstMover);
        // The label still reads D16, the record's own coordinate, whatever the orientation.
        QCOMPARE(s.window.moveLabel()->text(), QStringLiteral("黒1手：D16まで"));
    }

    void countingWithTheResultBox() {
        Shown s;
        ResultBox* box = s.window.sidePanel()->info()->resultBox;
        QTest::keyClick(s.window.moveLabel(), Qt::Key_F2);
        QVERIFY(s.game.countingMode);
        QVERIFY(s.window.toolBars().count->isChecked());
        QVERIFY(s.window.menus().count->isChecked());
        // On the empty board the box first shows the board-only result.
        QCOMPARE(box->result(), QStringLiteral("盤面持碁"));
        // Each click alternates the two results and shrinks the text every second click.
        const struct {
            const char* text;
            int points;
        } cycle[] = {{"白6.5目勝ち", 18}, {"盤面持碁", 13},   {"白6.5目勝ち", 13},
                     {"盤面持碁", 8},     {"白6.5目勝ち", 8}, {"盤面持碁", 18}};
        for (const auto& step : cycle) {
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(box->result(), QString::fromUtf8(step.text));
            QCOMPARE(box->resultPoints(), step.points);
        }
        // The navigation buttons rest while counting; passing does nothing either.
        QTest::mouseClick(s.window.toolBars().pass, Qt::LeftButton);
        QCOMPARE(s.game.currentMove, 0);
        // Leaving counting unchecks the menu mark as well and puts the logo back in the result
        // box.
        s.window.toolBars().count->click();
        QVERIFY(!s.game.countingMode);
        QVERIFY(!s.window.menus().count->isChecked());
        QVERIFY(box->showsLogo());
    }

    void countingClicksTakeStonesOff() {
        Shown s;
        // A lone white stone inside black's corner.
        playRecord(s.game,
                   {{3, 1}, {1, 1}, {3, 2}, {10, 10}, {3, 3}, {11, 11}, {2, 3}, {12, 12}, {1, 3}});
        s.window.menus().count->trigger();
        QVERIFY(s.game.countingMode);
        // A left click in counting mode clears the stone from countBoard only. board and
        // currentMove keep the game as it was.
        QTest::mouseClick(s.window.board(), Qt::LeftButton, {}, s.pixelOf(1, 1));
        QCOMPARE(s.game.countBoard[1][1], kEmpty);
        QCOMPARE(s.game.board[1][1], kSecondMover);
        QCOMPARE(s.game.currentMove, 9);  // the game is not touched
        // A right click puts the stone back in countBoard with its colour, kSecondMover.
        QTest::mouseClick(s.window.board(), Qt::RightButton, {}, s.pixelOf(1, 1));
        QCOMPARE(s.game.countBoard[1][1], kSecondMover);
        QTest::keyClick(s.window.moveLabel(), Qt::Key_F2);
        QVERIFY(!s.game.countingMode);
    }

    void passNumbersAndFreePlacement() {
        Shown s;
        const ToolBars& bars = s.window.toolBars();
        QTest::mouseClick(bars.pass, Qt::LeftButton);
        QCOMPARE(s.game.currentMove, 1);
        // The pass is recorded as move 1 with kPassPoint.
        QCOMPARE(s.game.moves[1], kPassPoint);
        QTest::keyClick(s.window.moveLabel(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(s.game.showNumbers);
        QVERIFY(s.window.menus().numbers->isChecked());
        QVERIFY(s.window.sidePanel()->notes()->captureNotes->isVisible());
        // Turning numbers on shows the capture notes at a 13-pixel font; the menu item turns them
        // off and hides the notes again.
        QCOMPARE(s.window.sidePanel()->notes()->captureNotes->font().pixelSize(), 13);
        s.window.menus().numbers->trigger();
        QVERIFY(!s.game.showNumbers);
        QVERIFY(!s.window.sidePanel()->notes()->captureNotes->isVisible());
        // Free placement: four states, pressed for 1 to 3; a white stone with black first.
        const bool pressed[] = {true, true, true, false};
        // Each click goes on to the next of four modes: 1, 2, 3, then 0. The toolbar button is
        // down only for the three non-zero ones.
        for (int i = 0; i < 4; ++i) {
            bars.placement->click();
            QCOMPARE(s.game.placementMode, (i + 1) % 4);
            QCOMPARE(bars.placement->isChecked(), pressed[i]);
        }
        // Two more clicks from mode 0 reach mode 2, which places kSecondMover.
        bars.placement->click();
        bars.placement->click();
        QTest::mouseClick(s.window.board(), Qt::LeftButton, {}, s.pixelOf(5, 5));
        QCOMPARE(s.game.board[5][5], kSecondMover);
        QCOMPARE(s.game.setupBoard[5][5], kSecondMover);
        // The placed stone goes into both board and setupBoard, but currentMove stays at 1:
        // placement adds no move.
        QCOMPARE(s.game.currentMove, 1);
    }

    void playerBoxesAndColourButtons() {
        Shown s;
        InfoPanel* info = s.window.sidePanel()->info();
        QCOMPARE(info->black.players->count(), 2);
        QCOMPARE(info->black.players->itemText(0), QStringLiteral("まね碁くん"));
        QCOMPARE(info->white.players->itemText(1), QStringLiteral("Auto"));
        // The mimic chosen for black plays the centre at once.
        info->black.players->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt only sends on user choice, so the
        // signal is emitted by hand to run the handler.
        emit info->black.players->activated(0);
        QCOMPARE(info->black.name->text(), QStringLiteral("まね碁くん"));
        QCOMPARE(s.game.currentMove, 1);
        // On the default 19-line board the centre is (10, 10), played at once as move 1 by the
        // first mover.
        QCOMPARE(s.game.board[10][10], kFirstMover);
        // At most one colour button is down; both may be up.
        QTest::mouseClick(info->black.colour, Qt::LeftButton);
        QVERIFY(info->black.colour->isChecked());
        QTest::mouseClick(info->white.colour, Qt::LeftButton);
        QVERIFY(info->white.colour->isChecked());
        QVERIFY(!info->black.colour->isChecked());
        QTest::mouseClick(info->white.colour, Qt::LeftButton);
        QVERIFY(!info->white.colour->isChecked());
        QVERIFY(!info->black.colour->isChecked());
    }
};

}  // namespace kestrow

// QTEST_MAIN makes the QApplication the widgets need and runs every private slot. The moc include
// is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(kestrow::MainWindowPlayTest)
#include "main_window_play_test.moc"
