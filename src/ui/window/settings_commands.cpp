/*
 * Runs the settings dialog on a form built from the settings and the game. When the dialog is
 * accepted, applySettingsForm writes the form back with this object as host, calling back for the
 * history items, the player names, the players and the modified flag. Whether or not it was
 * accepted, the board look is re-applied and the window refreshes.
 */
#include "ui/window/settings_commands.h"

#include "engine/players.h"
#include "ui/board/board_widget.h"
#include "ui/window/file_commands.h"
#include "ui/window/main_window.h"

namespace kestrow {

SettingsCommands::SettingsCommands(TGoban& window) : QObject(&window), m_window(window) {
    window.provideCommand(window.menus().settings, [this] { showSettingsDialog(); });
}

SettingsCommands::~SettingsCommands() = default;

TIniFileAccess& SettingsCommands::settingsDialog() {
    if (!m_dialog) {
        m_dialog = std::make_unique<TIniFileAccess>(&m_window);
    }
    return *m_dialog;
}

void SettingsCommands::showSettingsDialog() {
    Settings& settings = m_window.settings();
    SettingsForm form = settingsFormFrom(settings, m_window.game());
    if (settingsDialog().execute(form)) {
        applySettingsForm(form, settings, m_window.game(), *this);
        // The user's name and id are copied after applying, so the players list takes the values
        // just written to the settings.
        m_window.players().userName = settings.myName;
        m_window.players().userId = settings.myId;
    }
    // These steps run whether the dialog was accepted or cancelled.
    m_window.board()->applyBoardLook(settings);
    m_window.board()->redraw();
    m_window.refreshFromGame();
}

void SettingsCommands::historyChanged() {
    m_window.fileCommands().showHistory();
}

void SettingsCommands::showPlayerNames(const std::string& black, const std::string& white) {
    m_window.players().blackNameBox = black;
    m_window.players().whiteNameBox = white;
}

void SettingsCommands::addPlayer(const std::string& name, const std::string& id) {
    AddPlayerName(m_window.players(), name, id);
}

void SettingsCommands::setRecordModified() {
    m_window.setRecordModified(true);
}

}  // namespace kestrow
