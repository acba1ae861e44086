// Loading a record into the game: the game is replaced only by a record that reads, the board is
// set up and replayed by the rules, and files open and save by their extension.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/handicap.h"
#include "engine/orientation.h"
#include "records/history.h"
#include "records/ig1.h"
#include "records/record_load.h"
#include "records_test_util.h"
#include "test_support.h"

namespace kestrow {
namespace {

using test::MovesOf;

// Counts the repaints and label changes the game sends to the screen, and keeps the last label, so
// a test can tell whether a load reached the display.
struct CountingEvents : GameEvents {
    int repaints = 0;
    int labels = 0;
    std::string lastLabel;
    void repaintBoard() override { ++repaints; }
    void moveLabelChanged(const std::string& label) override {
        ++labels;
        lastLabel = label;
    }
};

// A game in progress that a failed load must leave exactly as it is.
class LoadOverGame : public ::testing::Test {
  protected:
    void SetUp() override {
        // A 13-line board with handicap 2 and three moves, built through an IG1 load so the state
        // matches what a real load leaves.
        m_game = test::GameWithMoves(13, 2, {{4, 4}, {10, 10}, {4, 10}});
        m_game.blackName = "Taro";
        m_game.settings.headerLines = {"title"};
        // Turning the view makes the orientation nonzero, so a load that reset it would show up in
        // expectUnchanged.
        ApplyOrientationCommand(m_game, OrientationCommand::Right90);
        // The events are attached only after the setup loads, so the counters hold only what the
        // loads under test send.
        m_game.events = &m_events;
        // A full copy taken after setup; expectUnchanged compares the game against it field by
        // field.
        m_before = m_game;
    }

    void expectUnchanged() const {
        EXPECT_EQ(m_game.board, m_before.board);
        EXPECT_EQ(m_game.setupBoard, m_before.setupBoard);
        EXPECT_EQ(MovesOf(m_game), MovesOf(m_before));
        EXPECT_EQ(m_game.boardSize, m_before.boardSize);
        EXPECT_EQ(m_game.handicap, m_before.handicap);
        EXPECT_EQ(m_game.orientation, m_before.orientation);
        EXPECT_EQ(m_game.currentMove, m_before.currentMove);
        EXPECT_EQ(m_game.blackName, m_before.blackName);
        EXPECT_EQ(m_game.settings, m_before.settings);
        EXPECT_EQ(m_game.moveLabel, m_before.moveLabel);
        // No label change and no repaint show that a failed load never reached the screen.
        EXPECT_EQ(m_events.labels, 0);
        EXPECT_EQ(m_events.repaints, 0);
    }

