// The new-game dialog's rules and the new-game command over a recording host.
#include "ui/core/new_game.h"

#include "ui/core/clocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/session.h"
#include "test_support.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

namespace fs = std::filesystem;

// Scratch folders go under this build's KESTROW_HOME, so that test runs of other build trees on
// the same machine never share them.
fs::path scratchRoot() {
    const char* home = std::getenv("KESTROW_HOME");
    // When KESTROW_HOME is unset, scratch folders go under the system temporary directory.
    return home ? fs::path(home) : fs::temp_directory_path();
}

fs::path freshFolder(const std::string& name) {
    const fs::path dir = scratchRoot() / ("kestrow_newgame_" + name);
    // Leftovers from an earlier, interrupted run are removed first, so each test starts with an
    // empty folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class NewGameFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is named after the running test, so no two tests share a memory file.
        m_dir = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_file = (m_dir / std::string(kHandicapMemoryFileName)).string();
        m_form.myName = "私の名";
        m_form.myId = "ME01";
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
    std::string m_file;
    NewGameForm m_form;
    PlayerPanel m_players;
};

TEST_F(NewGameFormTest, OpensWithBlackPressedForTheUser) {
    m_form.open(m_file, m_players, false, false, false);
    EXPECT_TRUE(m_form.blackDown);
    EXPECT_FALSE(m_form.whiteDown);
    // The "私" mark shows the user's side: black is pressed, and white's caption starts with a
    // full-width space instead.
    EXPECT_EQ(m_form.caption(Colour::Black), "私黒番");
    EXPECT_EQ(m_form.caption(Colour::White), "　白番");
    EXPECT_EQ(m_form.blackName, "私の名");
    EXPECT_EQ(m_form.blackId, "ME01");
    EXPECT_EQ(m_form.sizeText, "19路");
    EXPECT_EQ(m_form.handicapText, "0");
    EXPECT_EQ(m_form.komiText, "6.5");
    EXPECT_EQ(m_form.timeText, "30分");
    EXPECT_EQ(m_form.gameKind, "普通の碁");
    // On 19 lines the handicap list has ten entries.
    EXPECT_EQ(m_form.handicapItems.size(), 10u);
    EXPECT_EQ(m_form.players.names, (std::vector<std::string>{"まね碁くん", "Auto"}));
}

// The three flags are checked one at a time. The first and third give "ＲＴ碁", the second gives
// "ＳＤ碁", and none set gives "普通の碁".
TEST_F(NewGameFormTest, GameKindFollowsTheLink) {
    m_form.open(m_file, m_players, true, false, false);
    EXPECT_EQ(m_form.gameKind, "ＲＴ碁");
    m_form.open(m_file, m_players, false, true, false);
    EXPECT_EQ(m_form.gameKind, "ＳＤ碁");
    m_form.open(m_file, m_players, false, false, true);
    EXPECT_EQ(m_form.gameKind, "ＲＴ碁");
    m_form.open(m_file, m_players, false, false, false);
    EXPECT_EQ(m_form.gameKind, "普通の碁");
}

TEST_F(NewGameFormTest, ColourButtonsFormOneGroup) {
    m_form.open(m_file, m_players, false, false, false);
    // Pressing white releases black, because the two buttons act as one group, and it moves the
    // user's name and ID to the white side.
    m_form.setColourButton(Colour::White, true);
    EXPECT_FALSE(m_form.blackDown);
    EXPECT_EQ(m_form.caption(Colour::White), "私白番");
    EXPECT_EQ(m_form.caption(Colour::Black), "　黒番");
    EXPECT_EQ(m_form.whiteName, "私の名");
    EXPECT_EQ(m_form.whiteId, "ME01");
    m_form.setColourButton(Colour::White, false);
    EXPECT_FALSE(m_form.whiteDown);
    EXPECT_EQ(m_form.whiteName, "");
    EXPECT_EQ(m_form.whiteId, "");
    // With the white button already down, opening again presses nothing.
    m_form.setColourButton(Colour::White, true);
    m_form.open(m_file, m_players, false, false, false);
    EXPECT_TRUE(m_form.whiteDown);
    EXPECT_FALSE(m_form.blackDown);
}

