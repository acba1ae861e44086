// Open, save, save as, history items, dropped files and going back to the saved state.
#include "ui/core/record_commands.h"

#include <filesystem>

#include "engine/navigation.h"
#include "engine/players.h"
#include "records/history.h"
#include "records/ig1.h"
#include "records/record_load.h"
#include "records/record_text.h"
#include "text/cp932.h"

namespace kestrow {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

RecordFileCommands::RecordFileCommands(GameState& game, HistoryList& history, RecordFileHost& host)
    : m_game(game), m_history(history), m_host(host) {
    m_currentFolder = StoredText(m_host.firstDir());
}

bool RecordFileCommands::confirmUnsavedChanges(bool withComment) {
    // With withComment false, as in dropFiles and the clipboard import, a changed comment alone
    // never brings up the question; only a changed record does.
    if (!m_host.recordModified() && !(withComment && m_host.commentModified())) {
        return true;
    }
    // Cancel leaves the switch and reaches the final false, as any answer not handled here would.
    switch (m_host.askYesNoCancel(kUnsavedQuestion)) {
        case Answer::Yes:
            // A failed save keeps the record that would have been replaced.
            return saveRecord();
        case Answer::No:
            return true;
        case Answer::Cancel:
            break;
    }
    return false;
}

void RecordFileCommands::openCommand() {
    if (!confirmUnsavedChanges(true)) {
        return;
    }
    // The dialog offers the record's own file, and no name for a record without one.
    const std::optional<std::string> chosen =
        m_host.chooseOpenFile(kOpenFilter, m_currentFolder, m_host.recordPath());
    if (!chosen) {
        return;
    }
    // Play modes end only once a file was chosen, so cancelling the dialog leaves counting and the
    // computer players running.
    m_host.endPlayModes();
    // The folder is remembered before the file is read, so even a file that fails to open sets the
    // folder the next dialog starts in.
    m_currentFolder = StoredText(FolderOf(*chosen));
    openRecordFile(*chosen);
}

bool RecordFileCommands::openRecordFile(const std::string& path) {
    // On failure the host gets back the path read here; none of the later steps run.
    const std::string savedPath = m_host.recordPath();
    // The comment is handed to the loader as a copy and given to the host only for IG1 and SGF, so
    // reading any other file leaves the memo as it was.
    std::vector<std::string> comment = m_host.commentLines();
    const RecordResult result = OpenRecordFile(m_game, m_text, comment, path);
    if (!result.ok()) {
        m_host.setRecordPath(savedPath);
        m_host.showError(result.error);
        return false;
    }
    if (RecordFormatOfPath(path)) {
        m_host.setCommentLines(comment);
        m_host.gameLoaded();
    }
    m_host.setRecordModified(false);
    AddToHistory(m_history, path);
    m_host.historyChanged();
    m_host.setRecordPath(path);
    markUserColour();
    m_currentFolder = StoredText(FolderOf(path));
    // A record that names no text board style (0) takes the host's default, which is 1 unless the
    // host overrides it.
    if (m_game.settings.textBoardStyle == 0) {
        m_game.settings.textBoardStyle = m_host.defaultTextBoardStyle();
    }
    if (!result.notice.empty()) {
        m_host.showNotice(result.notice);
    }
    return true;
}

void RecordFileCommands::markUserColour() {
    m_host.setUserColour(UserColourIn(m_game, m_host.myName(), m_host.myId()));
}

bool RecordFileCommands::takeClipboardText(const std::optional<std::string>& clipboard) {
    if (!confirmUnsavedChanges(false)) {
        return false;
    }
    m_host.setRecordPath({});
    // Without clipboard text the old record text stays, yet the record has already lost its file.
    if (clipboard) {
        m_text = SplitLines(*clipboard);
    }
    return true;
}

bool RecordFileCommands::importRecordText(const std::optional<std::string>& clipboard,
                                          RecordFormat format) {
    if (!takeClipboardText(clipboard)) {
        return false;
    }
    std::vector<std::string> comment = m_host.commentLines();
    const RecordResult result = LoadRecordText(m_game, m_text, format, comment);
    if (result.ok()) {
        m_host.setCommentLines(comment);
        m_host.gameLoaded();
    } else {
        m_host.showError(result.error);
    }
    // The record counts as unchanged even when reading failed, and a notice is shown on both
    // outcomes.
    m_host.setRecordModified(false);
    if (!result.notice.empty()) {
        m_host.showNotice(result.notice);
    }
    return result.ok();
}

bool RecordFileCommands::saveRecord() {
    if (m_host.recordPath().empty()) {
        return saveRecordAs();
    }
    return saveRecordTo(m_host.recordPath());
}

// restorePath is the path to put back on cancel or failure: saveRecord passes the current path, so
// nothing changes, and saveRecordAs passes the path from before its dialog, which undoes its
// setRecordPath.
bool RecordFileCommands::saveRecordTo(const std::string& restorePath) {
    const std::string path = m_host.recordPath();
    bool utf8Allowed = false;
    if (!confirmSaveForm(path, utf8Allowed)) {
        m_host.setRecordPath(restorePath);
        return false;
    }
    // The game is trimmed here, before writing, so the trim stays even when the write then fails.
    TruncateAfterCurrent(m_game);
    if (const RecordResult result =
            SaveRecordFile(m_game, m_host.commentLines(), path, m_text, utf8Allowed);
        !result.ok()) {
        m_host.setRecordPath(restorePath);
        // A failed write marks the record changed, so the unsaved-changes question comes again
        // later.
        m_host.setRecordModified(true);
        m_host.showError(result.error);
        return false;
    }
    m_host.setRecordModified(false);
    m_host.setCommentModified(false);
    // Only saveRecordAs sets this file, so once a Save As dialog was confirmed, every later
    // successful save moves the current folder to that dialog's folder.
    if (!m_lastSaveDialogFile.empty()) {
        m_currentFolder = StoredText(FolderOf(m_lastSaveDialogFile));
    }
    AddToHistory(m_history, path);
    m_host.historyChanged();
    return true;
}

bool RecordFileCommands::confirmSaveForm(const std::string& path, bool& utf8Allowed) {
    const std::optional<RecordFormat> format = RecordFormatOfPath(path);
    if (format == RecordFormat::Ig1 && !Ig1HoldsStartingPosition(m_game) &&
        !m_host.askYesCancel(kIg1StartingPositionQuestion)) {
        return false;
    }
    // SGF says its set in CA[] and is saved in UTF-8 without asking.
    const RecordFileForm form = RecordFileFormOf(m_game, m_host.commentLines(), format, m_text);
    if (form.utf8 && format != RecordFormat::Sgf) {
        std::string question = kUtf8SaveQuestion;
        // The constant holds one "%s", replaced by the first character CP932 cannot hold; for SGF
        // utf8Allowed stays false and no question is asked.
        question.replace(question.find("%s"), 2, form.unencodable);
        if (!m_host.askYesCancel(question)) {
            return false;
        }
        utf8Allowed = true;
    }
    return true;
}

bool RecordFileCommands::saveRecordAs() {
    // The first Save As starts in FirstDir; later ones start in the folder of the last file
    // chosen.
    if (m_saveDialogFolder.empty()) {
        m_saveDialogFolder = m_host.firstDir();
    }
    const std::string recordPath = m_host.recordPath();
    const std::string offered =
        !recordPath.empty()
            ? recordPath
            : SaveAsOfferedName(m_saveDialogFolder, m_game.blackName, m_game.whiteName);
    const int type = SaveTypeOfTitle(recordPath, m_lastSaveType);
    const std::optional<SaveChoice> chosen =
        m_host.chooseSaveFile(kSaveFilter, m_saveDialogFolder, offered, type);
    if (!chosen) {
        return false;
    }
    // The type and file are remembered even if the overwrite question is then cancelled.
    m_lastSaveType = chosen->type;
    m_lastSaveDialogFile = chosen->path;
    if (const std::string folder = FolderOf(chosen->path); !folder.empty()) {
        m_saveDialogFolder = folder;
    }
    const std::string name = WithSaveTypeExtension(chosen->path, chosen->type);
    std::error_code error;
    // The check uses the name with the type's extension, the one actually written; with the
    // error_code overload a failed check returns false instead of throwing, so no question is
    // asked.
    if (std::filesystem::exists(name, error) && !m_host.askYesCancel(kOverwriteQuestion)) {
        // The record keeps the name it had: a later plain save must not overwrite the file
        // the user refused to replace.
        return false;
    }
    // saveRecordTo reads the path from the host, so it must be set first; the old path goes in as
    // the one to restore.
    m_host.setRecordPath(name);
    return saveRecordTo(recordPath);
}

void RecordFileCommands::openHistoryItem(int index) {
    if (index < 0 || index >= kHistorySize || m_history[index].empty()) {
        return;
    }
    // The path is copied before the question because a Yes saves, and the save's AddToHistory can
    // reorder the list.
    const std::string path = m_history[index];
    if (!confirmUnsavedChanges(true)) {
        return;
    }
    m_host.endPlayModes();
    openRecordFile(path);
}

void RecordFileCommands::dropFiles(const std::vector<std::string>& paths) {
    // Unlike opening from the menu, dropping files asks only about the record and does not end the
    // play modes.
    if (paths.empty() || !confirmUnsavedChanges(false)) {
        return;
    }
    openRecordFile(paths.front());
}

void RecordFileCommands::revertToSaved() {
    // Only a record whose path is history entry 0 can go back; its changes are dropped without the
    // unsaved-changes question.
    if (m_history[0].empty() || m_host.recordPath() != m_history[0]) {
        return;
    }
    m_host.setRecordModified(false);
    // The comment comes back from the file, not on top of itself.
    m_host.setCommentLines({});
    m_host.setCommentModified(false);
    openRecordFile(m_history[0]);
}

}  // namespace kestrow