    CountingEvents m_events;
    GameState m_game;
    GameState m_before;
};

TEST_F(LoadOverGame, RecordThatFailsToReadChangesNothing) {
    struct Case {
        RecordFormat format;
        RecordText text;
    };
    // IG1, SGF and Okame texts that each fail to read. The first has valid header and comment
    // lines before its bad move line, so a load that applied those lines before failing would show
    // up as a change.
    const Case cases[] = {
        {RecordFormat::Ig1, {"#H", "new title", "#C", "黒番:Jiro", "INT 19 0", "MOV ", " QX4 -0"}},
        {RecordFormat::Ig1, {"#C", "黒番:Jiro", "回転:9", "INT 19 0"}},
        {RecordFormat::Ig1, {"INT 27 0"}},
        {RecordFormat::Sgf, {"(;PB[Jiro]SZ[-];B[aa])"}},
        {RecordFormat::Sgf, {"(;PB[Jiro]HA[12];B[aa])"}},
        {RecordFormat::Sgf, {"no record here"}},
        {RecordFormat::Okame, {"@$#1"}},
    };
    for (const Case& c : cases) {
        // The comment buffer is checked too: a failed load must not append to it.
        std::vector<std::string> comment = {"kept"};
        const RecordResult result = LoadRecordText(m_game, c.text, c.format, comment);
        EXPECT_FALSE(result.ok()) << c.text.front();
        EXPECT_EQ(comment, (std::vector<std::string>{"kept"}));
        expectUnchanged();
    }
}

TEST_F(LoadOverGame, RecordThatReadsReplacesTheGameAndTellsTheScreen) {
    // A successful load appends the record's comment lines to what the buffer already held.
    std::vector<std::string> comment = {"old"};
    // Of the lines "new" and "" before the INT line, only "new" ends up appended.
    const RecordText text = {"#C", "白番:Jiro", "new", "", "INT 9 0", "MOV ", " C03 G07 -0"};
    ASSERT_TRUE(LoadRecordText(m_game, text, RecordFormat::Ig1, comment).ok());
    EXPECT_EQ(comment, (std::vector<std::string>{"old", "new"}));
    // Fields the record does not give are reset: handicap 0, an empty black name and orientation
    // 0, although the fixture had turned the view.
    EXPECT_EQ(m_game.boardSize, 9);
    EXPECT_EQ(m_game.handicap, 0);
    EXPECT_EQ(m_game.blackName, "");
    EXPECT_EQ(m_game.whiteName, "Jiro");
    EXPECT_EQ(m_game.orientation, 0);
    // Two moves, C03 and G07, so the game stops on move 2.
    EXPECT_EQ(m_game.currentMove, 2);
    EXPECT_EQ(m_game.moveLabel, "白2手：G7まで");
    EXPECT_TRUE(m_game.soundOn);
    // The events pointer survives the load, while the rest of the game is replaced.
    EXPECT_EQ(m_game.events, &m_events);
    EXPECT_EQ(m_events.lastLabel, "白2手：G7まで");
    // Exactly one repaint for the whole load, not one per replayed move.
    EXPECT_EQ(m_events.repaints, 1);
}

TEST(LoadRecordText, HandicapStonesAndOrientationSetUpTheBoard) {
    // "INT 19 4" gives four handicap stones, so white moves first. "R15" reads as {17, 15} and
    // "C03" as {3, 3}.
    const RecordText text = {"#C", "回転:3", "", "INT 19 4", "MOV ", " R15 C03 -0"};
    const GameState game = test::Loaded(text, RecordFormat::Ig1);
    EXPECT_FALSE(game.blackMovesFirst);
    EXPECT_EQ(game.orientation, 3);
    EXPECT_EQ(MovesOf(game), (std::vector<Point>{{17, 15}, {3, 3}}));
    // Each handicap point is mapped through the orientation into view coordinates before the setup
    // board is checked.
    for (int k = 1; k <= 4; ++k) {
        const Point view = RecordToView(game, *HandicapPoint(19, 4, k));
        // With white moving first, black is the second mover, so the handicap stones show as
        // kSecondMover.
        EXPECT_EQ(game.setupBoard[view.x][view.y], kSecondMover) << k;
    }
    const Point white = RecordToView(game, {3, 3});
    EXPECT_EQ(game.board[white.x][white.y], kSecondMover);  // move 2 is black's
    // The label names the mover of move 2 and drops the leading zero of "C03".
    EXPECT_EQ(game.moveLabel, "黒2手：C3まで");
}

TEST(LoadRecordText, EndsOnTheLastMovePassingOverRefusedOnesAndNamesThem) {
    // Move 3 is played on an occupied point: it stays in the list, and move 4 is played.
    const GameState game = test::GameWithMoves(9, 0, {{3, 3}, {7, 7}, {3, 3}, {5, 5}});
    // The refused move stays in the list, so the list has four entries.
    EXPECT_EQ(MovesOf(game).size(), 4u);
    EXPECT_EQ(game.currentMove, 4);
    EXPECT_EQ(game.lastMove, 4);
    // Without a handicap black moves first, so move 4 at {5, 5} is white's and shows as
    // kSecondMover.
    EXPECT_EQ(game.board[5][5], kSecondMover);
    EXPECT_EQ(game.moveLabel, "白4手：E5まで");

    // A record typed by hand, not made through GameWithMoves: move 2 repeats move 1's Q04, so it
    // is refused and named in the notice.
    GameState handMade;
    std::vector<std::string> comment;
    const RecordResult result = LoadRecordText(
        handMade, {"INT 19 0", "MOV ", " Q04 Q04 D16 D04 -0"}, RecordFormat::Ig1, comment);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(handMade.moveLabel, "白4手：D4まで");
    EXPECT_EQ(result.notice, "打てない手を飛ばしました（2手目）");
    // D16 (move 3) holds the first mover's stone, and D04 (move 4) the second mover's.
    EXPECT_EQ(handMade.board[4][16], kFirstMover);
    EXPECT_EQ(handMade.board[4][4], kSecondMover);
}

TEST(LoadRecordText, NoticeNamesTenMovesAndCountsTheRest) {
    // An empty list gives an empty notice. Twelve numbers give the first ten, then a count of the
    // two left over.
    EXPECT_EQ(RefusedMovesNotice({}), "");
    EXPECT_EQ(RefusedMovesNotice({293, 295}), "打てない手を飛ばしました（293, 295手目）");
    EXPECT_EQ(RefusedMovesNotice({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
              "打てない手を飛ばしました（1, 2, 3, 4, 5, 6, 7, 8, 9, 10手目ほか2手）");
}

// The players stay seated while the record loads, and none of them answers its moves.
TEST(LoadRecordText, ComputerPlayersDoNotAnswerTheReplay) {
    // Counts every hand-off to a partner or an external player; replaying a record must make none.
    struct HandOffs : LinkHandOff {
        int calls = 0;
        void sendMoveToPartner(int) override { ++calls; }
        void handToExternalPlayer(int, const std::string&) override { ++calls; }
    } handOffs;
    GameState game;
    game.linkHandOff = &handOffs;
    // Every automatic player is switched on, and the load must leave each of them on.
    game.mimicBlack = true;
    game.autoWhite = true;
    game.externalPlayer = true;
    game.externalColour = Colour::White;
    std::vector<std::string> comment;
    ASSERT_TRUE(
        LoadRecordText(game, {"INT 9 0", "MOV ", " C03 G07 C07 -0"}, RecordFormat::Ig1, comment)
            .ok());
    EXPECT_EQ(game.lastMove, 3);
    EXPECT_EQ(game.currentMove, 3);
    EXPECT_EQ(game.moveLabel, "黒3手：C7まで");
    EXPECT_TRUE(game.mimicBlack);
    EXPECT_TRUE(game.autoWhite);
    EXPECT_TRUE(game.externalPlayer);
    // None of the three replayed moves was handed on.
    EXPECT_EQ(handOffs.calls, 0);
}

// Same per-test folder scheme as the file tests, with the prefix "load-".
class RecordFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("load-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Writes the bytes as given and returns the path as a string, ready for OpenRecordFile.
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path m_folder;
};

TEST_F(RecordFolder, ExtensionInAnyCaseChoosesTheFormat) {
    const std::string ig1 = write("a.ig1", "INT 9 0\r\nMOV \r\n C03 -0\r\n");
    const std::string sgf = write("b.Sgf", "(;SZ[9];B[cc])");
    // The lower-case ".ig1" and the mixed-case ".Sgf" both choose their format.
    for (const std::string& path : {ig1, sgf}) {
        GameState game;
        RecordText text;
        std::vector<std::string> comment;
        ASSERT_TRUE(OpenRecordFile(game, text, comment, path).ok()) << path;
        EXPECT_EQ(game.boardSize, 9);
        EXPECT_EQ(MovesOf(game).size(), 1u);
        // After opening, answerTable[1] matches the first loaded move.
        EXPECT_EQ(game.answerTable[1], game.moves[1]);
        EXPECT_FALSE(text.empty());
    }
}

// ".txt" is no record format: the text buffer takes the file's lines, split on "\n", and the game
// is left as it was.
TEST_F(RecordFolder, OtherFilesKeepTheGameButFillTheText) {
    const std::string path = write("notes.txt", "line 1\nline 2\n");
    GameState game = test::GameWithMoves(9, 0, {{3, 3}});
    ApplyOrientationCommand(game, OrientationCommand::Left90);
    const Grid board = game.board;
    RecordText text = {"old"};
    std::vector<std::string> comment;
    ASSERT_TRUE(OpenRecordFile(game, text, comment, path).ok());
    EXPECT_EQ(text, (RecordText{"line 1", "line 2"}));
    EXPECT_EQ(game.board, board);
    EXPECT_EQ(game.orientation, 6);  // the view is not re-labelled without turning the board
}

TEST_F(RecordFolder, FailedOpenKeepsTheTextAndTheGame) {
    const std::string bad = write("bad.IG1", "INT 19 0\r\nMOV \r\n QQQ -0\r\n");
    GameState game = test::GameWithMoves(9, 0, {{3, 3}});
    RecordText text = {"old"};
    std::vector<std::string> comment;
    // The move token "QQQ" fails, and the message quotes only its first two characters.
    EXPECT_EQ(OpenRecordFile(game, text, comment, bad).error, "'QQ' は整数ではありません");
    EXPECT_EQ(OpenRecordFile(game, text, comment, (m_folder / "none.SGF").string()).error,
              "ファイル " + (m_folder / "none.SGF").string() + " は開けません");
    // Neither failure touched the text buffer or the game.
    EXPECT_EQ(text, (RecordText{"old"}));
    EXPECT_EQ(game.boardSize, 9);
    EXPECT_EQ(MovesOf(game).size(), 1u);
}

TEST_F(RecordFolder, SaveWritesTheFormatOfTheExtension) {
    const GameState game = test::GameWithMoves(9, 0, {{3, 3}, kPassPoint});
    RecordText text = {"plain text"};
    const std::string ig1 = (m_folder / "g.IG1").string();
    ASSERT_TRUE(SaveRecordFile(game, {"c"}, ig1, text).ok());
    // Saving as IG1 replaces the text buffer with exactly the IG1 lines that were written.
    EXPECT_EQ(text, WriteIg1(game, {"c"}, true));
    const std::string sgf = (m_folder / "g.sgf").string();
    ASSERT_TRUE(SaveRecordFile(game, {}, sgf, text).ok());
    // kPassPoint is written as an empty W[] node, and every line ends in "\r\n".
    EXPECT_EQ(test::ReadFileBytes(sgf),
              "(;GM[1]FF[4]CA[Shift_JIS]AP[Kestrow:1.54]\r\nEV[]\r\nPW[]\r\nPB[]\r\n"
              "SZ[9]KM[0]\r\n;B[cc]\r\n;W[]\r\n)\r\n");
    text = {"kept as it is"};
    const std::string other = (m_folder / "g.txt").string();
    ASSERT_TRUE(SaveRecordFile(game, {}, other, text).ok());
    // With an extension that names no format, the text buffer is written as it stands, each line
    // ended by "\r\n".
    EXPECT_EQ(test::ReadFileBytes(other), "kept as it is\r\n");
}

TEST_F(RecordFolder, FailedSaveKeepsTheOldFileAndTheText) {
    GameState game = test::GameWithMoves(9, 0, {{3, 3}});
    const std::string path = write("h.IG1", "old file");
    game.blackName = "\xF0\x9F\x90\x88";  // a character Shift-JIS does not have
    RecordText text = {"old text"};
    EXPECT_FALSE(SaveRecordFile(game, {}, path, text).ok());
    // The failed encoding leaves both the old file's bytes and the text buffer unchanged.
    EXPECT_EQ(test::ReadFileBytes(path), "old file");
    EXPECT_EQ(text, (RecordText{"old text"}));
}

TEST(RecordExtension, IsTakenFromTheFileNameAndUpperCased) {
    // Only the last path component counts: a dot in a folder name gives no extension, and in
    // "game.tar.Sgf" only the last dot is used.
    EXPECT_EQ(RecordExtension("/a/b/game.ig1"), ".IG1");
    EXPECT_EQ(RecordExtension("/a/b.c/game"), "");
    EXPECT_EQ(RecordExtension("game.tar.Sgf"), ".SGF");
    EXPECT_EQ(RecordFormatOfPath("x.SgF"), RecordFormat::Sgf);
    EXPECT_EQ(RecordFormatOfPath("x.txt"), std::nullopt);
}

// Each format's extension and save type lead back to it, so no two entries clash.
TEST(RecordFormats, EveryFormatIsFoundByItsExtensionAndSaveType) {
    for (const RecordFormatEntry& entry : kRecordFormats) {
        // An entry without an extension cannot be found by a file name, so it is skipped.
        if (entry.extension.empty()) {
            continue;
        }
        const std::string extension(entry.extension);
        // Starting from a ".txt" name, which maps to no format, any match has to come from the
        // save type's own extension.
        const std::string saved = WithSaveTypeExtension("/d/game.txt", entry.saveType);
        EXPECT_EQ(RecordExtension(saved), entry.extension) << extension;
        EXPECT_EQ(RecordFormatOfPath(saved), entry.format) << extension;
        // The fallback of 0 must not be used, since the extension already names the type.
        EXPECT_EQ(SaveTypeOfTitle(saved, 0), entry.saveType) << extension;
    }
}

// Newest first, with at most 16 paths.
TEST(History, SamePathMovesToTheTopAndTheSeventeenthPushesTheOldestOut) {
    HistoryList history;
    for (int i = 1; i <= 16; ++i) {
        AddToHistory(history, "/r/" + std::to_string(i));
    }
    EXPECT_EQ(history.front(), "/r/16");
    EXPECT_EQ(history.back(), "/r/1");
    // /r/5 moves from index 11 to the front and the paths above it shift down one: /r/6 moves to
    // index 11, and /r/4 stays at index 12.
    AddToHistory(history, "/r/5");
    EXPECT_EQ(history[0], "/r/5");
    EXPECT_EQ(history[1], "/r/16");
    EXPECT_EQ(history[11], "/r/6");
    EXPECT_EQ(history[12], "/r/4");
    EXPECT_EQ(std::count(history.begin(), history.end(), "/r/5"), 1);
    // The list is already full at 16, so the oldest path, /r/1, drops out and /r/2 becomes the
    // last.
    AddToHistory(history, "/r/17");
    EXPECT_EQ(history[0], "/r/17");
    EXPECT_EQ(history.back(), "/r/2");
    EXPECT_EQ(std::count(history.begin(), history.end(), "/r/1"), 0);
    AddToHistory(history, "/r/17");
    EXPECT_EQ(history[0], "/r/17");
    EXPECT_EQ(history[1], "/r/5");
    // An empty path is ignored.
    AddToHistory(history, "");
    EXPECT_EQ(history[0], "/r/17");
}

TEST(SaveAsNames, FirstFreeNumberIsOffered) {
    std::set<std::string> existing;
    // The set acts as the folder: a name exists when its full path is in the set.
    const auto exists = [&](const std::filesystem::path& p) {
        return existing.count(p.string()) > 0;
    };
    // The offer is "<black> vs <white>" plus the first free number from 01 to 99, then 00, then no
    // number at all once 00 is also taken. A "/" in a name becomes "_".
    EXPECT_EQ(SaveAsOfferedName("/rec", "A", "B", exists), "A vs B01.IG1");
    existing.insert("/rec/A vs B01.IG1");
    EXPECT_EQ(SaveAsOfferedName("/rec", "A", "B", exists), "A vs B02.IG1");
    for (int i = 1; i <= 99; ++i) {
        existing.insert("/rec/A vs B" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                        ".IG1");
    }
    EXPECT_EQ(SaveAsOfferedName("/rec", "A", "B", exists), "A vs B00.IG1");
    existing.insert("/rec/A vs B00.IG1");
    EXPECT_EQ(SaveAsOfferedName("/rec", "A", "B", exists), "A vs B.IG1");
    EXPECT_EQ(SaveAsOfferedName("/rec", "a/b", "c", exists), "a_b vs c01.IG1");
}

TEST(SaveAsNames, ChosenTypeGivesTheExtension) {
    // The save type's upper-case extension replaces any existing one, whatever its case, or is
    // added when there is none. A dot in a folder name is not an extension.
    EXPECT_EQ(WithSaveTypeExtension("/d/game.IG1", kSaveTypeSgf), "/d/game.SGF");
    EXPECT_EQ(WithSaveTypeExtension("/d/game", kSaveTypeIg1), "/d/game.IG1");
    EXPECT_EQ(WithSaveTypeExtension("/d/game.ig1", kSaveTypeIg1), "/d/game.IG1");
    EXPECT_EQ(WithSaveTypeExtension("/d/game.SGF", kSaveTypeSgf), "/d/game.SGF");
    EXPECT_EQ(WithSaveTypeExtension("/d.x/game", kSaveTypeSgf), "/d.x/game.SGF");
    // SaveTypeOfTitle takes the type from the title's extension, and falls back to the given type
    // when the title has none.
    EXPECT_EQ(SaveTypeOfTitle("/d/a.sgf", kSaveTypeIg1), kSaveTypeSgf);
    EXPECT_EQ(SaveTypeOfTitle("/d/a.IG1", kSaveTypeSgf), kSaveTypeIg1);
    EXPECT_EQ(SaveTypeOfTitle("無題", kSaveTypeSgf), kSaveTypeSgf);
}

}  // namespace
}  // namespace kestrow