TEST_F(NewGameFormTest, SizeDecidesTheHandicapList) {
    m_form.open(m_file, m_players, false, false, false);
    m_form.handicapChanged("7");
    m_form.sizeChanged("9路");
    EXPECT_EQ(m_form.handicapText, "5");
    // Choosing 9 lines leaves 0, 2, 3, 4 and 5. The earlier handicap of 7 is no longer listed, so
    // it becomes 5, the largest entry left.
    EXPECT_EQ(m_form.handicapItems, (std::vector<std::string>{"0", "2", "3", "4", "5"}));
    m_form.sizeChanged("5路");
    EXPECT_EQ(m_form.handicapText, "0");
    EXPECT_EQ(m_form.handicapItems, (std::vector<std::string>{"0"}));
    // 8 and 14 keep the list they had.
    m_form.sizeChanged("14");
    // The bare "14" is still rewritten with "路", even though the list stays as it was.
    EXPECT_EQ(m_form.sizeText, "14路");
    EXPECT_EQ(m_form.handicapItems, (std::vector<std::string>{"0"}));
    m_form.sizeChanged("15路");
    // 15 lines gives nine entries, one fewer than the ten on 19 lines. The 8-line step then keeps
    // those nine.
    EXPECT_EQ(m_form.handicapItems.size(), 9u);
    m_form.sizeChanged("8路");
    EXPECT_EQ(m_form.handicapItems.size(), 9u);
}

TEST_F(NewGameFormTest, SizeTextIsRewritten) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"13", "13路"},   {"abc", "19路"}, {"", "19路"}, {"9路", "9路"},
                 {"40路", "25路"}, {"1", "3路"},    {"-5", "3路"}};
    for (const auto& c : cases) {
        m_form.sizeChanged(c.typed);
        EXPECT_EQ(m_form.sizeText, c.shown) << c.typed;
    }
}

TEST_F(NewGameFormTest, HandicapSetsTheKomiAndTimeLosesItsMinus) {
    // No open call is made here, so the handicap and time rules also hold on a default-built form.
    m_form.handicapChanged("2");
    EXPECT_EQ(m_form.komiText, "0");
    m_form.handicapChanged("0");
    // Going back to 0 stones sets the komi to 5.5, not the 6.5 that open starts with.
    EXPECT_EQ(m_form.komiText, "5.5");
    m_form.timeChanged("-30分");
    EXPECT_EQ(m_form.timeText, "30分");
    m_form.timeChanged("20分");
    EXPECT_EQ(m_form.timeText, "20分");
}

TEST_F(NewGameFormTest, AKnownOpponentFillsInHandicapKomiAndId) {
    HandicapMemory stored;
    stored.remember("abc", "3", "0.5");
    ASSERT_FALSE(stored.save(m_file));
    AddPlayerName(m_players, "ABC", "AB123");
    m_form.open(m_file, m_players, false, false, false);
    // The stored "abc" is found for the name "abc" while the player list holds only "ABC", so the
    // handicap and komi come from the memory.
    m_form.playerChanged(Colour::White, "abc");
    EXPECT_EQ(m_form.handicapText, "3");
    EXPECT_EQ(m_form.komiText, "0.5");
    EXPECT_EQ(m_form.whiteId, "");  // the list item is "ABC", matched exactly
    m_form.playerChanged(Colour::White, "ABC");
    EXPECT_EQ(m_form.whiteId, "AB123");
    // An unknown name leaves the earlier handicap and ID in place instead of clearing them.
    m_form.playerChanged(Colour::White, "stranger");
    EXPECT_EQ(m_form.handicapText, "3");
    EXPECT_EQ(m_form.whiteId, "AB123");
}

TEST_F(NewGameFormTest, ConfirmWritesTheOpponentsLine) {
    m_form.open(m_file, m_players, false, false, false);
    m_form.whiteName = "abc";
    m_form.handicapChanged("2");
    // With the user on black, white's "abc" is the opponent, and komi 0 follows from the 2-stone
    // handicap.
    ASSERT_FALSE(m_form.confirm());
    EXPECT_EQ(test::ReadFileBytes(m_file), "abc=2 0\r\n");
    // The user playing white under their ID: Black is the opponent.
    m_form.whiteName = "me ME01";
    m_form.blackName = "abc";
    m_form.handicapChanged("3");
    ASSERT_FALSE(m_form.confirm());
    // The file holds only the latest line after the second confirm, so confirm replaces the
    // contents instead of appending.
    EXPECT_EQ(test::ReadFileBytes(m_file), "abc=3 0\r\n");
}

