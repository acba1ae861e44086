// FileCommands: the record file commands, answered by the main window's side panel, menus,
// message boxes and file dialogs.
#include "ui/window/file_commands.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "engine/players.h"
#include "ui/board/qt_convert.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/window/main_window.h"
#include "ui/window/side_panel.h"

namespace kestrow {
namespace {

// The file dialogs and the message box of the platform.
class PlatformFileDialogs : public FileDialogs {
  public:
    // The parent is held by reference, so it must outlive these dialogs; FileCommands passes its
    // own window.
    explicit PlatformFileDialogs(QWidget& parent) : m_parent(parent) {}

    std::optional<QString> chooseOpenFile(const QString& filter, const QString& folder,
                                          const QString& fileName) override {
        // A relative name is joined to the folder by plain concatenation, so the folder must
        // already end with a separator.
        const QString start = QFileInfo(fileName).isAbsolute() ? fileName : folder + fileName;
        const QString file =
            QFileDialog::getOpenFileName(&m_parent, QString(), start, qtFileFilter(filter));
        // A cancelled dialog returns an empty string, which is turned into nullopt.
        return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    }

    // `type` is the 1-based position of the filter to preselect, and the returned type uses the
    // same numbering. A filter the list does not contain gives indexOf -1, so the returned type is
    // 0.
    std::optional<SaveChoice> chooseSaveFile(const QString& filter, const QString& folder,
                                             const QString& fileName, int type) override {
        QFileDialog dialog(&m_parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDirectory(folder);
        // For "A|*.a|B|*.b", qtFileFilter gives two Qt filters joined by ";;". Type 2 then
        // preselects B, and an out-of-range type selects an empty filter.
        const QStringList filters = qtFileFilter(filter).split(QStringLiteral(";;"));
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(type - 1));
        dialog.selectFile(fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return SaveChoice{s(dialog.selectedFiles().front()),
                          static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
    }

    Answer askYesNoCancel(const QString& question) override {
        const auto answer = QMessageBox::warning(
            &m_parent, QApplication::applicationName(), lineBreaks(question),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        // Yes is the default button; No maps to No, and any other result, including closing the
        // box, counts as Cancel.
        return answer == QMessageBox::Yes  ? Answer::Yes
               : answer == QMessageBox::No ? Answer::No
                                           : Answer::Cancel;
    }

  private:
    QWidget& m_parent;
};

}  // namespace

// Parenting to the window ties this object's lifetime to it. The file logic works on the window's
// game and settings history and calls back into this object for every dialog, path and flag. The
// history menu is filled once at the start; later changes need another showHistory call.
FileCommands::FileCommands(TGoban& window)
    : QObject(&window),
      m_window(window),
      m_dialogs(std::make_unique<PlatformFileDialogs>(window)),
      m_files(window.game(), window.settings().history, *this) {
    connectCommands();
    showHistory();
}

FileCommands::~FileCommands() = default;

void FileCommands::connectCommands() {
    const MainMenus& menus = m_window.menus();
    const ToolBars& bars = m_window.toolBars();
    // Open and Save are wired to both a menu item and a toolbar button, Save As to the menu only.
    m_window.provideCommand(
        menus.open, [this] { m_files.openCommand(); }, bars.open);
    m_window.provideCommand(
        menus.save, [this] { m_files.saveRecord(); }, bars.save);
    m_window.provideCommand(menus.saveAs, [this] { m_files.saveRecordAs(); });
    // Each history action captures its own index, so item i always opens slot i of the list.
    for (int i = 0; i < kHistorySize; ++i) {
        connect(menus.history[i], &QAction::triggered, this,
                [this, i] { m_files.openHistoryItem(i); });
    }
}

// Every later file dialog and Yes/No/Cancel question goes through the new object. Yes/Cancel
// questions and messages still go through the window.
void FileCommands::setFileDialogs(std::unique_ptr<FileDialogs> dialogs) {
    m_dialogs = std::move(dialogs);
}

// The file is opened only if the user does not cancel the unsaved-changes question, because &&
// short-circuits.
bool FileCommands::openNamedRecord(const QString& path) {
    return m_files.confirmUnsavedChanges(false) && m_files.openRecordFile(s(path));
}

void FileCommands::dropFiles(const QStringList& paths) {
    std::vector<std::string> files;
    for (const QString& path : paths) {
        files.push_back(s(path));
    }
    m_files.dropFiles(files);
}

void FileCommands::showHistory() {
    const MainMenus& menus = m_window.menus();
    const HistoryList& history = m_window.settings().history;
    // Empty history slots are hidden, so the menu shows only filled entries at their fixed
    // positions.
    for (int i = 0; i < kHistorySize; ++i) {
        menus.history[i]->setText(q(history[i]));
        menus.history[i]->setVisible(!history[i].empty());
    }
}

std::string FileCommands::recordPath() const {
    return m_window.document().recordPath();
}

void FileCommands::setRecordPath(const std::string& path) {
    m_window.document().setRecordPath(path);
}

bool FileCommands::recordModified() const {
    return m_window.recordModified();
}

void FileCommands::setRecordModified(bool modified) {
    m_window.setRecordModified(modified);
}

bool FileCommands::commentModified() const {
    return m_window.sidePanel()->notes()->commentModified();
}

void FileCommands::setCommentModified(bool modified) {
    m_window.sidePanel()->notes()->setCommentModified(modified);
}

// An empty comment gives no lines rather than one empty line; otherwise the text is split on '\n'.
std::vector<std::string> FileCommands::commentLines() const {
    const QString text = m_window.sidePanel()->notes()->comment->toPlainText();
    std::vector<std::string> lines;
    if (text.isEmpty()) {
        return lines;
    }
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        lines.push_back(s(line));
    }
    return lines;
}

// Filling the comment is treated as a load, not an edit. Signals from the document are blocked so
// change handlers do not react, and the document's modified flag is put back as it was before.
void FileCommands::setCommentLines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) {
        list << q(line);
    }
    QPlainTextEdit* comment = m_window.sidePanel()->notes()->comment;
    const bool modified = comment->document()->isModified();
    const QSignalBlocker quiet(comment->document());
    comment->setPlainText(list.join(QLatin1Char('\n')));
    comment->document()->setModified(modified);
}

Answer FileCommands::askYesNoCancel(const std::string& question) {
    return m_dialogs->askYesNoCancel(q(question));
}

bool FileCommands::askYesCancel(const std::string& question) {
    return m_window.askYesCancel(q(question));
}

void FileCommands::showError(const std::string& message) {
    m_window.showError(q(message));
}

void FileCommands::showNotice(const std::string& message) {
    m_window.showInformation(q(message));
}

std::optional<std::string> FileCommands::chooseOpenFile(const std::string& filter,
                                                        const std::string& folder,
                                                        const std::string& fileName) {
    const std::optional<QString> file =
        m_dialogs->chooseOpenFile(q(filter), q(folder), q(fileName));
    return file ? std::optional<std::string>(s(*file)) : std::nullopt;
}

std::optional<SaveChoice> FileCommands::chooseSaveFile(const std::string& filter,
                                                       const std::string& folder,
                                                       const std::string& fileName, int type) {
    return m_dialogs->chooseSaveFile(q(filter), q(folder), q(fileName), type);
}

std::string FileCommands::myName() const {
    return m_window.settings().myName;
}

std::string FileCommands::myId() const {
    return m_window.settings().myId;
}

std::string FileCommands::firstDir() const {
    return m_window.settings().firstDir;
}

int FileCommands::defaultTextBoardStyle() const {
    return m_window.settings().textBoardStyle;
}

// Play modes end for both sides, and the comment's modified flag is cleared.
void FileCommands::endPlayModes() {
    ClearPlayModes(m_window.game(), Side::Both);
    setCommentModified(false);
}

// Both players' names and IDs are added to the player panel before the window refreshes from the
// loaded game.
void FileCommands::gameLoaded() {
    const GameState& game = m_window.game();
    PlayerPanel& players = m_window.players();
    AddPlayerName(players, game.blackName, game.blackId);
    AddPlayerName(players, game.whiteName, game.whiteId);
    m_window.refreshFromGame();
}

void FileCommands::setUserColour(std::optional<Colour> user) {
    m_window.setUserColour(user);
}

}  // namespace kestrow
