// The file, new-game, settings, replay and clock commands attached to the main window: menu items
// and buttons, the history items, the dialogs and message boxes, and the replay and clock timers.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "ui/core/clocks.h"
#include "ui/core/new_game.h"
#include "ui/core/record_commands.h"
#include "ui/dialogs/settings_dialog.h"

namespace kestrow {

class TGoban;
class TShinkiForm;

// The platform's file dialogs and the three-way question the file commands ask; tests put in their
// own. Filters are in "name|*.a;*.b" form.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> chooseOpenFile(const QString& filter, const QString& folder,
                                                  const QString& fileName) = 0;
    virtual std::optional<SaveChoice> chooseSaveFile(const QString& filter, const QString& folder,
                                                     const QString& fileName, int type) = 0;
    virtual Answer askYesNoCancel(const QString& question) = 0;
};

class GobanCommands : public QObject,
                      private RecordFileHost,
                      private NewGameHost,
                      private SettingsApplyHost {
    Q_OBJECT
  public:
    // Connects the commands to the window's menus and toolbar; made and owned by the window.
    explicit GobanCommands(TGoban& window);
    ~GobanCommands() override;

    RecordFileCommands& files() { return m_files; }
    TShinkiForm& newGameDialog() { return *m_newGameDialog; }
    TIniFileAccess& settingsDialog() { return *m_settingsDialog; }
    QTimer& replayTimer() { return m_replayTimer; }
    QTimer& clockTimer() { return m_clockTimer; }

    // The commands.
    void newGame();
    void showSettingsDialog();
    void toggleAutoReplay();
    void startPauseReplay();
    void replayTick();
    void clockTick();
    // The link's modes tell the clocks when games start and end.
    void linkedModeChanged(bool on);
    void spectateChanged(bool on);
    void moveMade();
    // One player's clock, as the partner's message gives it.
    void setClock(Colour colour, long long seconds);
    // Dropped files: the first is opened after the question about a changed record.
    void dropFiles(const QStringList& paths);
    // Opens a record named from outside (command line, saved-state button): a changed record is
    // asked about first. True when it opened.
    bool openNamedRecord(const QString& path);

    // The dialogs the file commands use (the platform's until replaced).
    void setFileDialogs(std::unique_ptr<FileDialogs> dialogs);

  private:
    // RecordFileHost
    std::string title() const override;
    void setTitle(const std::string& title) override;
    bool recordModified() const override;
    void setRecordModified(bool modified) override;
    bool commentModified() const override;
    void setCommentModified(bool modified) override;
    std::vector<std::string> commentLines() const override;
    void setCommentLines(const std::vector<std::string>& lines) override;
    Answer askYesNoCancel(const std::string& question) override;
    bool askYesCancel(const std::string& question) override;
    void showError(const std::string& message) override;
    void showNotice(const std::string& message) override;
    std::optional<std::string> chooseOpenFile(const std::string& filter, const std::string& folder,
                                              const std::string& fileName) override;
    std::optional<SaveChoice> chooseSaveFile(const std::string& filter, const std::string& folder,
                                             const std::string& fileName, int type) override;
    std::string myName() const override;
    std::string myId() const override;
    std::string firstDir() const override;
    int defaultTextBoardStyle() const override;
    void endPlayModes() override;
    void gameLoaded() override;
    void historyChanged() override;
    void setColourButtons(bool blackDown, bool whiteDown) override;

    // NewGameHost
    bool rtButtonOn() const override;
    bool realTimeModeOn() const override;
    bool correspondenceModeOn() const override;
    void sendToLink(const std::string& item, const std::string& text) override;
    bool resolveUnsavedChanges() override;
    bool runNewGameDialog(NewGameForm& form) override;
    void showPlayerNames(const std::string& black, const std::string& white) override;
    void setClocks(long long seconds) override;
    void setPanelTexts(const std::string& size, const std::string& handicap,
                       const std::string& komi) override;
    void layoutBoard() override;
    void setUntitledCaption() override;
    void boardStonesChanged() override;
    void setRealTimeMode(bool on) override;
    void setCorrespondenceMode(bool on) override;
    void arrangePlayers() override;
    void clearRecordModified() override;

    // SettingsApplyHost
    void addPlayer(const std::string& name, const std::string& id) override;
    void setRecordModified() override;

    void connectCommands();
    void showReplayButton();
    void applyClockTimer();
    void showClocks();

    TGoban& m_window;
    GameState& m_game;
    std::unique_ptr<FileDialogs> m_dialogs;
    RecordFileCommands m_files;
    NewGameForm m_newGameForm;
    std::unique_ptr<TShinkiForm> m_newGameDialog;
    std::unique_ptr<TIniFileAccess> m_settingsDialog;
    ReplayState m_replay;
    ClockTimerState m_clock;
    GameClocks m_clocks;
    bool m_linkedMode = false;  // a real-time or correspondence game of the link is on
    QTimer m_replayTimer;
    QTimer m_clockTimer;
};

}  // namespace kestrow
