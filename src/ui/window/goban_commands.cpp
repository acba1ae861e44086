// GobanCommands: the main window's file, new-game, settings, replay and clock commands, answered
// by its side panel, board, menus, message boxes and file dialogs.
#include "ui/window/goban_commands.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "engine/counting.h"
#include "engine/navigation.h"
#include "engine/players.h"
#include "ui/board/board_widget.h"
#include "ui/board/qt_convert.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/window/main_window.h"
#include "ui/window/side_panel.h"

namespace kestrow {

namespace {

// The handicap memory lives in the user folder, which is made when it is not there yet.
std::string handicapMemoryFile() {
    // The error code is collected and dropped, so a folder that cannot be made does not stop the
    // path from being returned; a folder that already exists is not an error for
    // create_directories.
    std::error_code ignored;
    std::filesystem::create_directories(UserFolder(), ignored);
    return (UserFolder() / std::string(kHandicapMemoryFileName)).string();
}

// The file dialogs and the message box of the platform.
class PlatformFileDialogs : public FileDialogs {
  public:
    // Only a reference to the window is kept, so the window must outlive these dialogs; here the
    // commands that own them are the window's own child object.
    explicit PlatformFileDialogs(QWidget& parent) : m_parent(parent) {}

    std::optional<QString> chooseOpenFile(const QString& filter, const QString& folder,
                                          const QString& fileName) override {
        // An absolute file name is used as it stands; otherwise it is glued to the folder by plain
        // concatenation, so "C:/games/" and "a.sgf" give "C:/games/a.sgf", and the folder needs
        // its trailing separator.
        const QString start = QFileInfo(fileName).isAbsolute() ? fileName : folder + fileName;
        const QString file =
            QFileDialog::getOpenFileName(&m_parent, QString(), start, qtFileFilter(filter));
        // getOpenFileName gives an empty string when the dialog is cancelled, which becomes
        // nullopt here.
        return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    }

