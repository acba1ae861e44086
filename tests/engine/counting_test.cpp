#include "engine/counting.h"

#include <gtest/gtest.h>

#include "engine/navigation.h"
#include "engine/session.h"
#include "recording_events.h"
#include "test_support.h"

namespace kestrow {
namespace {

using test::GameFromDiagram;
using test::RecordingEvents;

// The countBoard as rows of '.', 'X' and 'O'.
std::string CountDiagram(const GameState& game) {
    std::string text;
    for (int y = 1; y <= game.boardSize; ++y) {
        for (int x = 1; x <= game.boardSize; ++x) {
            const int code = game.countBoard[x][y];
            text += code == kEmpty ? '.' : code == BlackCode(game) ? 'X' : 'O';
        }
        text += '\n';
    }
    return text;
}

// Black holds columns 1-2 with two dead white stones in them, white holds columns 9-10 less the
// two stones that jut out of its wall; columns 4-7 touch both walls.
const std::vector<std::string> kFinishedGame = {
    "..X....O..", "..X....O..", "..X....O..", "..X....O..", "O.X....OO.",
    "O.X....OO.", "..X....O..", "..X....O..", "..X....O..", "..X....O..",
};

class CountingTest : public ::testing::Test {
  protected:
    void start(GameState& game) {
        game.events = &events;
        StartCounting(game, counting);
    }
    RecordingEvents events;
    CountingState counting;
};

TEST_F(CountingTest, EmptyBoardIsNeutralAndEven) {
    GameState game;
    game.boardSize = 9;
    start(game);
    EXPECT_TRUE(game.countingMode);
    EXPECT_EQ(events.countingSwitches, std::vector<bool>{true});
    const Territory territory = CountTerritory(game);
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            EXPECT_EQ(territory.owner[x][y], 0);
        }
    }
    EXPECT_EQ(game.boardResult, 0);
    EXPECT_EQ(events.lastResult(), "盤面持碁");
}

// 25 : 19 before komi; the codes of the colours swap in a handicap game, the result does not.
TEST_F(CountingTest, TerritoryPrisonersAndDeadStonesInBothCodeOrders) {
    for (const bool blackFirst : {true, false}) {
        GameState game = GameFromDiagram(kFinishedGame, blackFirst);
        game.prisonersBlack = 3;
        game.prisonersWhite = 1;
        game.komiText = "6.5";
        start(game);
        ASSERT_TRUE(RemoveDead(game, counting, {1, 5}));
        EXPECT_EQ(game.deadCount[WhiteCode(game)], 2) << blackFirst;
        EXPECT_EQ(game.deadCount[BlackCode(game)], 0);
        const Territory territory = CountTerritory(game);
        EXPECT_EQ(territory.points[BlackCode(game)], 20);
        EXPECT_EQ(territory.points[WhiteCode(game)], 18);
        EXPECT_EQ(territory.owner[5][5], 3) << "the dame between both walls counts for nobody";
        EXPECT_EQ(territory.owner[3][5], -1);
        EXPECT_EQ(game.boardResult, 6);
        EXPECT_EQ(events.lastResult(), "盤面黒6目勝ち");
        EXPECT_EQ(ClickResultBox(game, counting), 18);
        EXPECT_EQ(events.lastResult(), "白0.5目勝ち");
        counting.resultState = 0;
        StopCounting(game);
    }
}

TEST_F(CountingTest, ResultBoxClicksAlternateAndShrink) {
    GameState game = GameFromDiagram(kFinishedGame);
    game.komiText = "6.5";
    start(game);
    const std::string boardText = events.lastResult();
    std::vector<int> sizes;
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        sizes.push_back(ClickResultBox(game, counting));
        texts.push_back(events.lastResult());
    }
    EXPECT_EQ(sizes, (std::vector<int>{18, 13, 13, 8, 8, 18}));
    EXPECT_EQ(texts[1], boardText);
    EXPECT_EQ(texts[5], boardText);
    EXPECT_NE(texts[0], boardText);
    EXPECT_EQ(texts[0], texts[2]);

    // Outside counting a click changes the size only.
    StopCounting(game);
    const size_t shown = events.results.size();
    EXPECT_EQ(ClickResultBox(game, counting), 18);
    EXPECT_EQ(events.results.size(), shown);
    EXPECT_EQ(events.results.back(), "");
}

