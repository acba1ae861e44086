// The main window as a new user meets it: typed coordinates after shortcuts, the keyboard cursor
// under the stone played, keys with the board toolbar hidden, the result box, the questions and
// dialogs with their help key, the replay button's caption on its ground.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/navigation.h"
#include "engine/session.h"
#include "message_boxes.h"
#include "shown_window.h"
#include "ui/board/board_widget.h"
#include "ui/board/fonts.h"
#include "ui/dialogs/help_window.h"
#include "ui/window/main_window.h"
#include "ui/window/result_box.h"
#include "ui/window/side_panel.h"

namespace kestrow {

// Qt Test runs every private slot below in declaration order, calling initTestCase once first and
// feeding each slot the rows of its `_data` companion; every test builds its own window so that no
// state is carried from one test to the next.
class FirstUseTest : public QObject {
    Q_OBJECT

  private:
    // A window on the default settings, shown, with the move display focused.
    struct Shown : test::ShownWindow {
        // Pixels of the marker colour (the keyboard cursor) on the board as it is painted now.
        int cursorPixels() const {
            // The board is rendered afresh on each call, so the count reflects what is painted at
            // that moment. Only pixels exactly equal to the first stone colour of the current look
            // are counted.
            const QImage board = window.board()->renderImage();
            const QRgb red = window.board()->look().stones[0].rgb();
            int count = 0;
            for (int y = 0; y < board.height(); ++y) {
                for (int x = 0; x < board.width(); ++x) {
                    // Exact equality of the full QRgb means anti-aliased edge pixels of the mark
                    // do not count, so the result is a lower bound; the tests only ever compare it
                    // with zero or ask for more than zero.
                    count += board.pixel(x, y) == red ? 1 : 0;
                }
            }
            return count;
        }
        void type(const QString& keys) {
            // Each character goes to whichever widget has focus at that moment, so a focus change
            // between keys is followed just as it would be for a user.
            for (const QChar key : keys) {
                // toLatin1 turns the character into the char overload of keyClick, which suits
                // plain coordinates such as "E05" or "D04".
                QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
            }
        }
    };

    // The contrast ratio of two colours by their relative luminance (1 for equal, 21 at most).
    static double contrast(const QColor& a, const QColor& b) {
        // Relative luminance is computed on the sRGB channels in the 0 to 1 range, weighted
        // 0.2126, 0.7152 and 0.0722. Pure red gives 0.2126, and cyan gives 0.7152 + 0.0722 =
        // 0.7874.
        const auto luminance = [](const QColor& c) {
            const auto linear = [](double v) {
                // Dark values are scaled linearly and the rest are raised to the power 2.4. For
                // example, 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4, which is about 0.214.
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) +
                   0.0722 * linear(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        // Taking the larger luminance over the smaller keeps the ratio at least 1 whatever the
        // argument order, and the added 0.05 keeps black from dividing by zero. For example, white
        // on black gives 1.05 / 0.05 = 21, red on white about 4.0, and cyan on black about 16.7.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

  private slots:
    void initTestCase() {
        // The font substitutions are installed once, before any window or rendered text is created
        // in this process.
        InstallFontSubstitutions();
        // Removing the settings file in the KESTROW_HOME folder makes every window built
        // afterwards start from the default settings.
        QFile::remove(QDir(QString::fromLocal8Bit(qgetenv("KESTROW_HOME")))
                          .filePath(QStringLiteral("Kestrow.ini")));
    }

    void aShortcutNeverEatsTheNextTypedCoordinate_data() {
        // The key and modifiers are kept as ints because the data columns hold plain values; they
        // are cast back before being sent. The rows mix keys bound to commands, a Ctrl key with no
        // command, and a Shift step.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Home, turning back") << int(Qt::Key_Home) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Down, mirroring") << int(Qt::Key_Down) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+B, numbers") << int(Qt::Key_B) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+C, no command yet") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Q, no shortcut") << int(Qt::Key_Q) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Left, a step") << int(Qt::Key_Left) << int(Qt::ShiftModifier);
    }
    void aShortcutNeverEatsTheNextTypedCoordinate() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Shown s;
        QWidget* label = s.window.moveLabel();
        // The combination goes to the move display, which is where typed coordinates are read, so
        // any half-typed state it might leave would show in the next check.
        QTest::keyClick(label, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        // The key with the modifier held is not a coordinate either.
        QCOMPARE(s.window.keyEntry().column, 0);
        // "E05" is column E, the fifth letter, and row 05, so it plays at {5, 5}. currentMove goes
        // from 0 to 1, and the first move is stored at moves[1].
        s.type(QStringLiteral("E05"));
        QCOMPARE(s.game.currentMove, 1);
        QCOMPARE(s.game.moves[1], (Point{5, 5}));
    }

    void theStonePlayedCoversTheCursor_data() {
        QTest::addColumn<bool>("numbers");
        // All three ways aim at the same stone: the click goes to pixelOf(4, 4), and the typed
        // "D04" is column D = 4, row 04 = 4.
        QTest::addColumn<int>("way");  // 0 a click, 1 cursor keys and Enter, 2 a typed point
        QTest::newRow("click") << false << 0;
        QTest::newRow("Enter") << false << 1;
        QTest::newRow("typed point") << false << 2;
        QTest::newRow("click, numbers on") << true << 0;
        QTest::newRow("Enter, numbers on") << true << 1;
    }
    void theStonePlayedCoversTheCursor() {
        QFETCH(bool, numbers);
        QFETCH(int, way);
        Shown s;
        if (numbers) {
            // The numbers action is off by default, so one trigger turns move numbers on for this
            // row.
            s.window.menus().numbers->trigger();
        }
        QCOMPARE(s.cursorPixels(), 0);  // off the board until the first cursor key or click
        // The two cursor keys bring the keyboard cursor onto the board; the Enter way then plays
        // at that cursor point.
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Right);
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Down);
        QVERIFY(s.cursorPixels() > 0);  // the cursor on an empty point shows
        if (way == 0) {
            QTest::mouseClick(s.window.board(), Qt::LeftButton, {}, s.pixelOf(4, 4));
        } else if (way == 1) {
            QTest::keyClick(s.window.moveLabel(), Qt::Key_Return);
        } else {
            s.type(QStringLiteral("D04"));
        }
        QCOMPARE(s.game.currentMove, 1);
        // Both phases of the blinking mark, and the number, show on the stone without the cursor.
        QCOMPARE(s.cursorPixels(), 0);
        // One blink tick moves the mark to its other phase, so the two checks around it cover both
        // phases.
        s.window.board()->blinkTick();
        QCOMPARE(s.cursorPixels(), 0);
        // Moving on shows the cursor again, also on a stone.
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Left);
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Right);
        QVERIFY(s.cursorPixels() > 0);
    }