    std::optional<SaveChoice> chooseSaveFile(const QString& filter, const QString& folder,
                                             const QString& fileName, int type) override {
        // A dialog object is built instead of the static save call so that the filter the user
        // ends on can be read back after exec.
        QFileDialog dialog(&m_parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDirectory(folder);
        // The converted filter is split on ";;" into one entry per filter; type is 1-based, so
        // type 1 preselects filters[0], and value() gives an empty string instead of failing when
        // type is out of range.
        const QStringList filters = qtFileFilter(filter).split(QStringLiteral(";;"));
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(type - 1));
        dialog.selectFile(fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        // The chosen filter goes back to the 1-based type: picking the second filter gives index
        // 1, so type 2; a filter not in the list gives -1 + 1 = 0.
        return SaveChoice{s(dialog.selectedFiles().front()),
                          static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
    }

    // Yes is the default button; any result other than Yes or No, such as closing the box, counts
    // as Cancel.
    Answer askYesNoCancel(const QString& question) override {
        const auto answer = QMessageBox::warning(
            &m_parent, QApplication::applicationName(), lineBreaks(question),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        return answer == QMessageBox::Yes  ? Answer::Yes
               : answer == QMessageBox::No ? Answer::No
                                           : Answer::Cancel;
    }

  private:
    QWidget& m_parent;
};

}  // namespace

// The window is the QObject parent, so Qt deletes these commands with the window. The platform
// dialogs are put in by the body, after every member exists.
GobanCommands::GobanCommands(TGoban& window)
    : QObject(&window),
      m_window(window),
      m_game(window.game()),
      m_files(window.game(), window.settings().history, *this, s(untitledCaption)),
      m_newGameDialog(std::make_unique<TShinkiForm>(&window)),
      m_settingsDialog(std::make_unique<TIniFileAccess>(&window)) {
    m_dialogs = std::make_unique<PlatformFileDialogs>(window);
    // The timer takes the replay state's interval before any signal can start it.
    m_replayTimer.setInterval(m_replay.replayIntervalMs);
    connect(&m_replayTimer, &QTimer::timeout, this, &GobanCommands::replayTick);
    connect(&m_clockTimer, &QTimer::timeout, this, &GobanCommands::clockTick);
    connectCommands();
    // Fills the history items from the settings once, so the menu shows them before any file
    // command runs.
    historyChanged();
}

GobanCommands::~GobanCommands() = default;

void GobanCommands::connectCommands() {
    const MainMenus& menus = m_window.menus();
    const ToolBars& bars = m_window.toolBars();
    // Each command is bound once and answered the same way from its menu item and, where given,
    // its toolbar button.
    m_window.provideCommand(
        menus.newGame, [this] { newGame(); }, bars.newGame);
    m_window.provideCommand(
        menus.open, [this] { m_files.openCommand(); }, bars.open);
    m_window.provideCommand(
        menus.save, [this] { m_files.saveRecord(); }, bars.save);
    m_window.provideCommand(menus.saveAs, [this] { m_files.saveRecordAs(); });
    m_window.provideCommand(menus.settings, [this] { showSettingsDialog(); });
    m_window.provideCommand(menus.autoReplay, [this] { toggleAutoReplay(); });
    // Made checkable so toggleAutoReplay can show the replay mode as the item's check mark.
    menus.autoReplay->setCheckable(true);
    // Each history item captures its own index by value, so item i opens history slot i.
    for (int i = 0; i < kHistorySize; ++i) {
        connect(menus.history[i], &QAction::triggered, this,
                [this, i] { m_files.openHistoryItem(i); });
    }
    InfoPanel* info = m_window.sidePanel()->info();
    connect(info->replayStart, &QPushButton::clicked, this, &GobanCommands::startPauseReplay);
    // The speed bar updates the replay state first, and the timer then copies the interval derived
    // from it, so the timer follows the new speed.
    connect(info->speed, &QScrollBar::valueChanged, this, [this](int speed) {
        setReplaySpeed(m_replay, speed);
        m_replayTimer.setInterval(m_replay.replayIntervalMs);
    });
    // A restarted clock tick from the window is treated as a move, which restarts the clock timer.
    connect(&m_window, &TGoban::clockTickRestarted, this, &GobanCommands::moveMade);
}

// ---- file commands ----

void GobanCommands::setFileDialogs(std::unique_ptr<FileDialogs> dialogs) {
    // The previous dialogs are destroyed here; every file dialog and three-way question goes
    // through m_dialogs, so it must not be given null.
    m_dialogs = std::move(dialogs);
}

bool GobanCommands::openNamedRecord(const QString& path) {
    // Short-circuit: the record is opened only when confirmUnsavedChanges returns true.
    return m_files.confirmUnsavedChanges(false) && m_files.openRecordFile(s(path));
}

std::string GobanCommands::title() const {
    return s(m_window.windowTitle());
}

void GobanCommands::setTitle(const std::string& text) {
    m_window.setWindowTitle(q(text));
}

bool GobanCommands::recordModified() const {
    return m_window.recordModified();
}

void GobanCommands::setRecordModified(bool modified) {
    m_window.setRecordModified(modified);
}

bool GobanCommands::commentModified() const {
    // The changed-comment flag is the one the text document keeps for itself.
    return m_window.sidePanel()->notes()->comment->document()->isModified();
}

void GobanCommands::setCommentModified(bool modified) {
    // Blocking the document's signals while the flag is set keeps listeners from seeing a
    // modification change.
    const QSignalBlocker quiet(m_window.sidePanel()->notes()->comment->document());
    m_window.sidePanel()->notes()->comment->document()->setModified(modified);
}

std::vector<std::string> GobanCommands::commentLines() const {
    const QString text = m_window.sidePanel()->notes()->comment->toPlainText();
    std::vector<std::string> lines;
    // Empty text yields no lines instead of one empty line, which split would give; "a\nb" gives
    // two lines and "a\n" gives "a" and "".
    if (text.isEmpty()) {
        return lines;
    }
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        lines.push_back(s(line));
    }
    return lines;
}

void GobanCommands::setCommentLines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) {
        list << q(line);
    }
    QPlainTextEdit* comment = m_window.sidePanel()->notes()->comment;
    // The flag is read before the text is replaced and put back after, so loading lines leaves the
    // comment's changed state as it was.
    const bool modified = comment->document()->isModified();
    const QSignalBlocker quiet(comment->document());
    // Joining with '\n' is the inverse of the split in commentLines, so lines round-trip.
    comment->setPlainText(list.join(QLatin1Char('\n')));
    comment->document()->setModified(modified);
}

Answer GobanCommands::askYesNoCancel(const std::string& question) {
    // The three-way question goes through the replaceable dialogs, while the yes/cancel question
    // goes straight to the window.
    return m_dialogs->askYesNoCancel(q(question));
}

bool GobanCommands::askYesCancel(const std::string& question) {
    return m_window.askYesCancel(q(question));
}

void GobanCommands::showError(const std::string& message) {
    m_window.showError(q(message));
}

void GobanCommands::showNotice(const std::string& message) {
    m_window.showInformation(q(message));
}

std::optional<std::string> GobanCommands::chooseOpenFile(const std::string& filter,
                                                         const std::string& folder,
                                                         const std::string& fileName) {
    const std::optional<QString> file =
        m_dialogs->chooseOpenFile(q(filter), q(folder), q(fileName));
    return file ? std::optional<std::string>(s(*file)) : std::nullopt;
}

std::optional<SaveChoice> GobanCommands::chooseSaveFile(const std::string& filter,
                                                        const std::string& folder,
                                                        const std::string& fileName, int type) {
    // The type is passed on unchanged and stays 1-based.
    return m_dialogs->chooseSaveFile(q(filter), q(folder), q(fileName), type);
}

std::string GobanCommands::myName() const {
    return m_window.settings().myName;
}

std::string GobanCommands::myId() const {
    return m_window.settings().myId;
}

std::string GobanCommands::firstDir() const {
    return m_window.settings().firstDir;
}

int GobanCommands::defaultTextBoardStyle() const {
    return m_window.settings().textBoardStyle;
}

void GobanCommands::endPlayModes() {
    ClearPlayModes(m_game, Side::Both);
    // Ending the play modes for both sides also clears the changed-comment flag.
    setCommentModified(false);
}

void GobanCommands::gameLoaded() {
    // The name boxes are set from the loaded game, both names are added to the player lists, then
    // the window redraws from the game.
    PlayerPanel& players = m_window.players();
    players.blackNameBox = m_game.blackName;
    players.whiteNameBox = m_game.whiteName;
    AddPlayerName(players, m_game.blackName, m_game.blackId);
    AddPlayerName(players, m_game.whiteName, m_game.whiteId);
    m_window.refreshFromGame();
}

void GobanCommands::historyChanged() {
    const MainMenus& menus = m_window.menus();
    const HistoryList& history = m_window.settings().history;
    // Empty history slots hide their items, so the menu shows only filled slots.
    for (int i = 0; i < kHistorySize; ++i) {
        menus.history[i]->setText(q(history[i]));
        menus.history[i]->setVisible(!history[i].empty());
    }
}

void GobanCommands::setColourButtons(bool blackDown, bool whiteDown) {
    PlayerPanel& players = m_window.players();
    players.blackPressed = blackDown;
    players.whitePressed = whiteDown;
    // The local colour is derived from both buttons together, not from one alone.
    m_game.localColour = LocalColourOf(blackDown, whiteDown);
    m_window.refreshFromGame();
}

void GobanCommands::dropFiles(const QStringList& paths) {
    std::vector<std::string> files;
    for (const QString& path : paths) {
        files.push_back(s(path));
    }
    m_files.dropFiles(files);
}

// ---- new game ----

void GobanCommands::newGame() {
    // Qualified call: an unqualified newGame here would find this member and call itself.
    kestrow::newGame(m_game, m_newGameForm, m_window.players(), *this);
    m_window.refreshFromGame();
}

bool GobanCommands::rtButtonOn() const {
    return m_window.toolBars().correct->isChecked();
}

bool GobanCommands::realTimeModeOn() const {
    return m_window.toolBars().realTime->isChecked();
}

bool GobanCommands::correspondenceModeOn() const {
    return m_window.toolBars().sendGame->isChecked();
}

void GobanCommands::sendToLink(const std::string& item, const std::string& text) {
    emit m_window.linkText(q(item), q(text));
}

bool GobanCommands::resolveUnsavedChanges() {
    // Passes true where openNamedRecord passes false.
    return m_files.confirmUnsavedChanges(true);
}

bool GobanCommands::runNewGameDialog(NewGameForm& form) {
    // The user's name and id are put in the form before it is opened; handicapMemoryFile makes the
    // user folder when needed.
    form.myName = m_window.settings().myName;
    form.myId = m_window.settings().myId;
    form.open(handicapMemoryFile(), m_window.players(), realTimeModeOn(), correspondenceModeOn(),
              rtButtonOn());
    return m_newGameDialog->execute(form);
}

void GobanCommands::showPlayerNames(const std::string& black, const std::string& white) {
    m_window.players().blackNameBox = black;
    m_window.players().whiteNameBox = white;
}

void GobanCommands::setClocks(long long seconds) {
    m_clocks = {seconds, seconds};
    showClocks();
}

void GobanCommands::setClock(Colour colour, long long seconds) {
    (colour == Colour::Black ? m_clocks.blackSeconds : m_clocks.whiteSeconds) = seconds;
    showClocks();
}

void GobanCommands::showClocks() {
    InfoPanel* info = m_window.sidePanel()->info();
    info->blackClock->setText(q(ClockText(m_clocks.blackSeconds)));
    info->whiteClock->setText(q(ClockText(m_clocks.whiteSeconds)));
}

void GobanCommands::setPanelTexts(const std::string& size, const std::string& handicap,
                                  const std::string& komi) {
    InfoPanel* info = m_window.sidePanel()->info();
    info->boardSize->setText(q(size));
    info->handicap->setText(q(handicap));
    info->komi->setText(q(komi));
}

void GobanCommands::layoutBoard() {
    m_window.board()->layoutBoard();
}

void GobanCommands::setUntitledCaption() {
    m_window.setWindowTitle(untitledCaption);
}

void GobanCommands::boardStonesChanged() {
    m_window.board()->applyBoardLook(m_window.settings());
    m_window.board()->redraw();
}

void GobanCommands::setRealTimeMode(bool on) {
    QToolButton* button = m_window.toolBars().realTime;
    // Clicks only when the state differs and the button is enabled, so the mode changes along the
    // same path as a user click; a disabled button leaves the mode as it is.
    if (button->isChecked() != on && button->isEnabled()) {
        button->click();
    }
}

void GobanCommands::setCorrespondenceMode(bool on) {
    QToolButton* button = m_window.toolBars().sendGame;
    if (button->isChecked() != on && button->isEnabled()) {
        button->click();
    }
}

void GobanCommands::arrangePlayers() {
    ReconsiderPlayers(m_game, m_window.players(), Side::Both);
}

void GobanCommands::clearRecordModified() {
    // Both the record flag and the comment flag are cleared.
    m_window.setRecordModified(false);
    setCommentModified(false);
}

// ---- settings ----

void GobanCommands::showSettingsDialog() {
    // When the dialog is cancelled nothing is applied, but the board look, redraw and refresh
    // below run either way.
    SettingsForm form = settingsFormFrom(m_window.settings(), m_game);
    if (m_settingsDialog->execute(form)) {
        applySettingsForm(form, m_window.settings(), m_game, *this);
        // After applying, the player panel's user name and id follow the settings.
        m_window.players().userName = m_window.settings().myName;
        m_window.players().userId = m_window.settings().myId;
    }
    m_window.board()->applyBoardLook(m_window.settings());
    m_window.board()->redraw();
    m_window.refreshFromGame();
}

void GobanCommands::addPlayer(const std::string& name, const std::string& id) {
    AddPlayerName(m_window.players(), name, id);
}

void GobanCommands::setRecordModified() {
    m_window.setRecordModified(true);
}

// ---- replay and clocks ----

void GobanCommands::toggleAutoReplay() {
    toggleReplayMode(m_replay);
    QAction* item = m_window.menus().autoReplay;
    // The menu check, the replay controls, the speed bar and both intervals are all brought in
    // line with the toggled replay state.
    item->setChecked(m_replay.modeOn);
    InfoPanel* info = m_window.sidePanel()->info();
    info->showReplayControls(m_replay.modeOn);
    {
        // The blocker keeps setValue from firing the speed bar's handler, which would set the
        // replay speed again.
        const QSignalBlocker quiet(info->speed);
        info->speed->setValue(m_replay.speed);
    }
    m_replayTimer.setInterval(m_replay.replayIntervalMs);
    // The timer is only stopped here, never started; startPauseReplay starts it.
    if (!m_replay.replayTicking()) {
        m_replayTimer.stop();
    }
    m_window.board()->setBlinkInterval(m_replay.blinkIntervalMs);
    if (m_replay.blinkEnabled) {
        m_window.board()->resumeBlink();
    }
    showReplayButton();
}

void GobanCommands::startPauseReplay() {
    toggleReplayRunning(m_replay);
    // While replay runs, blinking is paused and the timer steps the game; pausing reverses both.
    if (m_replay.running) {
        m_window.board()->pauseBlink();
        m_replayTimer.start(m_replay.replayIntervalMs);
    } else {
        m_window.board()->resumeBlink();
        m_replayTimer.stop();
    }
    showReplayButton();
}

void GobanCommands::showReplayButton() {
    QPushButton* button = m_window.sidePanel()->info()->replayStart;
    button->setText(q(startPauseCaption(m_replay.running)));
    // The colour value is turned into a QColor whose name gives the "#rrggbb" text the style sheet
    // needs.
    const QString colour =
        ToQColor(static_cast<int32_t>(startPauseColour(m_replay.running))).name();
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; font-weight: bold; }").arg(colour));
}

