// The memo editor window TMemoComp ("Memo帳"): one plain text opened on the clipboard by the text
// board and report commands, edited with box commands and re-flows, saved as a text file and
// queued for sending; created once and reused, with its own settings file "MemoComp.Ini".
#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <filesystem>
#include <functional>
#include <optional>

#include "memo/memo_settings.h"
#include "memo/window/memo_menus.h"
#include "memo/window/memo_panels.h"
#include "memo/window/memo_text_area.h"
#include "textboard/memo_request.h"

namespace kestrow {

// The caption of the window before a document is named.
inline constexpr const char* kMemoWindowCaption = "Memo帳";
// The help topic of the editor.
constexpr int kMemoHelpTopic = 102;

class TMemoComp : public QMainWindow {
    Q_OBJECT
  public:
    // Reads "MemoComp.Ini" of the user folder, where the window also writes it and "Send.Dat".
    explicit TMemoComp(std::filesystem::path userFolder, QWidget* parent = nullptr);
    ~TMemoComp() override;

    // Refills the window from the clipboard and the request and shows it: modally (the rest of
    // the program waits for it) for the main window's caller tag "ケストロウ".
    void OpenMemoEditor(const MemoEditorRequest& request);

    // "送信(&S)": saves the text under a name the user confirms, appends its record to
    // "Send.Dat" and closes the window; a cancelled save or a failed queue write sends nothing.
    void SendMessage();

    // The file commands (opening asks about unsaved text first); save and saveAs are true when
    // the file was really written.
    void openFile();
    bool save();
    bool saveAs();

    // The box commands by variant (0, 1, 2, 5; cut only 0 and 1) and the re-flows.
    void boxCopy(int variant);
    void boxCut(int variant);
    void boxPaste(bool quoted);
    void reflow(bool besideBoard);

    bool saved() const { return m_saved; }
    const MemoSettings& memoSettings() const { return m_settings; }
    const std::string& callerTag() const { return m_callerTag; }
    MemoTextArea* textArea() const { return m_text; }
    SendPanel* sendPanel() const { return m_send; }
    LineWidthPanel* lineWidthPanel() const { return m_lineWidth; }
    QLabel* caretLabel() const { return m_caret; }
    const MemoMenus& menus() const { return m_menus; }

    // The platform's dialogs and boxes, replaceable by tests.
    std::function<std::optional<QString>(const QString& folder)> openFileDialog;
    std::function<std::optional<QString>(const QString& folder, const QString& name)>
        saveFileDialog;
    std::function<QMessageBox::StandardButton(const QString& text,
                                              QMessageBox::StandardButtons buttons)>
        question;
    std::function<void(const QString& text)> showError;
    std::function<void(const QString& text)> showInformation;
    std::function<std::optional<QFont>(const QFont& font)> fontDialog;
    std::function<std::optional<QColor>(const QColor& colour)> colourDialog;
    std::function<QDate()> today;
    // Opens the help page at a topic; set by the program.
    std::function<void(int topic)> showHelp;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildWindow();
    void connectCommands();
    void installPlatformDialogs();
    void applyLook();
    void updateCaretStatus();
    // The unsaved-changes question before the text is closed or replaced: false when the user
    // cancelled or the save did not happen.
    bool confirmUnsavedText();
    bool writeTo(const QString& path);
    void writeSettings();
    std::string folderOf(const QString& path) const;

    std::filesystem::path m_userFolder;
    MemoSettings m_settings;
    MemoSettings m_startSettings;  // the bounds read at start-up
    std::string m_callerTag;
    bool m_saved = false;

    SendPanel* m_send = nullptr;
    LineWidthPanel* m_lineWidth = nullptr;
    NamingPanel* m_naming = nullptr;
    MemoTextArea* m_text = nullptr;
    QLabel* m_caret = nullptr;
    MemoMenus m_menus;
};

}  // namespace kestrow