    void aNewGameOrRecordStartsWithTheCursorOffTheBoard() {
        Shown s;
        // A click at (7, 14) plays a stone, and the cursor key then puts the cursor on the board,
        // so there is a visible cursor for the reset to clear.
        QTest::mouseClick(s.window.board(), Qt::LeftButton, {}, s.pixelOf(7, 14));
        QTest::keyClick(s.window.moveLabel(), Qt::Key_Right);
        QVERIFY(s.cursorPixels() > 0);
        // A new game and every record read start from a reset game.
        ResetGame(s.game);
        s.game.boardSize = 9;
        // The window repaints only from the changed game, so without this refresh the old board
        // and cursor would still be drawn. Cursor {0, 0} lies off the board, which is why no
        // marker pixels remain.
        s.window.refreshFromGame();
        QCOMPARE((Point{s.game.cursorX, s.game.cursorY}), (Point{0, 0}));
        QCOMPARE(s.cursorPixels(), 0);
    }

    void keysMoveThroughTheRecordWhicheverToolbarsShow_data() {
        QTest::addColumn<QList<int>>("hidden");  // 0 standard, 1 board, 2 communication
        QTest::newRow("board toolbar hidden") << QList<int>{1};
        QTest::newRow("all toolbars hidden") << QList<int>{0, 1, 2};
        QTest::newRow("standard toolbar hidden") << QList<int>{0};
    }
    void keysMoveThroughTheRecordWhicheverToolbarsShow() {
        QFETCH(QList<int>, hidden);
        Shown s;
        // The four moves are made on the game directly rather than through the window. played()
        // confirms that each was accepted, leaving currentMove at 4 for the key checks.
        for (const Point p : {Point{4, 4}, Point{16, 16}, Point{4, 16}, Point{16, 4}}) {
            QVERIFY(MakeMove(s.game, p, s.game.currentMove, MoveSource::Other).played());
        }
        QAction* const items[] = {s.window.menus().barStandard, s.window.menus().barBoard,
                                  s.window.menus().barLink};
        // Triggering a toolbar's menu action toggles that toolbar, and hiding one can move focus
        // elsewhere in the window.
        for (const int k : hidden) {
            items[k]->trigger();
        }
        QLineEdit* komi = s.window.sidePanel()->info()->komi;
        // If focus fell on the komi line edit, that field would take Home, End and the arrow keys
        // as text editing instead of record moves.
        QVERIFY(QApplication::focusWidget() != komi);
        // Keys go to whatever widget holds focus, as a user's keys would, rather than to a chosen
        // widget.
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, mods);
        };
        key(Qt::Key_Home);
        QCOMPARE(s.game.currentMove, 0);
        key(Qt::Key_End);
        QCOMPARE(s.game.currentMove, 4);
        // Shift+Left steps back one move, from 4 to 3, and Shift+Down then lands on move 0.
        key(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(s.game.currentMove, 3);
        key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(s.game.currentMove, 0);
        // The komi text keeping its default of 6.5 confirms that none of the keys reached that
        // field.
        QCOMPARE(komi->text(), QStringLiteral("6.5"));
        // Shown again, the move display takes the keys back.
        for (const int k : hidden) {
            // A second trigger of the same actions shows the hidden toolbars again.
            items[k]->trigger();
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.window.moveLabel()));
        key(Qt::Key_End);
        QCOMPARE(s.game.currentMove, 4);
    }

    void everyResultStandsWholeInItsBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points");
        // The results vary in length, from a short text up to a four-digit count and a number in
        // exponent form, to test the widest case.
        const char* const texts[] = {"盤面白140目勝ち",
                                     "盤面黒625目勝ち",
                                     "盤面黒1234目勝ち",
                                     "盤面持碁",
                                     "白0.5目勝ち",
                                     "黒123.5目勝ち",
                                     "持碁",
                                     "黒1e+15目勝ち"};
        // Eight texts times three point sizes give 24 rows, each named by its text and size.
        for (const char* text : texts) {
            for (const int points : {18, 13, 8}) {
                const QString name =
                    QStringLiteral("%1 at %2").arg(QString::fromUtf8(text)).arg(points);
                QTest::newRow(name.toUtf8().constData()) << QString::fromUtf8(text) << points;
            }
        }
    }
    void everyResultStandsWholeInItsBox() {
        QFETCH(QString, text);
        QFETCH(int, points);
        // The box is never shown; grab() still renders it, so its painting can be inspected.
        ResultBox box;
        // The point size is set before the text, so the text is fitted at that size.
        box.setResultPoints(points);
        box.setResult(text);
        const QRect area = box.textArea();
        const QFontMetrics metrics(box.resultFont());
        QVERIFY(metrics.horizontalAdvance(text) <= area.width());
        QVERIFY(metrics.height() <= area.height());
        // The pixel size may shrink below the requested points at 96 dpi but never exceed it. In
        // integer arithmetic, 18 pt allows 24 px, 13 pt allows 17 px, and 8 pt allows 10 px.
        QVERIFY(box.resultFont().pixelSize() <= points * 96 / 72);
        // The ink of the text lies inside the frame, as wide as the text, on one line.
        const QImage shot = box.grab().toImage();
        QRect ink;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // Only dark pixels (gray below 128) inside the text area count as ink. Starting
                // from a null QRect, each union grows the ink box to cover every such pixel.
                if (area.contains(x, y) && qGray(shot.pixel(x, y)) < 128) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(!ink.isEmpty());
        // The ink must stay one pixel clear of each edge of the area; on failure, the message
        // reports the ink box.
        QVERIFY2(area.adjusted(1, 1, -1, -1).contains(ink),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())));
        // The ink must be at least 80% of the text's advance, so an advance of 100 needs at least
        // 80 px of ink. Multiplying both sides keeps the test in integers.
        QVERIFY(ink.width() * 10 >= metrics.horizontalAdvance(text) * 8);
        // Ink no taller than one line height shows that the text was not wrapped onto a second
        // line.
        QVERIFY(ink.height() <= metrics.height());
    }

    void dialogsStandCentredOnTheScreen_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("new game") << QStringLiteral("newGame");
        QTest::newRow("settings") << QStringLiteral("settings");
    }
    void dialogsStandCentredOnTheScreen() {
        QFETCH(QString, command);
        Shown s;
        // The window away from the middle of the screen, so that centred on it is not centred on
        // the screen.
        s.window.move(s.window.screen()->availableGeometry().topLeft());
        QPoint centre, screenCentre;
        // Triggering the command opens a modal dialog whose event loop blocks the trigger call.
        // This zero-delay timer runs inside that loop, reads the geometry, and rejects the dialog
        // so that trigger returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            centre = dialog->frameGeometry().center();
            // The screen is taken from the dialog itself, so the check holds on whichever screen
            // the dialog opened.
            screenCentre = dialog->screen()->availableGeometry().center();
            dialog->reject();
        });
        QAction* item = command == QStringLiteral("newGame") ? s.window.menus().newGame
                                                             : s.window.menus().settings;
        item->trigger();
        // Within the few pixels of a window frame.
        const QPoint off = centre - screenCentre;
        // Up to 3 px of offset is allowed on each axis.
        QVERIFY2(std::abs(off.x()) <= 3 && std::abs(off.y()) <= 3,
                 qPrintable(QStringLiteral("%1, %2 off").arg(off.x()).arg(off.y())));
    }

    void theReplayCaptionReadsOnItsGround_data() {
        // Clicks counts presses of the replay button: none shows Start, one shows Pause, and two
        // return to Start. Cyan is held to a higher minimum contrast than red.
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("leastContrast");
        QTest::newRow("Start, red") << 0 << QStringLiteral("Start") << QColor(Qt::red) << 3.5;
        QTest::newRow("Pause, aqua") << 1 << QStringLiteral("Pause") << QColor(Qt::cyan) << 7.0;
        QTest::newRow("Start again") << 2 << QStringLiteral("Start") << QColor(Qt::red) << 3.5;
    }
    void theReplayCaptionReadsOnItsGround() {
        QFETCH(int, clicks);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(double, leastContrast);
        Shown s;
        // Auto replay is switched on through its menu action before its button is used.
        s.window.menus().autoReplay->trigger();
        QPushButton* button = s.window.sidePanel()->info()->replayStart;
        for (int i = 0; i < clicks; ++i) {
            button->click();
        }
        QCOMPARE(button->text(), caption);
        const QImage image = button->grab().toImage();
        // The ground is the commonest colour inside the frame; the caption is drawn in its own
        // colour (some pixels exactly it, the rest blended at the glyphs' edges).
        std::map<QRgb, int> counts;
        bool captionDrawn = false;
        // A 3 px border is skipped so that the button's frame does not enter the colour counts.
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) {
                // Forcing the alpha byte to opaque lets pixels of equal colour count together and
                // compare directly with colour.rgb(), which is opaque.
                const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
                ++counts[pixel];
                captionDrawn = captionDrawn || pixel == colour.rgb();
            }
        }
        QVERIFY(captionDrawn);
        // The most frequent colour is taken as the ground. On a tie, max_element keeps the first
        // in map order, which is the lowest QRgb.
        const auto ground = std::max_element(counts.begin(), counts.end(),
                                             [](auto a, auto b) { return a.second < b.second; });
        // For example, if the ground were white, red would give about 4.0, which passes the 3.5
        // minimum.
        const double ratio = contrast(colour, QColor::fromRgb(ground->first));
        QVERIFY2(ratio >= leastContrast, qPrintable(QStringLiteral("%1 on %2: %3")
                                                        .arg(colour.name())
                                                        .arg(QColor(ground->first).name())
                                                        .arg(ratio)));
    }

    // The window icon is drawn once the board has been painted, not while the window is built.
    void theWindowIconComesAfterTheFirstPaint() {
        // The window is built directly instead of through Shown, so the icon can be checked before
        // the first show.
        GameDocument document{Settings{}};
        TGoban window(document);
        QVERIFY(window.windowIcon().isNull());
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // QTRY_VERIFY keeps processing events until the icon appears or the timeout passes,
        // because the icon arrives only after a paint.
        QTRY_VERIFY(!window.windowIcon().isNull());
        // Exactly these four sizes must be present, in this order.
        QCOMPARE(window.windowIcon().availableSizes(),
                 (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    }

    void theShutdownQuestionIsTheWarningOfTheOtherCommands() {
        Shown s;
        // A modified record is what makes closing ask the question; the callback records the box's
        // icon, buttons and text while the box is answered with Cancel.
        s.window.setRecordModified(true);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QString text;
        test::AnswerNextBox(QMessageBox::Cancel, [&](const QMessageBox& box) {
            icon = box.icon();
            buttons = box.standardButtons();
            text = box.text();
        });
        // Cancel refuses the close, so close() returns false and the window stays visible.
        QVERIFY(!s.window.close());
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(text, QStringLiteral("棋譜が変更されています。\n保存しますか？"));
        QVERIFY(s.window.isVisible());
    }
};

}  // namespace kestrow

QTEST_MAIN(kestrow::FirstUseTest)
#include "first_use_test.moc"