TEST_F(NewGameFormTest, AnEmptyWhiteNameStoresALineStartingWithEquals) {
    m_form.open(m_file, m_players, false, false, false);
    ASSERT_FALSE(m_form.confirm());
    // With no opponent entered, the line has an empty name followed by the starting handicap 0 and
    // komi 6.5.
    EXPECT_EQ(test::ReadFileBytes(m_file), "=0 6.5\r\n");
}

// A host that records what the command did and answers the dialog with fixed values.
class FakeHost : public NewGameHost {
  public:
    // Counts the dialog runs and lets the test edit the form as a user would; the returned value
    // stands for OK (true) or Cancel (false).
    bool runNewGameDialog(NewGameForm& form) override {
        ++dialogs;
        if (fill) {
            fill(form);
        }
        return confirmDialog;
    }
    bool rtButtonOn() const override { return rtButton; }
    bool realTimeModeOn() const override { return realTime; }
    bool correspondenceModeOn() const override { return correspondence; }
    void sendToLink(const std::string& item, const std::string& text) override {
        sent.push_back(item + "|" + text);
    }
    // When cancelSave is set, this reports that the user cancelled the unsaved-changes question.
    bool resolveUnsavedChanges() override { return !cancelSave; }
    void setUserColour(std::optional<Colour> colour) override { user = colour; }
    // The clocks are kept as ClockText output, so tests compare strings such as "20:00".
    void setClocks(long long seconds) override { clocks = ClockText(seconds); }
    void setUntitledCaption() override { untitled = true; }
    // The setters write the same fields the matching queries read, so the command's own mode
    // changes show up in later queries.
    void setRealTimeMode(bool on) override { realTime = on; }
    void setCorrespondenceMode(bool on) override { correspondence = on; }
    void arrangePlayers() override { arranged = true; }
    void clearRecordModified() override { cleared = true; }
    void showError(const std::string& message) override { errors.push_back(message); }

    std::function<void(NewGameForm&)> fill;
    bool confirmDialog = true;
    bool rtButton = false, realTime = false, correspondence = false, cancelSave = false;
    int dialogs = 0;
    std::vector<std::string> sent, errors;
    std::optional<Colour> user;
    bool untitled = false, arranged = false, cleared = false;
    std::string clocks;
};

class NewGameCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_form.myName = "me";
        m_form.myId = "ME01";
        // SetUp plays one move and sets an old black name, so each test can see whether newGame
        // reset the game.
        ASSERT_TRUE(MakeMove(m_game, {4, 4}, 0, MoveSource::Other).played());
        m_game.blackName = "old";
    }
    GameState m_game;
    NewGameForm m_form;
    PlayerPanel m_players;
    FakeHost m_host;
};

TEST_F(NewGameCommandTest, CancelledQuestionOrDialogChangesNothing) {
    m_host.cancelSave = true;
    // A cancelled save question stops the command before the dialog opens.
    newGame(m_game, m_form, m_players, m_host);
    EXPECT_EQ(m_host.dialogs, 0);
    m_host.cancelSave = false;
    m_host.confirmDialog = false;
    newGame(m_game, m_form, m_players, m_host);
    EXPECT_EQ(m_host.dialogs, 1);
    // A cancelled dialog leaves the earlier move, the old name and the modified flag untouched.
    EXPECT_EQ(m_game.lastMove, 1);
    EXPECT_EQ(m_game.blackName, "old");
    EXPECT_FALSE(m_host.cleared);
}

TEST_F(NewGameCommandTest, EvenGameOnNineLines) {
    m_host.fill = [](NewGameForm& form) {
        form.setColourButton(Colour::Black, true);
        form.whiteName = "abc";
        form.whiteId = "AB1";
        form.sizeChanged("9路");
        form.handicapChanged("0");
        form.timeText = "20分";
    };
    newGame(m_game, m_form, m_players, m_host);
    EXPECT_EQ(m_game.lastMove, 0);
    EXPECT_EQ(m_game.board[4][4], kEmpty);
    EXPECT_EQ(m_game.boardSize, 9);
    EXPECT_EQ(m_game.blackName, "me");
    EXPECT_EQ(m_game.whiteName, "abc");
    // An even game set through handicapChanged("0") takes the 5.5 komi, and 20分 reaches the clocks
    // as "20:00".
    EXPECT_EQ(m_game.komiText, "5.5");
    EXPECT_TRUE(m_game.blackMovesFirst);
    EXPECT_EQ(m_host.clocks, "20:00");
    EXPECT_EQ(m_game.handicap, 0);
    EXPECT_EQ(m_host.user, Colour::Black);
    EXPECT_TRUE(m_host.untitled && m_host.arranged && m_host.cleared);
    EXPECT_TRUE(m_host.sent.empty());
    // Both players are appended to the list after the built-in entries, each with its ID and with
    // empty IDs for the built-ins.
    EXPECT_EQ(m_players.names, (std::vector<std::string>{"まね碁くん", "Auto", "me", "abc"}));
    EXPECT_EQ(m_players.ids, (std::vector<std::string>{"", "", "ME01", "AB1"}));
    // Names already listed in another letter case are not added twice.
    m_host.fill = [](NewGameForm& form) { form.whiteName = "ABC"; };
    // m_form keeps its earlier values between calls, so only the white name differs in this second
    // run.
    newGame(m_game, m_form, m_players, m_host);
    EXPECT_EQ(m_players.names.size(), 4u);
}

