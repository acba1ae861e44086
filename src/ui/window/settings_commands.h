// The main window's "設定(&I)": the settings dialog, and its values applied to the settings, the
// game, the players, the history items and the board.
#pragma once

#include <QObject>
#include <memory>

#include "ui/dialogs/settings_dialog.h"

namespace kestrow {

class TGoban;

class SettingsCommands : public QObject, private SettingsApplyHost {
    Q_OBJECT
  public:
    // Connects the command to the window's menu; made and owned by the window.
    explicit SettingsCommands(TGoban& window);
    ~SettingsCommands() override;

    // The dialog, made when first asked for rather than at start-up.
    TIniFileAccess& settingsDialog();

    void showSettingsDialog();

  private:
    void historyChanged() override;
    void showPlayerNames(const std::string& black, const std::string& white) override;
    void addPlayer(const std::string& name, const std::string& id) override;
    void setRecordModified() override;

    TGoban& m_window;
    std::unique_ptr<TIniFileAccess> m_dialog;
};

}  // namespace kestrow
