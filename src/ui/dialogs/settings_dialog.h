// The settings dialog TIniFileAccess: the user's settings, the current board's settings, the
// history list and the two options on four tabs, applied in a fixed order on OK.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <optional>

#include "engine/game_state.h"
#include "ui/core/settings.h"

namespace kestrow {

inline const std::vector<std::string> kSendTargets = {"なし", "Forum", "NIFMail", "InetMail",
                                                      "Patio"};
inline const std::vector<std::string> kDefRoItems = {"19", "13", "9",  "3",  "5",  "7", "10",
                                                     "11", "15", "17", "21", "23", "25"};
inline const QString kPictureFilter = QStringLiteral("Picture files|*.bmp;*.jpg");
inline const QString kSoundFilter = QStringLiteral("Wav files|*.wav");
inline const QString kRecordFolderFilter = QStringLiteral("棋譜files|*.*");

// Everything the dialog edits, as plain values.
struct SettingsForm {
    int32_t mainColor = 0, blackColor = 0, whiteColor = 0, charColor = 0;
    std::string bgFile, defRoText, firstDir, stoneWav;
    std::string boardPicture;
    int defaultStyle = 1;  // 1..4
    bool defaultStyleChanged = false;
    int boardStyle = 0;  // 0 none, 1..4
    bool boardStyleChanged = false;
    std::vector<std::string> header, footer;
    HistoryList history;
    std::string blackName, blackId, whiteName, whiteId;
    // Per-board colours as decimal text; empty keeps what the board has.
    std::string boardBackground, boardBlack, boardWhite;
    std::string sendTarget, sendId, sendRoom;
    std::string myName, myId;
    bool opt1 = false, opt2 = false;
};

// What applying the dialog tells the main window, in the order it happens.
class SettingsApplyHost {
  public:
    virtual ~SettingsApplyHost() = default;
    virtual void textBoardStyleChanged(int /*effective*/) {}
    virtual void historyChanged() {}
    virtual void showPlayerNames(const std::string& /*black*/, const std::string& /*white*/) {}
    virtual void addPlayer(const std::string& /*name*/, const std::string& /*id*/) {}
    virtual void setRecordModified() {}
};

SettingsForm settingsFormFrom(const Settings& settings, const GameState& game);

// The field labels of a send target; an empty text hides the field and its label, nullopt keeps
// the label as it is.
struct SendFieldLabels {
    std::optional<std::string> first, second;
};
SendFieldLabels sendFieldLabels(const std::string& target);

// "DefRo" from the list text, kept within 1..25; nullopt with the conversion error's message when
// the text is no number.
std::optional<int> defRoFromText(const std::string& text, std::string* error = nullptr);

// Applies a confirmed dialog in the order the program always has: colours, picture, size,
// folders, sound, the board's picture, styles, header and footer, history, players, the board's
// colours, send target, handle and ID, options, and last the record's changed mark.
void applySettingsForm(const SettingsForm& form, Settings& settings, GameState& game,
                       SettingsApplyHost& host);

class TIniFileAccess : public QDialog {
    Q_OBJECT
  public:
    explicit TIniFileAccess(QWidget* parent = nullptr);

    // Fills the dialog and runs it; on OK `form` holds the edited values. False on Cancel.
    bool execute(SettingsForm& form);
    void fill(const SettingsForm& form);
    // Reads the controls back; false (after telling the user) when "DefRo" is no number.
    bool collect(SettingsForm& form);

    // The platform dialogs, replaceable by tests: a colour from an initial one, a file from a
    // filter ("name|*.a;*.b") and a folder.
    std::function<std::optional<QColor>(const QColor&)> chooseColour;
    std::function<std::optional<QString>(const QString& filter, const QString& folder)> chooseFile;

    QTabWidget* tabs = nullptr;
    // "碁盤の設定"
    QPushButton* mainSwatch = nullptr;
    QPushButton* blackSwatch = nullptr;
    QPushButton* whiteSwatch = nullptr;
    QPushButton* charLabel = nullptr;
    QLineEdit* bgFile = nullptr;
    QPushButton* bgFileButton = nullptr;
    QComboBox* defRo = nullptr;
    QLineEdit* stoneWav = nullptr;
    QPushButton* stoneWavButton = nullptr;
    QLineEdit* firstDir = nullptr;
    QPushButton* firstDirButton = nullptr;
    QComboBox* defaultStyle = nullptr;
    QLineEdit* myName = nullptr;
    QLineEdit* myId = nullptr;
    // "この碁盤"
    QLineEdit* boardPicture = nullptr;
    QPushButton* boardPictureButton = nullptr;
    QPushButton* boardBackgroundSwatch = nullptr;
    QPushButton* boardBlackSwatch = nullptr;
    QPushButton* boardWhiteSwatch = nullptr;
    QLineEdit* blackName = nullptr;
    QLineEdit* blackId = nullptr;
    QLineEdit* whiteName = nullptr;
    QLineEdit* whiteId = nullptr;
    QPlainTextEdit* header = nullptr;
    QPlainTextEdit* footer = nullptr;
    QComboBox* boardStyle = nullptr;
    QComboBox* sendTarget = nullptr;
    QLabel* sendIdLabel = nullptr;
    QLineEdit* sendId = nullptr;
    QLabel* sendRoomLabel = nullptr;
    QLineEdit* sendRoom = nullptr;
    // "履歴ﾌｧｲﾙ"
    QListWidget* history = nullptr;
    // "オプション"
    QListWidget* options = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Removes the selected history entry ("削除").
    void deleteHistoryEntry();
    void sendTargetChanged(const QString& target);

  private:
    void buildBoardTab();
    void addFileRows(QGridLayout& layout, QWidget& page);
    void addDefaultRows(QGridLayout& layout, QWidget& page);
    void connectBoardTab();
    void buildThisBoardTab();
    void addRecordRows(QGridLayout& layout, QWidget& page);
    void addSendRows(QGridLayout& layout, QWidget& page);
    void connectThisBoardTab();
    void pickColour(QPushButton* swatch, std::string* boardValue);
    void pickFile(QLineEdit* box, const QString& filter, bool folderOnly);

    bool m_defaultStyleChanged = false;
    bool m_boardStyleChanged = false;
    std::string m_boardBackground, m_boardBlack, m_boardWhite;
};

// A filter "name|*.a;*.b|name2|*.c" in the form Qt's file dialogs take.
QString qtFileFilter(const QString& filter);

}  // namespace kestrow
