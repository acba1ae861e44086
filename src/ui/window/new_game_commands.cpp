/*
 * Implements the new-game command by letting the window act as the host of the shared newGame
 * routine. newGame hands the game, the kept form m_form and the players to kestrow::newGame. That
 * routine calls back into the private overrides, which answer from the toolbar buttons, the
 * settings, the players and the panels, or act on them. Afterwards the window refreshes from the
 * game. The dialog is made on the first run and kept, so one instance serves every later new game.
 */
#include "ui/window/new_game_commands.h"

#include <filesystem>

#include "engine/players.h"
#include "ui/board/board_widget.h"
#include "ui/board/qt_convert.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/window/file_commands.h"
#include "ui/window/main_window.h"
#include "ui/window/replay_clock_commands.h"
#include "ui/window/side_panel.h"

namespace kestrow {
namespace {

// The handicap memory lives in the user folder, which is made when it is not there yet.
std::string handicapMemoryFile() {
    // The error code is dropped: the path is returned whether or not the folder could be made.
    std::error_code ignored;
    std::filesystem::create_directories(UserFolder(), ignored);
    return (UserFolder() / std::string(kHandicapMemoryFileName)).string();
}

// Clicks a communication button into the state asked for, when it can be clicked.
void setModeButton(QToolButton* button, bool on) {
    // click() is used rather than setChecked so the button's clicked handlers run as for a press;
    // a disabled button is left alone, so the mode can stay other than what was asked.
    if (button->isChecked() != on && button->isEnabled()) {
        button->click();
    }
}

}  // namespace

// Parenting to the window lets Qt delete this object with it; the menu item and the toolbar button
// run the same command.
NewGameCommands::NewGameCommands(TGoban& window) : QObject(&window), m_window(window) {
    window.provideCommand(
        window.menus().newGame, [this] { newGame(); }, window.toolBars().newGame);
}

NewGameCommands::~NewGameCommands() = default;

TShinkiForm& NewGameCommands::newGameDialog() {
    if (!m_dialog) {
        m_dialog = std::make_unique<TShinkiForm>(&m_window);
    }
    return *m_dialog;
}

void NewGameCommands::newGame() {
    // The kestrow:: qualifier is needed because the member newGame would otherwise hide the free
    // function of the same name.
    kestrow::newGame(m_window.game(), m_form, m_window.players(), *this);
    m_window.refreshFromGame();
}

// The RT button is the toolbar's correct button.
bool NewGameCommands::rtButtonOn() const {
    return m_window.toolBars().correct->isChecked();
}

bool NewGameCommands::realTimeModeOn() const {
    return m_window.toolBars().realTime->isChecked();
}

bool NewGameCommands::correspondenceModeOn() const {
    return m_window.toolBars().sendGame->isChecked();
}

void NewGameCommands::sendToLink(const std::string& item, const std::string& text) {
    emit m_window.linkText(q(item), q(text));
}

bool NewGameCommands::resolveUnsavedChanges() {
    return m_window.fileCommands().files().confirmUnsavedChanges(true);
}

// The user's name and id are copied from the settings first, so each run starts from the current
// settings; the result is true only when the dialog's execute returns true.
bool NewGameCommands::runNewGameDialog(NewGameForm& form) {
    form.myName = m_window.settings().myName;
    form.myId = m_window.settings().myId;
    form.open(handicapMemoryFile(), m_window.players(), realTimeModeOn(), correspondenceModeOn(),
              rtButtonOn());
    return newGameDialog().execute(form);
}

void NewGameCommands::showPlayerNames(const std::string& black, const std::string& white) {
    m_window.players().blackNameBox = black;
    m_window.players().whiteNameBox = white;
}

void NewGameCommands::setUserColour(std::optional<Colour> user) {
    m_window.setUserColour(user);
}

void NewGameCommands::setClocks(long long seconds) {
    m_window.replayClockCommands().setClocks(seconds);
}

void NewGameCommands::layoutBoard() {
    m_window.board()->layoutBoard();
}

// Clearing the record path leaves the new game without a file.
void NewGameCommands::setUntitledCaption() {
    m_window.document().setRecordPath({});
}

void NewGameCommands::boardStonesChanged() {
    // The board look is taken from the settings again before the redraw.
    m_window.board()->applyBoardLook(m_window.settings());
    m_window.board()->redraw();
}

void NewGameCommands::setRealTimeMode(bool on) {
    setModeButton(m_window.toolBars().realTime, on);
}

void NewGameCommands::setCorrespondenceMode(bool on) {
    setModeButton(m_window.toolBars().sendGame, on);
}

void NewGameCommands::arrangePlayers() {
    ReconsiderPlayers(m_window.game(), m_window.players(), Side::Both);
}

// Both the record flag and the comment memo's modified flag are cleared, so neither counts as
// unsaved for the fresh game.
void NewGameCommands::clearRecordModified() {
    m_window.setRecordModified(false);
    m_window.sidePanel()->notes()->setCommentModified(false);
}

void NewGameCommands::showError(const std::string& message) {
    m_window.showError(q(message));
}

}  // namespace kestrow