TEST_F(NewGameCommandTest, HandicapStonesAndWhiteMovesFirst) {
    m_host.fill = [](NewGameForm& form) { form.handicapChanged("4"); };
    newGame(m_game, m_form, m_players, m_host);
    EXPECT_EQ(m_game.handicap, 4);
    EXPECT_FALSE(m_game.blackMovesFirst);
    // Four stones go on the board, two of which are checked here. The stone from SetUp's move at
    // the same point is replaced, and the setup board copies the result.
    EXPECT_EQ(m_game.board[4][4], kSecondMover);
    EXPECT_EQ(m_game.board[16][16], kSecondMover);
    EXPECT_EQ(m_game.setupBoard, m_game.board);
    // With handicap stones placed, white makes move 1.
    EXPECT_EQ(ColourOfMove(m_game, 1), Colour::White);
}

TEST_F(NewGameCommandTest, HandicapOnePlacesNoStone) {
    m_host.fill = [](NewGameForm& form) { form.handicapChanged("1"); };
    newGame(m_game, m_form, m_players, m_host);
    EXPECT_EQ(m_game.handicap, 1);
    EXPECT_TRUE(m_game.blackMovesFirst);
    // A handicap of 1 still records the count, but it places no stone and black moves first on an
    // empty board.
    EXPECT_EQ(m_game.board, Grid{});
}

TEST_F(NewGameCommandTest, ABadHandicapTextStopsAfterTheSize) {
    m_host.fill = [](NewGameForm& form) {
        form.sizeChanged("13路");
        form.handicapText = "x";
    };
    newGame(m_game, m_form, m_players, m_host);
    ASSERT_EQ(m_host.errors.size(), 1u);
    EXPECT_EQ(m_host.errors[0], "'x' は整数ではありません");
    // The error comes after the size and caption are already applied, and the record is not marked
    // as cleared.
    EXPECT_EQ(m_game.boardSize, 13);
    EXPECT_TRUE(m_host.untitled);
    EXPECT_FALSE(m_host.cleared);
}

TEST_F(NewGameCommandTest, LinkedGameAnnouncesTheSettings) {
    m_host.rtButton = true;
    m_host.fill = [this](NewGameForm& form) {
        form.gameKind = "ＲＴ碁";
        form.whiteName = "abc";
        // The lambda also sets the game's opponent name while the dialog runs, and the
        // announcement is built from that name.
        m_game.yourName = "abc";
    };
    newGame(m_game, m_form, m_players, m_host);
    EXPECT_TRUE(m_host.realTime);
    EXPECT_FALSE(m_host.correspondence);
    ASSERT_EQ(m_host.sent.size(), 2u);
    EXPECT_EQ(m_host.sent[0], "Who|");
    // "Who" is sent first with empty text, and then "Data" carries the announcement.
    EXPECT_EQ(m_host.sent[1], "Data|abcさん、互先:黒番/30分/打ち切りでセットしました。");
}

TEST(NewGameAnnouncement, NamesHandicapColourAndTime) {
    // Handicap 0 is worded "互先" and others as "N子". In these cases the flag picks "白番" when true
    // and "黒番" when false, and the time text is copied as given.
    EXPECT_EQ(newGameAnnouncement("abc", 0, false, "30分"),
              "abcさん、互先:黒番/30分/打ち切りでセットしました。");
    EXPECT_EQ(newGameAnnouncement("xyz", 3, true, "45分"),
              "xyzさん、3子:白番/45分/打ち切りでセットしました。");
}

}  // namespace
}  // namespace kestrow
