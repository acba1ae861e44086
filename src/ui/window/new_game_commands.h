// The main window's "新規対局(&N)": the new-game dialog and the fresh game it sets up, answered by
// the side panel, the board, the communication toolbar and the file commands.
#pragma once

#include <QObject>
#include <memory>

#include "ui/core/new_game.h"

namespace kestrow {

class TGoban;
class TShinkiForm;

class NewGameCommands : public QObject, private NewGameHost {
    Q_OBJECT
  public:
    // Connects the command to the window's menu and toolbar; made and owned by the window.
    explicit NewGameCommands(TGoban& window);
    ~NewGameCommands() override;

    // The dialog, made when first asked for rather than at start-up.
    TShinkiForm& newGameDialog();

    void newGame();

  private:
    bool rtButtonOn() const override;
    bool realTimeModeOn() const override;
    bool correspondenceModeOn() const override;
    void sendToLink(const std::string& item, const std::string& text) override;
    bool resolveUnsavedChanges() override;
    bool runNewGameDialog(NewGameForm& form) override;
    void showPlayerNames(const std::string& black, const std::string& white) override;
    void setUserColour(std::optional<Colour> user) override;
    void setClocks(long long seconds) override;
    void layoutBoard() override;
    void setUntitledCaption() override;
    void boardStonesChanged() override;
    void setRealTimeMode(bool on) override;
    void setCorrespondenceMode(bool on) override;
    void arrangePlayers() override;
    void clearRecordModified() override;
    void showError(const std::string& message) override;

    TGoban& m_window;
    NewGameForm m_form;
    std::unique_ptr<TShinkiForm> m_dialog;
};

}  // namespace kestrow
