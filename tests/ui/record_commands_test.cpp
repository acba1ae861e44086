// The record file commands over a host that answers their questions and dialogs from the test.
#include "ui/core/record_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

#include "engine/navigation.h"
#include "engine/session.h"
#include "records/history.h"
#include "test_support.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

namespace fs = std::filesystem;

// The record of a new game belongs to no file.
const std::string kNoFile;

// Stands in for the window. Every question, error, notice and dialog request is appended to a
// vector that the tests inspect, and every answer comes from a field or queue the test fills
// beforehand.
class ScriptedHost : public RecordFileHost {
  public:
    std::string recordPath() const override { return m_path; }
    void setRecordPath(const std::string& path) override { m_path = path; }
    bool recordModified() const override { return modified; }
    void setRecordModified(bool value) override { modified = value; }
    bool commentModified() const override { return commentChanged; }
    void setCommentModified(bool value) override { commentChanged = value; }
    std::vector<std::string> commentLines() const override { return comment; }
    void setCommentLines(const std::vector<std::string>& lines) override { comment = lines; }
    // Every Yes/No/Cancel question gets the same nextAnswer. The text goes into questions, the
    // vector askYesCancel also fills, so one vector shows the order of all questions asked.
    Answer askYesNoCancel(const std::string& question) override {
        questions.push_back(question);
        return nextAnswer;
    }
    // overwrite answers every Yes/Cancel question, with false standing for Cancel. In the tests
    // below that covers the overwrite, IG1 starting-position and UTF-8 questions.
    bool askYesCancel(const std::string& question) override {
        questions.push_back(question);
        return overwrite;
    }
    void showError(const std::string& message) override { errors.push_back(message); }
    void showNotice(const std::string& message) override { notices.push_back(message); }
    // The request is joined with '|' into one string so a test can compare the whole request at
    // once. Answers leave the queue first in, first out, and an empty queue acts as a cancelled
    // dialog.
    std::optional<std::string> chooseOpenFile(const std::string& filter, const std::string& folder,
                                              const std::string& fileName) override {
        dialogs.push_back("open|" + filter + "|" + folder + "|" + fileName);
        if (openAnswers.empty()) {
            return std::nullopt;
        }
        const std::string answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }
    // The file type is appended as the last field, so the tests read the preselected type from the
    // final character: '1' for IG1 and '2' for SGF.
    std::optional<SaveChoice> chooseSaveFile(const std::string& filter, const std::string& folder,
                                             const std::string& fileName, int type) override {
        dialogs.push_back("save|" + filter + "|" + folder + "|" + fileName + "|" +
                          std::to_string(type));
        if (saveAnswers.empty()) {
            return std::nullopt;
        }
        const SaveChoice answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    std::string myName() const override { return "me"; }
    std::string myId() const override { return "ME01"; }
    std::string firstDir() const override { return firstFolder; }
    // Counting the calls and clearing the comment lets tests tell whether play modes were ended. A
    // comment that survives, as in the drop test, shows they were not.
    void endPlayModes() override {
        ++playModesEnded;
        comment.clear();
        commentChanged = false;
    }
    void gameLoaded() override { ++loads; }
    void setUserColour(std::optional<Colour> colour) override { user = colour; }

    // A new game starts untitled.
    std::string m_path = kNoFile;
    bool modified = false, commentChanged = false, overwrite = true;
    std::optional<Colour> user;
    // Stays No until a test sets Cancel or Yes.
    Answer nextAnswer = Answer::No;
    std::vector<std::string> comment, questions, errors, dialogs, notices;
    std::deque<std::string> openAnswers;
    std::deque<SaveChoice> saveAnswers;
    std::string firstFolder;
    int playModesEnded = 0, loads = 0;
};

// Answers the truncation question.
class TruncationAnswer : public GameEvents {
  public:
    // Records each truncation question and returns the preset answer. false keeps the moves after
    // the current one.
    bool askYesNo(const std::string& question) override {
        asked.push_back(question);
        return answer;
    }
    bool answer = false;
    std::vector<std::string> asked;
};

// Scratch folders go under this build's KESTROW_HOME, so that test runs of other build trees on
// the same machine never share them.
fs::path scratchRoot() {
    // When KESTROW_HOME is unset, the system temporary folder is used.
    const char* home = std::getenv("KESTROW_HOME");
    return home ? fs::path(home) : fs::temp_directory_path();
}

class RecordCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is named after the running test, so each test gets its own. remove_all first
        // clears whatever an aborted earlier run left there.
        m_dir = scratchRoot() /
                ("kestrow_records_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // Dialogs for an untitled record open in firstDir, which is why the expected dialog
        // strings contain folder().
        m_host.firstFolder = folder();
        m_game.events = &m_events;
        // m_commands is an optional so it can be built only here, after the folder, the host and
        // the game's events are set. It is given m_game, m_history and m_host, all declared before
        // it.
        m_commands.emplace(m_game, m_history, m_host);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The trailing '/' matches the form the commands report, as currentFolder() is compared with
    // folder() in the open test.
    std::string folder() const { return m_dir.string() + "/"; }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    void write(const std::string& name, const std::string& utf8) {
        // Writes the text as CP932 bytes in binary mode, so line ends stay exactly as written
        // ("\n" stays "\n").
        std::ofstream(m_dir / name, std::ios::binary) << Utf8ToCp932(utf8).bytes;
    }
    std::string read(const std::string& name) const {
        // Reads the raw bytes and decodes them leniently back to UTF-8 so they can be compared
        // with UTF-8 literals.
        return Cp932ToUtf8Lenient(test::ReadFileBytes(m_dir / name));
    }
    // Each move is made at the current move as the local user. An unplayable move makes
    // ASSERT_TRUE leave this helper at once, and the test is marked failed.
    void play(std::initializer_list<Point> points) {
        for (const Point p : points) {
            ASSERT_TRUE(MakeMove(m_game, p, m_game.currentMove, MoveSource::LocalUser).played());
        }
        // Marks the record as changed, as it would be after moves are played, so the unsaved and
        // truncation paths are reached.
        m_host.modified = true;
    }
    // Queues an IG1 answer for the save dialog and then saves, so the record gets that file as its
    // title.
    void saveNewRecord(const std::string& name) {
        m_host.saveAnswers.push_back({path(name), kSaveTypeIg1});
        ASSERT_TRUE(m_commands->saveRecordAs());
    }

    fs::path m_dir;
    GameState m_game;
    TruncationAnswer m_events;
    HistoryList m_history{};
    ScriptedHost m_host;
    std::optional<RecordFileCommands> m_commands;
};

// Players "A" and "B" give the base name "A vs B" with a two-digit number. 01 is offered first,
// and once "A vs B01.IG1" exists the next offer is 02.
TEST_F(RecordCommandsTest, SaveAsOffersNumberedNamesInTheRecordFolder) {
    m_game.blackName = "A";
    m_game.whiteName = "B";
    m_host.saveAnswers.push_back({path("A vs B01.IG1"), kSaveTypeIg1});
    ASSERT_TRUE(m_commands->saveRecord());
    EXPECT_EQ(m_host.dialogs.back(),
              "save|IG1ﾌｧｲﾙ(*.IG1)|*.IG1|SGFﾌｧｲﾙ(*.SGF)|*.SGF|" + folder() + "|A vs B01.IG1|1");
    EXPECT_TRUE(fs::exists(m_dir / "A vs B01.IG1"));
    EXPECT_EQ(m_host.recordPath(), path("A vs B01.IG1"));

    // Back to untitled, so save as offers a fresh name. No answer is queued, so the dialog is
    // cancelled, the call returns false and the title stays empty.
    m_host.setRecordPath(kNoFile);
    EXPECT_FALSE(m_commands->saveRecordAs());  // the dialog is cancelled
    EXPECT_EQ(m_host.dialogs.back(),
              "save|IG1ﾌｧｲﾙ(*.IG1)|*.IG1|SGFﾌｧｲﾙ(*.SGF)|*.SGF|" + folder() + "|A vs B02.IG1|1");
    EXPECT_EQ(m_host.recordPath(), kNoFile);
}

// With every name from 00 to 99 taken, the plain name without a number is offered.
TEST_F(RecordCommandsTest, SaveAsOffersThePlainNameWhenAllHundredExist) {
    m_game.blackName = "A";
    m_game.whiteName = "B";
    for (int i = 0; i < 100; ++i) {
        // Zero-pads to two digits: i=7 gives "07" and keeps "07"; i=42 gives "042" and keeps the
        // last two, "42".
        const std::string digits = "0" + std::to_string(i);
        write("A vs B" + digits.substr(digits.size() - 2) + ".IG1", "x\n");
    }
    EXPECT_FALSE(m_commands->saveRecordAs());
    EXPECT_NE(m_host.dialogs.back().find("|A vs B.IG1|"), std::string::npos);
}

// The chosen type decides the extension. "game.IG1" with the SGF type is saved as game.SGF, no IG1
// file appears, and the file starts with "(;".
TEST_F(RecordCommandsTest, SaveAsTypeDecidesTheExtension) {
    play({{4, 4}, {16, 16}});
    m_host.saveAnswers.push_back({path("game.IG1"), kSaveTypeSgf});
    ASSERT_TRUE(m_commands->saveRecordAs());
    EXPECT_EQ(m_host.recordPath(), path("game.SGF"));
    EXPECT_FALSE(fs::exists(m_dir / "game.IG1"));
    EXPECT_EQ(read("game.SGF").substr(0, 2), "(;");

    // A name without an extension gets the one belonging to the chosen type.
    m_host.saveAnswers.push_back({path("game"), kSaveTypeIg1});
    ASSERT_TRUE(m_commands->saveRecordAs());
    EXPECT_EQ(m_host.recordPath(), path("game.IG1"));
    EXPECT_TRUE(fs::exists(m_dir / "game.IG1"));
    // The type of the title is preselected next time.
    m_commands->saveRecordAs();
    // With the title game.IG1, the next dialog preselects type 1. No answer is queued, so this
    // call is a cancelled dialog.
    EXPECT_EQ(m_host.dialogs.back().back(), '1');
    m_host.setRecordPath(path("game.SGF"));
    m_commands->saveRecordAs();
    // An .SGF title preselects type 2.
    EXPECT_EQ(m_host.dialogs.back().back(), '2');
}

TEST_F(RecordCommandsTest, OverwriteQuestionYesSavesToTheAskedName) {
    write("old.IG1", "old text\n");
    play({{4, 4}});
    m_host.overwrite = true;
    m_host.saveAnswers.push_back({path("old.IG1"), kSaveTypeIg1});
    ASSERT_TRUE(m_commands->saveRecordAs());
    // The question's line break is "\r\n".
    EXPECT_EQ(m_host.questions.back(), "同名のファイルがあります。\r\n上書き保存しますか？");
    EXPECT_NE(read("old.IG1"), "old text\r\n");
    EXPECT_EQ(m_host.recordPath(), path("old.IG1"));
    // A successful save clears the changed mark.
    EXPECT_FALSE(m_host.modified);
}

TEST_F(RecordCommandsTest, OverwriteQuestionCancelKeepsFileAndTitle) {
    write("old.IG1", "old text\n");
    play({{4, 4}});
    m_host.overwrite = false;
    m_host.saveAnswers.push_back({path("old.IG1"), kSaveTypeIg1});
    EXPECT_FALSE(m_commands->saveRecordAs());
    // Cancel leaves the old file byte for byte, the title untitled and the changed mark set.
    EXPECT_EQ(read("old.IG1"), "old text\n");
    EXPECT_EQ(m_host.recordPath(), kNoFile);
    EXPECT_TRUE(m_host.modified);
}

// Three moves are saved, then the game steps back two to move 1. saveRecord asks once. With No,
// the game and the reopened file both keep all three moves.
TEST_F(RecordCommandsTest, TruncationAnsweredNoKeepsEveryMove) {
    play({{4, 4}, {16, 16}, {4, 16}});
    saveNewRecord("three.IG1");
    StepBack(m_game, 2);
    m_events.answer = false;
    ASSERT_TRUE(m_commands->saveRecord());
    ASSERT_EQ(m_events.asked.size(), 1u);
    EXPECT_EQ(m_events.asked[0], "この手以降の手を切り捨てます。\r\nよろしいですか？");
    EXPECT_EQ(m_game.lastMove, 3);
    // A fresh GameState drops the events pointer, so it is set again before the file is reopened.
    m_game = GameState();
    m_game.events = &m_events;
    ASSERT_TRUE(m_commands->openRecordFile(path("three.IG1")));
    EXPECT_EQ(m_game.lastMove, 3);

    // Yes cuts the record at the current move.
    StepBack(m_game, 2);
    m_events.answer = true;
    ASSERT_TRUE(m_commands->saveRecord());
    ASSERT_TRUE(m_commands->openRecordFile(path("three.IG1")));
    // Yes cuts the record at the current move: after stepping back two from three, the reopened
    // record ends at move 1.
    EXPECT_EQ(m_game.lastMove, 1);
}

// The record is saved with empty player names before the game is given "me", so opening shows the
// record's names replace the current ones. The lower-case extension must still be read as IG1.
TEST_F(RecordCommandsTest, OpenReadsLowerCaseExtensionsAndSetsEverything) {
    play({{4, 4}, {16, 16}});
    saveNewRecord("game.IG1");
    fs::rename(m_dir / "game.IG1", m_dir / "game.ig1");
    m_game = GameState();
    m_game.events = &m_events;
    m_game.blackName = "me";
    m_game.blackId = "ME01";
    m_host.setRecordPath(kNoFile);
    m_host.comment = {"old comment"};
    m_host.openAnswers.push_back(path("game.ig1"));
    m_commands->openCommand();
    // A record without a file offers no file name; one with a file offers its own.
    EXPECT_EQ(m_host.dialogs.back(), "open|棋譜ﾌｧｲﾙ (*.IG1,*.SGF)|*.IG1;*.SGF|" + folder() + "|");
    // The open command ends play modes once before loading.
    EXPECT_EQ(m_host.playModesEnded, 1);
    EXPECT_EQ(m_game.lastMove, 2);
    // answerTable is indexed by move number: move 2 is the second point played, {16,16}.
    EXPECT_EQ(m_game.answerTable[2], (Point{16, 16}));
    EXPECT_EQ(m_host.recordPath(), path("game.ig1"));
    EXPECT_EQ(m_history[0], path("game.ig1"));
    EXPECT_EQ(m_commands->currentFolder(), folder());
    EXPECT_EQ(m_host.loads, 1);
    EXPECT_FALSE(m_host.modified);
    // Opening leaves textBoardStyle at 1.
    EXPECT_EQ(m_game.settings.textBoardStyle, 1);
    // The record names no player, so neither colour button is the user's.
    EXPECT_EQ(m_host.user, std::nullopt);
    // No answer is queued, so this dialog is cancelled, but its request now carries the record's
    // full path as the file name.
    m_commands->openCommand();
    EXPECT_EQ(m_host.dialogs.back(),
              "open|棋譜ﾌｧｲﾙ (*.IG1,*.SGF)|*.IG1;*.SGF|" + folder() + "|" + path("game.ig1"));
}

// White's name and ID equal the host's myName and myId ("me", "ME01"), so reopening marks White as
// the user's colour.
TEST_F(RecordCommandsTest, OpenMarksTheUsersColour) {
    m_game.whiteName = "me";
    m_game.whiteId = "ME01";
    saveNewRecord("mine.IG1");
    m_game = GameState();
    m_game.events = &m_events;
    ASSERT_TRUE(m_commands->openRecordFile(path("mine.IG1")));
    EXPECT_EQ(m_host.user, Colour::White);
}

// With the record changed and the answer Cancel, the open dialog is never shown and the game keeps
// its move.
TEST_F(RecordCommandsTest, UnsavedQuestionGuardsOpen) {
    write("a.IG1", "");
    play({{4, 4}});
    m_host.openAnswers.push_back(path("a.IG1"));
    m_host.nextAnswer = Answer::Cancel;
    m_commands->openCommand();
    ASSERT_EQ(m_host.questions.size(), 1u);
    EXPECT_EQ(m_host.questions[0], "棋譜が変更されています。\r\n保存しますか？");
    EXPECT_TRUE(m_host.dialogs.empty());
    EXPECT_EQ(m_game.lastMove, 1);

    // The comment alone also asks.
    m_host.modified = false;
    // A changed comment alone is enough to ask the same question.
    m_host.commentChanged = true;
    m_commands->openCommand();
    EXPECT_EQ(m_host.questions.size(), 2u);

    // Yes saves first: the untitled record goes through save as.
    m_host.nextAnswer = Answer::Yes;
    // Yes on an untitled record runs save as first, using this answer. The open dialog then takes
    // a.IG1, which was queued earlier and never consumed because the earlier attempts stopped
    // before the dialog.
    m_host.saveAnswers.push_back({path("saved.IG1"), kSaveTypeIg1});
    m_commands->openCommand();
    EXPECT_TRUE(fs::exists(m_dir / "saved.IG1"));
    EXPECT_EQ(m_host.recordPath(), path("a.IG1"));
}

// No answer is queued, so the dialog is cancelled: play modes are not ended, and the game and
// title are unchanged.
TEST_F(RecordCommandsTest, CancelledOpenDialogChangesNothing) {
    play({{4, 4}});
    m_host.modified = false;
    m_commands->openCommand();
    EXPECT_EQ(m_host.playModesEnded, 0);
    EXPECT_EQ(m_game.lastMove, 1);
    EXPECT_EQ(m_host.recordPath(), kNoFile);
}

// 17 files against 16 history slots. Reopening f0 moves it to the front without a second entry, so
// slot 2 is still empty.
TEST_F(RecordCommandsTest, HistoryKeepsOneEntryPerFileAndSixteenAtMost) {
    for (int i = 0; i < 17; ++i) {
        write("f" + std::to_string(i) + ".IG1", "");
    }
    ASSERT_TRUE(m_commands->openRecordFile(path("f0.IG1")));
    ASSERT_TRUE(m_commands->openRecordFile(path("f1.IG1")));
    ASSERT_TRUE(m_commands->openRecordFile(path("f0.IG1")));
    EXPECT_EQ(m_history[0], path("f0.IG1"));
    EXPECT_EQ(m_history[1], path("f1.IG1"));
    EXPECT_EQ(m_history[2], "");
    for (int i = 2; i < 17; ++i) {
        ASSERT_TRUE(m_commands->openRecordFile(path("f" + std::to_string(i) + ".IG1")));
    }
    // f2 to f16 add 15 entries in front of [f0, f1]. That makes 17, so the last one, f1, is
    // dropped and f0 sits in slot 15.
    EXPECT_EQ(m_history[0], path("f16.IG1"));
    // f1 was used least recently and fell off; f0 had moved up when it was opened again.
    EXPECT_EQ(m_history[15], path("f0.IG1"));
    EXPECT_EQ(std::count(m_history.begin(), m_history.end(), path("f1.IG1")), 0);
    // A history item opens its file.
    m_commands->openHistoryItem(15);
    EXPECT_EQ(m_host.recordPath(), path("f0.IG1"));
    EXPECT_EQ(m_history[0], path("f0.IG1"));
    EXPECT_EQ(m_host.playModesEnded, 1);
}

// Only the first dropped file is opened. Play modes are not ended and the comment is kept.
TEST_F(RecordCommandsTest, ThreeDroppedFilesOpenOnlyTheFirst) {
    write("one.IG1", "");
    write("two.IG1", "");
    write("three.IG1", "");
    m_host.comment = {"kept"};
    m_commands->dropFiles({path("one.IG1"), path("two.IG1"), path("three.IG1")});
    EXPECT_EQ(m_host.recordPath(), path("one.IG1"));
    EXPECT_EQ(m_history[0], path("one.IG1"));
    EXPECT_EQ(m_history[1], "");
    EXPECT_EQ(m_host.playModesEnded, 0);
    EXPECT_EQ(m_host.comment, std::vector<std::string>{"kept"});
}

// A drop with only the comment changed asks nothing. With the record changed and Cancel, it asks
// once and the title stays untitled.
TEST_F(RecordCommandsTest, DropAsksOnlyAboutTheRecord) {
    write("one.IG1", "");
    m_host.commentChanged = true;
    m_commands->dropFiles({path("one.IG1")});
    EXPECT_TRUE(m_host.questions.empty());
    m_host.modified = true;
    m_host.nextAnswer = Answer::Cancel;
    m_host.setRecordPath(kNoFile);
    m_commands->dropFiles({path("one.IG1")});
    EXPECT_EQ(m_host.questions.size(), 1u);
    EXPECT_EQ(m_host.recordPath(), kNoFile);
}

// A dropped text file takes the title and the history slot but leaves the game's move. After the
// file is deleted, saveRecord writes the same text back, CRLF line ends included, so the text is
// held in memory.
TEST_F(RecordCommandsTest, PlainTextFileKeepsTheGameAndIsSavedBackUnchanged) {
    play({{4, 4}});
    m_host.modified = false;
    write("notes.txt", "line one\r\n２行目\r\n");
    m_commands->dropFiles({path("notes.txt")});
    EXPECT_EQ(m_game.lastMove, 1);
    EXPECT_EQ(m_host.recordPath(), path("notes.txt"));
    EXPECT_EQ(m_history[0], path("notes.txt"));
    fs::remove(m_dir / "notes.txt");
    ASSERT_TRUE(m_commands->saveRecord());
    EXPECT_EQ(read("notes.txt"), "line one\r\n２行目\r\n");
}

// A missing file gives one error containing "は開けません" and leaves the title, the game and the
// history unchanged.
TEST_F(RecordCommandsTest, FailedOpenKeepsTitleAndGame) {
    play({{4, 4}});
    m_host.modified = false;
    m_host.setRecordPath(path("before.IG1"));
    EXPECT_FALSE(m_commands->openRecordFile(path("missing.IG1")));
    EXPECT_EQ(m_host.recordPath(), path("before.IG1"));
    ASSERT_EQ(m_host.errors.size(), 1u);
    EXPECT_NE(m_host.errors[0].find("は開けません"), std::string::npos);
    EXPECT_EQ(m_game.lastMove, 1);
    EXPECT_EQ(m_history[0], "");
}

// Tests run as root, so a read-only folder would still be written; a target whose parent is a
// regular file, and a folder standing where the temporary file goes, cannot be written by anyone.
TEST_F(RecordCommandsTest, FailedSaveLeavesTheOldFileAndTheChangedMark) {
    play({{4, 4}});
    saveNewRecord("kept.IG1");
    const std::string before = read("kept.IG1");
    play({{16, 16}});
    // A path under a regular file cannot be created, so the save fails before the old file is
    // touched.
    m_host.setRecordPath(path("kept.IG1") + "/inside.IG1");
    EXPECT_FALSE(m_commands->saveRecord());
    EXPECT_EQ(m_host.recordPath(), path("kept.IG1") + "/inside.IG1");
    EXPECT_TRUE(m_host.modified);
    ASSERT_EQ(m_host.errors.size(), 1u);
    EXPECT_NE(m_host.errors[0].find("を作成できません"), std::string::npos);
    EXPECT_EQ(read("kept.IG1"), before);

    // Save as into the impossible place: the title goes back to what it was.
    m_host.setRecordPath(path("kept.IG1"));
    // The same impossible place through save as: the title goes back to kept.IG1 and the changed
    // mark stays.
    m_host.saveAnswers.push_back({path("kept.IG1") + "/x.IG1", kSaveTypeIg1});
    EXPECT_FALSE(m_commands->saveRecordAs());
    EXPECT_EQ(m_host.recordPath(), path("kept.IG1"));
    EXPECT_TRUE(m_host.modified);
    EXPECT_EQ(read("kept.IG1"), before);
}

TEST_F(RecordCommandsTest, FailedSaveOnUnwritableTargetKeepsIt) {
    // A folder where the file should go: the rename over it fails and nothing is lost.
    fs::create_directories(m_dir / "folder.IG1" / "child");
    play({{4, 4}});
    // The rename over a non-empty folder fails. The save returns false and the folder keeps its
    // child.
    m_host.setRecordPath(path("folder.IG1"));
    EXPECT_FALSE(m_commands->saveRecord());
    EXPECT_TRUE(m_host.modified);
    EXPECT_TRUE(fs::is_directory(m_dir / "folder.IG1" / "child"));
}

TEST_F(RecordCommandsTest, UnsavedYesWithAFailedSaveStopsTheCommand) {
    write("next.IG1", "");
    play({{4, 4}});
    // The title lies under folders that do not exist, so the save that Yes starts fails and the
    // open dialog is never shown.
    m_host.setRecordPath(path("nowhere") + "/deeper/x.IG1");
    m_host.nextAnswer = Answer::Yes;
    m_host.openAnswers.push_back(path("next.IG1"));
    m_commands->openCommand();
    EXPECT_TRUE(m_host.dialogs.empty());
    EXPECT_EQ(m_game.lastMove, 1);
}

// After saving one move and playing two more, revert reloads the file. The game is back to one
// move, the changed mark is cleared and the saved comment lines return.
TEST_F(RecordCommandsTest, RevertToSavedReopensTheLatestFile) {
    m_host.comment = {"note"};
    play({{4, 4}});
    saveNewRecord("rev.IG1");
    play({{16, 16}, {4, 16}});
    m_commands->revertToSaved();
    EXPECT_EQ(m_game.lastMove, 1);
    EXPECT_FALSE(m_host.modified);
    EXPECT_EQ(m_host.comment, std::vector<std::string>{"note"});
    // Another title: nothing happens.
    play({{16, 16}});
    m_host.setRecordPath(path("other.IG1"));
    m_commands->revertToSaved();
    // The title no longer names the saved file, so the game keeps its two moves.
    EXPECT_EQ(m_game.lastMove, 2);
}

// The SGF places stones before the first move. Saving it as IG1 asks kIg1StartingPositionQuestion,
// and Cancel writes nothing and keeps the title and the changed mark.
TEST_F(RecordCommandsTest, Ig1AsksBeforeLosingTheStartingPosition) {
    write("placed.sgf", "(;SZ[9]AB[cc][gg]AW[cg];W[ee])");
    ASSERT_TRUE(m_commands->openRecordFile(path("placed.sgf")));
    m_host.modified = true;
    m_host.overwrite = false;  // Cancel
    m_host.saveAnswers.push_back({path("placed.IG1"), kSaveTypeIg1});
    EXPECT_FALSE(m_commands->saveRecordAs());
    EXPECT_EQ(m_host.questions, std::vector<std::string>{kIg1StartingPositionQuestion});
    EXPECT_FALSE(fs::exists(m_dir / "placed.IG1"));
    EXPECT_EQ(m_host.recordPath(), path("placed.sgf"));
    EXPECT_TRUE(m_host.modified);

    m_host.overwrite = true;
    m_host.saveAnswers.push_back({path("placed.IG1"), kSaveTypeIg1});
    EXPECT_TRUE(m_commands->saveRecordAs());
    // Yes writes the IG1 file. Saving as SGF afterwards asks nothing.
    EXPECT_TRUE(fs::exists(m_dir / "placed.IG1"));
    // SGF keeps the position and asks nothing.
    m_host.questions.clear();
    m_host.saveAnswers.push_back({path("again.SGF"), kSaveTypeSgf});
    EXPECT_TRUE(m_commands->saveRecordAs());
    EXPECT_EQ(m_host.questions, std::vector<std::string>{});
}

// The name has a character CP932 cannot hold. The question names the first such character, and
// Cancel writes no file.
TEST_F(RecordCommandsTest, NamesCp932CannotHoldAreSavedAsUtf8WhenTheUserAgrees) {
    m_game.blackName = "이세돌";
    play({{4, 4}});
    m_host.overwrite = false;
    m_host.saveAnswers.push_back({path("korean.IG1"), kSaveTypeIg1});
    EXPECT_FALSE(m_commands->saveRecordAs());
    ASSERT_EQ(m_host.questions.size(), 1u);
    EXPECT_EQ(
        m_host.questions[0],
        "'이' はShift-JISで表せない文字です。\r\nUTF-8で保存しますか？（Kestrowでは読み込めます）");
    EXPECT_FALSE(fs::exists(m_dir / "korean.IG1"));

    m_host.overwrite = true;
    m_host.saveAnswers.push_back({path("korean.IG1"), kSaveTypeIg1});
    ASSERT_TRUE(m_commands->saveRecordAs());
    // Once agreed, the raw bytes hold the line in UTF-8, and reopening gives back the same name.
    EXPECT_NE(test::ReadFileBytes(m_dir / "korean.IG1").find("黒番:이세돌\r\n"), std::string::npos);
    m_game = GameState();
    m_game.events = &m_events;
    ASSERT_TRUE(m_commands->openRecordFile(path("korean.IG1")));
    EXPECT_EQ(m_game.blackName, "이세돌");

    // SGF says CA[UTF-8] and needs no question.
    m_host.questions.clear();
    m_host.saveAnswers.push_back({path("korean.SGF"), kSaveTypeSgf});
    ASSERT_TRUE(m_commands->saveRecordAs());
    EXPECT_EQ(m_host.questions, std::vector<std::string>{});
    // The SGF is written with CA[UTF-8] in its header, so no question is needed.
    EXPECT_TRUE(test::ReadFileBytes(m_dir / "korean.SGF").starts_with("(;GM[1]FF[4]CA[UTF-8]"));
}

// A record opened from a file or taken from the clipboard ends on its last move and says which
// moves it passed over.
TEST_F(RecordCommandsTest, OpeningAndImportingTellWhichMovesCouldNotBePlayed) {
    // Q04 appears twice, so the second one cannot be played. The notice names move 2, and the game
    // still ends on the record's last move, 4.
    const std::string record = "INT 19 0\r\nMOV \r\n Q04 Q04 D16 D04 -0\r\n";
    write("twice.IG1", record);
    ASSERT_TRUE(m_commands->openRecordFile(path("twice.IG1")));
    EXPECT_EQ(m_host.notices, std::vector<std::string>{"打てない手を飛ばしました（2手目）"});
    EXPECT_EQ(m_game.currentMove, 4);

    m_host.notices.clear();
    // Importing the same text gives the same notice and the same position as opening the file.
    ASSERT_TRUE(m_commands->importRecordText(record, RecordFormat::Ig1));
    EXPECT_EQ(m_host.notices, std::vector<std::string>{"打てない手を飛ばしました（2手目）"});
    EXPECT_EQ(m_game.currentMove, 4);
}

}  // namespace
}  // namespace kestrow