void GobanCommands::replayTick() {
    // Each replay timeout advances the game by one replay step.
    ReplayStep(m_game);
}

void GobanCommands::clockTick() {
    kestrow::clockTick(m_game, m_clocks);
    showClocks();
}

void GobanCommands::applyClockTimer() {
    if (m_clock.ticking()) {
        // Restarts only when idle or when the interval has changed, since start() on an active
        // timer restarts its count.
        if (!m_clockTimer.isActive() || m_clockTimer.interval() != m_clock.intervalMs) {
            m_clockTimer.start(m_clock.intervalMs);
        }
    } else {
        m_clockTimer.stop();
    }
}

void GobanCommands::linkedModeChanged(bool on) {
    m_linkedMode = on;
    if (on) {
        // The clock state is changed first; applyClockTimer then starts, restarts or stops the
        // timer to match it.
        clockLinkedModeOn(m_clock);
    } else {
        clockLinkedModeOff(m_clock);
    }
    applyClockTimer();
}

void GobanCommands::spectateChanged(bool on) {
    // Only turning spectating on changes the clocks; turning it off does nothing here.
    if (on) {
        clockSpectateOn(m_clock);
        applyClockTimer();
    }
}

void GobanCommands::moveMade() {
    // A game counts as live for the clock when the link's mode or either toolbar mode is on.
    clockAfterMove(m_clock, m_linkedMode || realTimeModeOn() || correspondenceModeOn());
    // A move starts the second of the side now to move afresh.
    if (m_clock.ticking()) {
        m_clockTimer.start(m_clock.intervalMs);
    }
}

}  // namespace kestrow
