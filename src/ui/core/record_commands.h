// The record file commands of the main window: open, save, save as, the history items, dropped
// files and going back to the saved state, with their questions, folders and the record's path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "records/history.h"
#include "records/record_load.h"
#include "records/record_text.h"

namespace kestrow {

enum class Answer { Yes, No, Cancel };

struct SaveChoice {
    std::string path;
    int type = kSaveTypeIg1;
};

inline constexpr const char* kUnsavedQuestion = "棋譜が変更されています。\r\n保存しますか？";
inline constexpr const char* kOverwriteQuestion =
    "同名のファイルがあります。\r\n上書き保存しますか？";
inline constexpr const char* kIg1StartingPositionQuestion =
    "この棋譜の初期配置（置石の位置や白番から打つこと）はIG1形式では保存できません。\r\n"
    "IG1形式で保存すると、開き直したときに違う棋譜になります（SGF形式をお勧めします）。\r\n"
    "IG1形式で保存しますか？";
// The question before saving a record CP932 cannot hold in UTF-8; %s is the first such character.
inline constexpr const char* kUtf8SaveQuestion =
    "'%s' はShift-JISで表せない文字です。\r\n"
    "UTF-8で保存しますか？（Kestrowでは読み込めます）";
inline constexpr const char* kOpenFilter = "棋譜ﾌｧｲﾙ (*.IG1,*.SGF)|*.IG1;*.SGF";
inline constexpr const char* kSaveFilter = "IG1ﾌｧｲﾙ(*.IG1)|*.IG1|SGFﾌｧｲﾙ(*.SGF)|*.SGF";

// What the commands ask of the window: the record's path, the changed marks, the comment memo, the
// questions and dialogs, and the side panel after a record was read.
class RecordFileHost {
  public:
    virtual ~RecordFileHost() = default;
    // The file the record belongs to; empty while it has none.
    virtual std::string recordPath() const = 0;
    virtual void setRecordPath(const std::string& path) = 0;
    virtual bool recordModified() const = 0;
    virtual void setRecordModified(bool modified) = 0;
    virtual bool commentModified() const = 0;
    virtual void setCommentModified(bool modified) = 0;
    virtual std::vector<std::string> commentLines() const = 0;
    virtual void setCommentLines(const std::vector<std::string>& lines) = 0;

    // A warning with Yes, No and Cancel; a warning with Yes and Cancel (true for Yes).
    virtual Answer askYesNoCancel(const std::string& question) = 0;
    virtual bool askYesCancel(const std::string& question) = 0;
    virtual void showError(const std::string& message) = 0;
    // A notice after a command that worked, such as the moves a record could not play.
    virtual void showNotice(const std::string& /*message*/) {}
    // The file dialogs with filters in the "name|*.a;*.b" form; nullopt when cancelled.
    virtual std::optional<std::string> chooseOpenFile(const std::string& filter,
                                                      const std::string& folder,
                                                      const std::string& fileName) = 0;
    virtual std::optional<SaveChoice> chooseSaveFile(const std::string& filter,
                                                     const std::string& folder,
                                                     const std::string& fileName, int type) = 0;

    // The user's handle and ID, "FirstDir" and the default text board style of the settings.
    virtual std::string myName() const { return {}; }
    virtual std::string myId() const { return {}; }
    virtual std::string firstDir() const { return {}; }
    virtual int defaultTextBoardStyle() const { return 1; }

    // Counting ends, the comment memo is emptied and every computer player stops.
    virtual void endPlayModes() {}
    // The game was replaced by a record: side panel, geometry and board follow it.
    virtual void gameLoaded() {}
    virtual void historyChanged() {}
    // The colour the user plays, none when neither player is theirs.
    virtual void setUserColour(std::optional<Colour> /*user*/) {}
};

class RecordFileCommands {
  public:
    RecordFileCommands(GameState& game, HistoryList& history, RecordFileHost& host);

    // The unsaved-changes question when the record (or, with `withComment`, the comment) is
    // changed: Yes saves first. False when the user cancelled or the save failed.
    bool confirmUnsavedChanges(bool withComment);

    // "開く(&O)".
    void openCommand();
    // Reads a file into the record and, for IG1 and SGF, into the game; true on success.
    bool openRecordFile(const std::string& path);
    // "保存(&S)" and "名前を変えて保存(&A)"; true when the record was written.
    bool saveRecord();
    bool saveRecordAs();
    // A history item of the file menu (0 = most recent).
    void openHistoryItem(int index);
    // Files dropped on the window: only the first is opened.
    void dropFiles(const std::vector<std::string>& paths);
    // "保存時の状態に戻します。": reopens the record's file when it is the latest history
    // entry.
    void revertToSaved();

    // "ClipBoard棋譜を開く(&K)" with its items: the clipboard's text read as a record of the
    // format. Unlike opening a file, the comment is added to, counting and the computer players
    // go on, and the answer table, history, folder, colour buttons and text board style stay.
    // False when the user cancelled or the text could not be read (the error is shown).
    bool importRecordText(const std::optional<std::string>& clipboard, RecordFormat format);
    // The first steps of every clipboard import: the unsaved-changes question, no file for
    // the record, and the clipboard's text (when it holds text) as the record text. False when the
    // user cancelled.
    bool takeClipboardText(const std::optional<std::string>& clipboard);
    // The colour buttons from the players' names and the user's own name and ID.
    void markUserColour();

    RecordText& recordText() { return m_text; }
    const std::string& currentFolder() const { return m_currentFolder; }

  private:
    bool saveRecordTo(const std::string& restorePath);
    // The questions before a save that would not be faithful: IG1 without the record's starting
    // position, or UTF-8 for a record CP932 cannot hold (SGF needs no question). False when the
    // user cancelled; utf8Allowed tells whether UTF-8 was agreed to.
    bool confirmSaveForm(const std::string& path, bool& utf8Allowed);

    GameState& m_game;
    HistoryList& m_history;
    RecordFileHost& m_host;
    RecordText m_text;
    std::string m_currentFolder;
    std::string m_saveDialogFolder;
    std::string m_lastSaveDialogFile;
    int m_lastSaveType = kSaveTypeIg1;
};

// The folder part of a path with its trailing "/" (empty when the path has none).
std::string FolderOf(const std::string& path);

}  // namespace kestrow