TEST_F(CountingTest, KomiThatIsNoNumberKeepsTheTextAndReportsIt) {
    GameState game = GameFromDiagram(kFinishedGame);
    game.komiText = "6.5目";
    counting.resultState = 1;
    start(game);
    EXPECT_TRUE(events.results.empty());
    ASSERT_EQ(events.errors.size(), 1U);
    EXPECT_EQ(events.errors[0], "'6.5目' は整数ではありません");
    // The board result does not depend on the komi.
    ClickResultBox(game, counting);
    EXPECT_EQ(events.results.size(), 1U);
    EXPECT_EQ(events.results[0].rfind("盤面", 0), 0U);
}

TEST(ResultTexts, BoardAndKomiResults) {
    EXPECT_EQ(BoardResultText(10), "盤面黒10目勝ち");
    EXPECT_EQ(BoardResultText(-3), "盤面白3目勝ち");
    EXPECT_EQ(BoardResultText(0), "盤面持碁");
    struct Case {
        int boardResult;
        const char* komi;
        const char* text;  // nullptr: the komi is no number
    };
    const Case cases[] = {
        {10, "6.5", "黒3.5目勝ち"},
        {10, "7", "黒3目勝ち"},
        {6, "6.5", "白0.5目勝ち"},
        {0, "0", "持碁"},
        {5, " 5 ", "持碁"},
        {0, "-0.5", "黒0.5目勝ち"},
        {10, "+2.5", "黒7.5目勝ち"},
        {10, "6.1", "黒3.9目勝ち"},
        {3, "1e1", "白7目勝ち"},
        {-20, "5.5", "白25.5目勝ち"},
        {1, ".5", "黒0.5目勝ち"},
        {1, "5.", "白4目勝ち"},
        {0, "", nullptr},
        {0, "6,5", nullptr},
        {0, "inf", nullptr},
        {0, "nan", nullptr},
        {0, "1e400", nullptr},
        {0, "0x10", nullptr},
        {0, ".", nullptr},
        {0, "-", nullptr},
        {0, "1e", nullptr},
        {0, "６．５", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> text = KomiResultText(c.boardResult, c.komi);
        if (c.text == nullptr) {
            EXPECT_FALSE(text.has_value()) << c.komi;
        } else {
            EXPECT_EQ(text.value_or("(no number)"), c.text) << c.komi;
        }
    }
    EXPECT_EQ(ShortestNumber(7.0F), "7");
    EXPECT_EQ(ShortestNumber(0.5F), "0.5");
}

// A single dead stone with an empty neighbour, taken off and put back: the counts go back to
// zero, never below.
TEST_F(CountingTest, PuttingBackALoneStoneRestoresTheCountExactly) {
    GameState game = GameFromDiagram({
        "..X..",
        ".OX..",
        "XXX..",
        ".....",
        ".....",
    });
    start(game);
    ASSERT_TRUE(RemoveDead(game, counting, {2, 2}));
    EXPECT_EQ(game.deadCount[WhiteCode(game)], 1);
    EXPECT_FALSE(RemoveDead(game, counting, {2, 2})) << "a stone already taken off";
    ASSERT_TRUE(RestoreDead(game, counting, {2, 2}));
    EXPECT_EQ(game.deadCount[WhiteCode(game)], 0);
    EXPECT_EQ(game.countBoard, game.board);
    EXPECT_FALSE(RestoreDead(game, counting, {2, 2})) << "both boards agree";
    EXPECT_FALSE(RestoreDead(game, counting, {3, 3}));
    EXPECT_EQ(game.deadCount[BlackCode(game)], 0);
}

// Dead stones of both colours touch: the black click walks through the place of the white stone
// taken off before, and a right click brings back exactly what it took.
TEST_F(CountingTest, RestoringBringsBackExactlyWhatAClickTookWhenColoursTouch) {
    GameState game = GameFromDiagram({
        "XOXO.",
        "OXXO.",
        "OOOO.",
        ".....",
        ".....",
    });
    const int black = BlackCode(game);
    const int white = WhiteCode(game);
    start(game);
    ASSERT_TRUE(RemoveDead(game, counting, {2, 1}));  // the white stone among the black ones
    EXPECT_EQ(game.deadCount[white], 1);
    ASSERT_TRUE(RemoveDead(game, counting, {1, 1}));  // reaches the other black chain through it
    EXPECT_EQ(game.deadCount[black], 4);
    EXPECT_EQ(CountDiagram(game), "...O.\nO..O.\nOOOO.\n.....\n.....\n");

    ASSERT_TRUE(RestoreDead(game, counting, {1, 1}));
    EXPECT_EQ(game.deadCount[black], 0);
    EXPECT_EQ(game.deadCount[white], 1);
    EXPECT_EQ(CountDiagram(game), "X.XO.\nOXXO.\nOOOO.\n.....\n.....\n");
    ASSERT_TRUE(RestoreDead(game, counting, {2, 1}));
    EXPECT_EQ(game.deadCount[white], 0);
    EXPECT_EQ(game.countBoard, game.board);

    // The same clicks put back in the other order.
    RemoveDead(game, counting, {2, 1});
    RemoveDead(game, counting, {3, 2});
    ASSERT_TRUE(RestoreDead(game, counting, {2, 1}));
    EXPECT_EQ(game.deadCount[white], 0);
    EXPECT_EQ(game.deadCount[black], 4);
    ASSERT_TRUE(RestoreDead(game, counting, {2, 2}));
    EXPECT_EQ(game.deadCount[black], 0);
    EXPECT_EQ(game.countBoard, game.board);
}

TEST_F(CountingTest, LeavingAndEnteringAgainStartsFromTheBoard) {
    GameState game = GameFromDiagram(kFinishedGame);
    start(game);
    RemoveDead(game, counting, {1, 5});
    ClickResultBox(game, counting);
    StopCounting(game);
    EXPECT_FALSE(game.countingMode);
    EXPECT_EQ(events.results.back(), "");
    EXPECT_FALSE(RemoveDead(game, counting, {8, 1})) << "no overlay while counting is off";
    MakeMove(game, {5, 5}, game.currentMove, MoveSource::LocalUser);
    start(game);
    EXPECT_EQ(game.deadCount[1] + game.deadCount[2], 0);
    EXPECT_EQ(game.countBoard, game.board);
    EXPECT_EQ(counting.resultState, 1) << "the display state is kept";
    EXPECT_EQ(events.countingSwitches, (std::vector<bool>{true, false, true}));
}

// A step back or a turn of the board while counting leaves countBoard behind; the recount after
// the command starts afresh instead of counting stones that are no longer there.
TEST_F(CountingTest, ABoardChangedUnderCountingIsCountedAfresh) {
    GameState game = GameFromDiagram(kFinishedGame);
    MakeMove(game, {5, 5}, game.currentMove, MoveSource::LocalUser);
    start(game);
    RemoveDead(game, counting, {1, 5});
    TakeBack(game);
    RecountAfterCommand(game, counting);
    EXPECT_EQ(game.countBoard, game.board);
    EXPECT_EQ(game.deadCount[1] + game.deadCount[2], 0);
    EXPECT_FALSE(RestoreDead(game, counting, {1, 5}));
}

TEST_F(CountingTest, ACommandThatLeavesTheBoardKeepsTheDeadStones) {
    GameState game = GameFromDiagram(kFinishedGame);
    start(game);
    ASSERT_TRUE(RemoveDead(game, counting, {1, 5}));
    const Grid counted = game.countBoard;
    RecountAfterCommand(game, counting);
    EXPECT_EQ(game.countBoard, counted);
    EXPECT_TRUE(RestoreDead(game, counting, {1, 5}));
}

}  // namespace
}  // namespace kestrow
