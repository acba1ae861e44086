// kestrow_dialog_shots: pictures of the new-game dialog and the game it starts, each tab of the
// settings dialog and the main window during automatic replay, for looking at them by eye.
//   kestrow_dialog_shots OUTPUT-FOLDER [RECORD.sgf]
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "shots.h"
#include "timers.h"
#include "ui/board/fonts.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/window/file_commands.h"
#include "ui/window/main_window.h"
#include "ui/window/new_game_commands.h"
#include "ui/window/replay_clock_commands.h"
#include "ui/window/settings_commands.h"
#include "ui/window/side_panel.h"

int main(int argc, char** argv) {
    using namespace kestrow;
    QApplication app(argc, argv);
    SetUpApplicationLook();
    const std::optional<QStringList> arguments =
        test::ShotArguments(1, "kestrow_dialog_shots OUTPUT-FOLDER [RECORD.sgf]");
    if (!arguments) {
        return 2;
    }
    const QDir out = test::OutputFolder(arguments->at(1));

    Settings settings = loadSettings();
    settings.myName = "me";
    settings.myId = "ME01";
    GameDocument document(settings);
    TGoban window(document);
    window.resize(704, 543);
    window.show();
    test::Settle();
    bool ok = true;

    // The new-game dialog with a 13-line board and a handicap of 3 chosen.
    TShinkiForm& newGame = window.newGameCommands().newGameDialog();
    QTimer::singleShot(100, &newGame, [&] {
        newGame.whitePlayer->setEditText("abc");
        newGame.sizeBox->setEditText("13");
        emit newGame.sizeBox->lineEdit()->editingFinished();
        newGame.handicapBox->setCurrentText("3");
        ok = test::SaveShot(&newGame, out, "new_game_dialog.png") && ok;
        newGame.okButton->click();
    });
    window.menus().newGame->trigger();
    ok = test::SaveShot(&window, out, "window_new_game.png") && ok;

    // Each tab of the settings dialog.
    TIniFileAccess& dialog = window.settingsCommands().settingsDialog();
    QTimer::singleShot(100, &dialog, [&] {
        dialog.sendTarget->setEditText("Forum");
        dialog.header->setPlainText("第1局\n解説つき");
        const char* names[] = {"settings_board.png", "settings_this_board.png",
                               "settings_history.png", "settings_options.png"};
        for (int tab = 0; tab < 4; ++tab) {
            dialog.tabs->setCurrentIndex(tab);
            ok = test::SaveShot(&dialog, out, names[tab]) && ok;
        }
        dialog.reject();
    });
    window.menus().settings->trigger();

    // The window during automatic replay of a record.
    if (arguments->size() > 2) {
        window.fileCommands().openNamedRecord(arguments->at(2));
        window.menus().first->trigger();
        window.menus().autoReplay->trigger();
        window.sidePanel()->info()->speed->setValue(1);
        window.sidePanel()->info()->replayStart->click();
        for (int move = 0; move < 40; ++move) {
            test::FireTimer(window.replayClockCommands().replayTimer());
        }
        ok = test::SaveShot(&window, out, "window_replay.png") && ok;
    }
    return ok ? 0 : 1;
}
