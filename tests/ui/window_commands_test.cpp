// The file, new-game, settings, replay and clock commands on the main window (offscreen), with
// the file dialogs and questions answered by the test.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "engine/session.h"
#include "message_boxes.h"
#include "scripted_dialogs.h"
#include "test_support.h"
#include "text/cp932.h"
#include "timers.h"
#include "ui/board/board_widget.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/window/file_commands.h"
#include "ui/window/main_window.h"
#include "ui/window/new_game_commands.h"
#include "ui/window/replay_clock_commands.h"
#include "ui/window/settings_commands.h"
#include "ui/window/side_panel.h"

namespace kestrow {

// QTEST_MAIN creates one object; init runs before and cleanup after each private slot, so the
// members are shared across the slots.
class WindowCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        // The temporary folder lives for the whole run, so it is emptied here to keep one slot's
        // files out of the next.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        Settings settings = DefaultSettings(DataFolder());
        // The first folder in the settings is the one the scripted dialogs report as the folder to
        // open in.
        settings.firstDir = s(folder());
        // The new-game test expects this name as black's.
        settings.myName = "me";
        settings.myId = "ME01";
        // The window is built on the document, and m_game points into it; both stay valid until
        // cleanup.
        m_document = std::make_unique<GameDocument>(settings);
        m_game = &m_document->game();
        m_window = std::make_unique<TGoban>(*m_document);
        // Message questions are recorded in m_questions and answered with m_answer, which the
        // tests set later to pick the reply.
        test::ScriptedFileDialogs& dialogs =
            test::ScriptQuestions(*m_window, m_questions, m_answer);
        // Records each open-dialog call as "open|filter|folder|name" and returns the scripted
        // path; an empty m_openAnswer is returned when no path is set.
        dialogs.open = [this](const QString& filter, const QString& dir,
                              const QString& name) -> std::optional<QString> {
            m_dialogs << "open|" + filter + "|" + dir + "|" + name;
            return m_openAnswer;
        };
        // Records the save dialog with the proposed name and type, and returns m_saveAnswer.
        dialogs.save = [this](const QString& filter, const QString& dir, const QString& name,
                              int type) -> std::optional<SaveChoice> {
            m_dialogs << QString("save|%1|%2|%3|%4").arg(filter, dir, name).arg(type);
            return m_saveAnswer;
        };
        // Cleared after the handlers are installed, so each slot starts with no recorded calls and
        // the default answer No.
        m_questions.clear();
        m_dialogs.clear();
        m_answer = Answer::No;
        m_openAnswer.reset();
        m_saveAnswer.reset();
    }
    void cleanup() {
        // Clears the changed flag that several slots set, then destroys the window before the
        // document it was built on.
        m_window->setRecordModified(false);
        m_window.reset();
        m_document.reset();
    }

    // The record has no file yet, so the dialog opens in the first folder with an empty name.
    void openingShowsTheRecordAndItsHistoryItem() {
        writeFile("game.sgf", "(;GM[1]SZ[9]PB[Kuro]PW[Shiro];B[cc];W[gg])");
        m_openAnswer = path("game.sgf");
        m_window->menus().open->trigger();
        // A record without a file: the dialog offers no file name.
        QCOMPARE(m_dialogs.value(0), "open|棋譜ﾌｧｲﾙ (*.IG1,*.SGF)|*.IG1;*.SGF|" + folder() + "|");
        // The title becomes the file path, and the two moves in the record give lastMove 2.
        QCOMPARE(m_window->windowTitle(), path("game.sgf"));
        QCOMPARE(m_game->boardSize, 9);
        QCOMPARE(m_game->lastMove, 2);
        QCOMPARE(m_window->sidePanel()->info()->black.name->text(), QString("Kuro"));
        QAction* first = m_window->menus().history[0];
        QVERIFY(first->isVisible());
        QCOMPARE(first->text(), path("game.sgf"));
        // Only one file has been opened, so only the first history item is shown.
        QVERIFY(!m_window->menus().history[1]->isVisible());
        QVERIFY(!m_window->recordModified());
    }

    // With no file path, Save opens the save dialog, proposing "black vs white" plus a number and
    // type 1.
    void saveAsOffersNumberedNames() {
        m_game->blackName = "A";
        m_game->whiteName = "B";
        m_saveAnswer = SaveChoice{s(path("A vs B01.IG1")), kSaveTypeIg1};
        m_window->menus().save->trigger();
        QCOMPARE(m_dialogs.value(0),
                 "save|IG1ﾌｧｲﾙ(*.IG1)|*.IG1|SGFﾌｧｲﾙ(*.SGF)|*.SGF|" + folder() + "|A vs B01.IG1|1");
        QVERIFY(QFile::exists(path("A vs B01.IG1")));
        // Clearing the path makes the record untitled again, and with no scripted answer the
        // second dialog saves nothing; the proposed number is now 02 because 01 exists.
        m_window->document().setRecordPath({});
        m_saveAnswer.reset();
        m_window->menus().saveAs->trigger();
        QVERIFY(m_dialogs.value(1).contains("|A vs B02.IG1|1"));
        QCOMPARE(m_window->windowTitle(), untitledCaption);
    }

    void saveAsTypeOverwriteAndTruncationQuestions() {
        // Type 2 with a typed .IG1 name saves SGF under .SGF.
        QVERIFY(MakeMove(*m_game, {3, 3}, 0, MoveSource::LocalUser).played());
        QVERIFY(MakeMove(*m_game, {15, 15}, 1, MoveSource::LocalUser).played());
        // The SGF type changes the typed ".IG1" to ".SGF", and no IG1 file is made.
        m_saveAnswer = SaveChoice{s(path("game.IG1")), kSaveTypeSgf};
        m_window->menus().saveAs->trigger();
        QCOMPARE(m_window->windowTitle(), path("game.SGF"));
        QVERIFY(!QFile::exists(path("game.IG1")));
        QVERIFY(test::ReadFileBytes(s(path("game.SGF"))).starts_with("(;"));

        // The same name again: the overwrite question, answered Yes, saves to that name.
        {
            // The closer answers Yes to the overwrite question and collects its text until the end
            // of the block.
            test::BoxCloser yes(QMessageBox::Yes);
            m_saveAnswer = SaveChoice{s(path("game.SGF")), kSaveTypeSgf};
            m_window->menus().saveAs->trigger();
            QCOMPARE(yes.texts, QStringList{"同名のファイルがあります。\n上書き保存しますか？"});
        }
        QCOMPARE(m_window->windowTitle(), path("game.SGF"));

        // Saving before the last move asks about cutting; No keeps every move.
        m_window->menus().first->trigger();
        {
            test::BoxCloser no(QMessageBox::No);
            m_window->menus().save->trigger();
            QCOMPARE(no.texts, QStringList{"この手以降の手を切り捨てます。\nよろしいですか？"});
        }
        QCOMPARE(m_game->lastMove, 2);
        // Reopening the saved file still gives lastMove 2, so answering No saved every move.
        m_openAnswer = path("game.SGF");
        m_window->menus().open->trigger();
        QCOMPARE(m_game->lastMove, 2);
    }

    void failedSaveKeepsTheOldFile() {
        // Tests run as root, where a read-only folder still takes writes: the new name lies
        // below a regular file, which nobody can create.
        m_saveAnswer = SaveChoice{s(path("kept.IG1")), kSaveTypeIg1};
        m_window->menus().saveAs->trigger();
        // A first save makes a real file and sets the title, so a later failure can be checked
        // against both.
        const std::string before = test::ReadFileBytes(s(path("kept.IG1")));
        QVERIFY(!before.empty());
        QVERIFY(MakeMove(*m_game, {3, 3}, 0, MoveSource::LocalUser).played());
        m_window->setRecordModified(true);
        // The new path lies under a regular file, so creating it fails even for root.
        m_saveAnswer = SaveChoice{s(path("kept.IG1") + "/below.IG1"), kSaveTypeIg1};
        test::BoxCloser closer;
        m_window->menus().saveAs->trigger();
        // One message box with the cannot-create text; the title, the changed flag and the old
        // file all stay as they were.
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts[0].contains("を作成できません"));
        QCOMPARE(m_window->windowTitle(), path("kept.IG1"));
        QVERIFY(m_window->recordModified());
        QCOMPARE(test::ReadFileBytes(s(path("kept.IG1"))), before);
    }

    void droppedFilesOpenOnlyTheFirst() {
        for (const char* name : {"one.IG1", "two.IG1", "three.IG1"}) {
            writeFile(name, "");
        }
        // Only the first path is opened; QTRY_COMPARE retries until the title changes or time runs
        // out, because the open may happen later in the event loop.
        m_window->fileCommands().dropFiles({path("one.IG1"), path("two.IG1"), path("three.IG1")});
        QTRY_COMPARE(m_window->windowTitle(), path("one.IG1"));
        QCOMPARE(m_window->settings().history[0], s(path("one.IG1")));
        QCOMPARE(m_window->settings().history[1], std::string());
    }

    // Seventeen files opened in turn: the history keeps 16, newest first, so f0 is pushed out and
    // f1 sits in the last slot.
    void seventeenthFilePushesTheOldestOut() {
        for (int i = 0; i < 17; ++i) {
            const QString name = QString("f%1.IG1").arg(i);
            writeFile(name.toUtf8().constData(), "");
            m_openAnswer = path(name);
            m_window->menus().open->trigger();
        }
        const MainMenus& menus = m_window->menus();
        QCOMPARE(menus.history[0]->text(), path("f16.IG1"));
        QCOMPARE(menus.history[15]->text(), path("f1.IG1"));
        for (QAction* item : menus.history) {
            QVERIFY(item->isVisible());
        }
        // An item opens its file and moves to the top.
        menus.history[15]->trigger();
        QCOMPARE(m_window->windowTitle(), path("f1.IG1"));
        QCOMPARE(menus.history[0]->text(), path("f1.IG1"));
    }

    void changedRecordIsAskedAbout() {
        writeFile("next.IG1", "");
        QVERIFY(MakeMove(*m_game, {3, 3}, 0, MoveSource::LocalUser).played());
        m_window->setRecordModified(true);
        // Cancel on the save question stops the open before the file dialog appears, so m_dialogs
        // stays empty.
        m_answer = Answer::Cancel;
        m_openAnswer = path("next.IG1");
        m_window->menus().open->trigger();
        QCOMPARE(m_questions, QStringList{"棋譜が変更されています。\r\n保存しますか？"});
        QVERIFY(m_dialogs.isEmpty());
        // No opens the file without saving the changed record.
        m_answer = Answer::No;
        m_window->menus().open->trigger();
        QCOMPARE(m_window->windowTitle(), path("next.IG1"));
    }

    void newGameFromTheDialog() {
        QVERIFY(MakeMove(*m_game, {3, 3}, 0, MoveSource::LocalUser).played());
        TShinkiForm& dialog = m_window->newGameCommands().newGameDialog();
        // The timer fires once the dialog's own event loop is running after the trigger; emitting
        // editingFinished makes the box take the typed size.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.whitePlayer->setEditText("abc");
            dialog.sizeBox->setEditText("13");
            emit dialog.sizeBox->lineEdit()->editingFinished();
            dialog.handicapBox->setCurrentText("3");
            dialog.timeBox->setCurrentText("45分");
            dialog.okButton->click();
        });
        m_window->menus().newGame->trigger();
        // Handicap 3 makes white move first, and the earlier move is gone with the new game.
        QCOMPARE(m_game->boardSize, 13);
        QCOMPARE(m_game->handicap, 3);
        QVERIFY(!m_game->blackMovesFirst);
        QCOMPARE(m_game->lastMove, 0);
        QCOMPARE(m_game->blackName, std::string("me"));
        QCOMPARE(m_game->whiteName, std::string("abc"));
        InfoPanel* info = m_window->sidePanel()->info();
        QCOMPARE(info->boardSize->text(), QString("13路"));
        QCOMPARE(info->handicap->text(), QString("3"));
        QCOMPARE(info->komi->text(), QString("0"));
        QCOMPARE(info->blackClock->text(), QString("45:00"));
        QVERIFY(info->black.colour->isChecked());
        QCOMPARE(m_window->windowTitle(), untitledCaption);
        QVERIFY(!m_window->recordModified());
        // The opponent's name and handicap are stored in the handicap memory file in the user
        // folder.
        QCOMPARE(QString::fromStdString(
                     test::ReadFileBytes(UserFolder() / std::string(kHandicapMemoryFileName))),
                 QString("abc=3 0\r\n"));
    }

    // The settings dialog limits the board size: 40 becomes 25 and 0 becomes 1, unlike the parser,
    // which falls back to 19.
    void settingsDialogStoresTheBoardSize() {
        TIniFileAccess& dialog = m_window->settingsCommands().settingsDialog();
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.defRo->setEditText("40");
            dialog.okButton->click();
        });
        m_window->menus().settings->trigger();
        QCOMPARE(m_window->settings().defRo, 25);
        QVERIFY(m_window->recordModified());
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.defRo->setEditText("0");
            dialog.okButton->click();
        });
        m_window->menus().settings->trigger();
        QCOMPARE(m_window->settings().defRo, 1);
    }

    // The speed sets the replay interval at 150 ms per step: 10 gives 1500 and 1 gives 150; while
    // the replay is on, the board blink is 0, and it is 1000 after turning it off.
    void autoReplayControls() {
        InfoPanel* info = m_window->sidePanel()->info();
        QAction* item = m_window->menus().autoReplay;
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(!info->replayStart->isHidden());
        QCOMPARE(info->speed->value(), 10);
        QCOMPARE(m_window->replayClockCommands().replayTimer().interval(), 1500);
        QCOMPARE(m_window->board()->blinkInterval(), 0);
        info->speed->setValue(1);
        QCOMPARE(m_window->replayClockCommands().replayTimer().interval(), 150);
        QCOMPARE(info->replayStart->text(), QString("Start"));
        QVERIFY(info->replayStart->styleSheet().contains("#ff0000"));
        info->replayStart->click();
        QCOMPARE(info->replayStart->text(), QString("Pause"));
        QVERIFY(info->replayStart->styleSheet().contains("#00ffff"));
        QVERIFY(m_window->replayClockCommands().replayTimer().isActive());
        info->replayStart->click();
        QCOMPARE(info->replayStart->text(), QString("Start"));
        QVERIFY(!m_window->replayClockCommands().replayTimer().isActive());
        item->trigger();
        QVERIFY(info->replayStart->isHidden());
        QCOMPARE(m_window->board()->blinkInterval(), 1000);
        // Turning it on again starts at the slowest speed.
        item->trigger();
        QCOMPARE(info->speed->value(), 10);
    }

    void replayStepsThroughTheRecordAndStopsAtTheEnd() {
        writeFile("three.sgf", "(;GM[1]SZ[9];B[cc];W[gg];B[cg])");
        m_openAnswer = path("three.sgf");
        m_window->menus().open->trigger();
        QCOMPARE(m_game->lastMove, 3);
        m_window->menus().first->trigger();
        QCOMPARE(m_game->currentMove, 0);
        // replayTick steps one move without the timer.
        m_window->replayClockCommands().replayTick();
        QCOMPARE(m_game->currentMove, 1);
        m_window->menus().autoReplay->trigger();
        m_window->sidePanel()->info()->speed->setValue(1);
        m_window->sidePanel()->info()->replayStart->click();
        QTimer& timer = m_window->replayClockCommands().replayTimer();
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 150);
        // FireTimer drives the timer by hand, one move per call.
        test::FireTimer(timer);
        QCOMPARE(m_game->currentMove, 2);
        test::FireTimer(timer);
        QCOMPARE(m_game->currentMove, 3);
        // At the end the ticks change nothing and the replay stays on.
        test::FireTimer(timer);
        test::FireTimer(timer);
        QCOMPARE(m_game->currentMove, 3);
        QVERIFY(timer.isActive());
    }

    // Turning the linked mode on does not start the clock; the restart signal does, at one second.
    void clocksRunForTheSideToMove() {
        InfoPanel* info = m_window->sidePanel()->info();
        m_window->replayClockCommands().linkedModeChanged(true);
        QVERIFY(!m_window->replayClockCommands().clockTimer().isActive());
        // The first move after the mode was turned on starts the clocks.
        emit m_window->clockTickRestarted();
        QVERIFY(m_window->replayClockCommands().clockTimer().isActive());
        QCOMPARE(m_window->replayClockCommands().clockTimer().interval(), 1000);
        m_window->replayClockCommands().linkedModeChanged(true);
        QVERIFY(!m_window->replayClockCommands().clockTimer().isActive());
        // A manual tick takes a second from black, the side to move, and leaves white at 30:00.
        m_window->replayClockCommands().clockTick();
        QCOMPARE(info->blackClock->text(), QString("29:59"));
        QCOMPARE(info->whiteClock->text(), QString("30:00"));
        // Spectating starts the clock again, and leaving the linked mode stops it.
        m_window->replayClockCommands().spectateChanged(true);
        QVERIFY(m_window->replayClockCommands().clockTimer().isActive());
        QCOMPARE(m_window->replayClockCommands().clockTimer().interval(), 1000);
        m_window->replayClockCommands().linkedModeChanged(false);
        QVERIFY(!m_window->replayClockCommands().clockTimer().isActive());
    }

  private:
    // toStdString gives UTF-8, the form the settings and history hold.
    static std::string s(const QString& text) { return text.toStdString(); }
    QString folder() const { return m_dir.path() + "/"; }
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }
    // The text is written as CP932, as a record file on disk would be; a failed QVERIFY here
    // leaves only this helper, not the calling slot.
    void writeFile(const char* name, const std::string& text) {
        QFile file(path(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const std::string bytes = Utf8ToCp932(text).bytes;
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Created once with the test object and deleted with it; init only empties it.
    QTemporaryDir m_dir;
    std::unique_ptr<GameDocument> m_document;
    GameState* m_game = nullptr;
    std::unique_ptr<TGoban> m_window;
    QStringList m_questions, m_dialogs;
    Answer m_answer = Answer::No;
    std::optional<QString> m_openAnswer;
    std::optional<SaveChoice> m_saveAnswer;
};

}  // namespace kestrow

// QTEST_MAIN supplies main with a QApplication; the moc file is included because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(kestrow::WindowCommandsTest)
#include "window_commands_test.moc"
