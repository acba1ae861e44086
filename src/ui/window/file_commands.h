// The main window's record file commands: open, save, save as, the history items, dropped files
// and records named from outside, answered by the side panel, message boxes and file dialogs.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "ui/core/record_commands.h"

namespace kestrow {

class TGoban;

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

class FileCommands : public QObject, private RecordFileHost {
    Q_OBJECT
  public:
    // Connects the commands to the window's menus and toolbar; made and owned by the window.
    explicit FileCommands(TGoban& window);
    ~FileCommands() override;

    RecordFileCommands& files() { return m_files; }

    // Dropped files: the first is opened after the question about a changed record.
    void dropFiles(const QStringList& paths);
    // Opens a record named from outside (command line, saved-state button): a changed record is
    // asked about first. True when it opened.
    bool openNamedRecord(const QString& path);
    // The history items of the file menu as the settings hold them.
    void showHistory();

    // The dialogs the file commands use (the platform's until replaced).
    void setFileDialogs(std::unique_ptr<FileDialogs> dialogs);

  private:
    std::string recordPath() const override;
    void setRecordPath(const std::string& path) override;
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
    void historyChanged() override { showHistory(); }
    void setUserColour(std::optional<Colour> user) override;

    void connectCommands();

    TGoban& m_window;
    std::unique_ptr<FileDialogs> m_dialogs;
    RecordFileCommands m_files;
};

}  // namespace kestrow
