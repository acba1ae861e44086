// Spectator records: reading the "@$#" stream whatever stands between the moves, passes and
// large boards, and the chunks the writer sends.
#include <gtest/gtest.h>

#include "case_names.h"
#include "records/okame.h"
#include "records_test_util.h"

namespace kestrow {
namespace {

using test::MovesOf;
using test::ReadCase;

class OkameRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(OkameRead, GivesSizeHandicapAndMoves) {
    const ReadCase& c = GetParam();
    GameState game;
    // Size 13 and handicap 5 are set first, so a text without a head shows that both are kept.
    game.boardSize = 13;
    game.handicap = 5;
    const RecordResult result = ReadOkame(c.text, game);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(game.boardSize, c.size);
    EXPECT_EQ(game.handicap, c.handicap);
    EXPECT_EQ(MovesOf(game), c.moves);
}

// "PD" is column 16, row 4, and "DP" is column 4, row 16.
const std::vector<Point> kTwoMoves = {{16, 4}, {4, 16}};

INSTANTIATE_TEST_SUITE_P(
    Texts, OkameRead,
    ::testing::Values(
        ReadCase{"Plain", {"@$#190PDDP-"}, 19, 0, kTwoMoves},
        ReadCase{"SplitInsideTheHead", {"@$#1", "90PDDP-"}, 19, 0, kTwoMoves},
        ReadCase{"SplitInsideAMove", {"@$#190P", "DDP-"}, 19, 0, kTwoMoves},
        ReadCase{"MarksBlanksAndGroups", {"@$#190 PD+(黒:Taro DD)", " DP -"}, 19, 0, kTwoMoves},
        ReadCase{"LowerCaseAndDigitsSkipped", {"@$#190pd1PDx9DP-"}, 19, 0, kTwoMoves},
        ReadCase{"SecondHeadSetsSizeAgain", {"@$#190PD@$#093DP"}, 9, 3, kTwoMoves},
        ReadCase{"ContinuationMark", {"@$#190PD+@$#DP-"}, 19, 0, kTwoMoves},
        ReadCase{"PassKeepsTheNumbering", {"@$#190PDA@DP-"}, 19, 0, {{16, 4}, kPassPoint, {4, 16}}},
        ReadCase{"BoardOfTwentyFiveLines", {"@$#252YYAA-"}, 25, 2, {{25, 25}, {1, 1}}},
        ReadCase{"GroupsOneAfterAnother", {"@$#190(x)PD(y)(z", ")DP-"}, 19, 0, kTwoMoves},
        ReadCase{"UnclosedGroupIsSkipped", {"@$#090(CC DD"}, 9, 0, {{3, 3}, {4, 4}}},
        ReadCase{"NoHeadKeepsSizeAndHandicap", {"PD"}, 13, 5, {{16, 4}}},
        ReadCase{"SingleCharacterAtTheEndIsDropped", {"@$#190PDD"}, 19, 0, {{16, 4}}}),
    test::CaseName());

TEST(OkameReadErrors, BadHeadsAreRefused) {
    struct Case {
        const char* text;
        const char* message;
    };
    // "1X" is not a number, "@$#19" has no digit for the handicap, "300" reads as size 30, and
    // "020" reads as size 2.
    const Case cases[] = {{"@$#1X0PD", "'1X' は整数ではありません"},
                          {"@$#19", "'' は整数ではありません"},
                          {"@$#300PD", "碁盤の大きさ 30 路は扱えません（3路から25路までです）"},
                          {"@$#020PD", "碁盤の大きさ 2 路は扱えません（3路から25路までです）"}};
    for (const Case& c : cases) {
        GameState game;
        EXPECT_EQ(ReadOkame({c.text}, game).error, c.message) << c.text;
    }
}

TEST(OkameWrite, ChunksOfAHundredMoves) {
    struct Case {
        int moves;
        std::vector<size_t> chunkLengths;
    };
    // Head 6 characters, two per move, one end mark.
    const Case cases[] = {
        {0, {7}}, {1, {9}}, {100, {207}}, {101, {207, 6}}, {250, {207, 204, 104}}};
    for (const Case& c : cases) {
        GameState game;
        for (int m = 1; m <= c.moves; ++m) {
            // Both coordinates wrap at 19, so up to 250 moves all stay on the board.
            game.moves[m] = {1 + m % 19, 1 + (m / 19) % 19};
        }
        game.lastMove = c.moves;
        const std::vector<std::string> chunks = WriteOkameChunks(game);
        ASSERT_EQ(chunks.size(), c.chunkLengths.size()) << c.moves;
        for (size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i].size(), c.chunkLengths[i]) << c.moves << " moves, chunk " << i;
            EXPECT_EQ(chunks[i].substr(0, 3), "@$#");
            // Every chunk except the last ends with "+", and the last ends with "-".
            EXPECT_EQ(chunks[i].back(), i + 1 == chunks.size() ? '-' : '+');
        }
        GameState back;
        ASSERT_TRUE(ReadOkame(chunks, back).ok());
        EXPECT_EQ(MovesOf(back), MovesOf(game)) << c.moves;
    }
}

TEST(OkameWrite, RoundTripKeepsSizeHandicapAndPasses) {
    GameState game = test::GameWithMoves(21, 3, {{21, 1}, kPassPoint, {9, 9}, {1, 21}});
    const std::vector<std::string> chunks = WriteOkameChunks(game);
    // The head "213" is size 21 with handicap 3, and the moves follow as "UA", the pass "A@", "II"
    // and "AU", then the end mark.
    EXPECT_EQ(chunks, (std::vector<std::string>{"@$#213UAA@IIAU-"}));
    const GameState back = test::Loaded(chunks, RecordFormat::Okame);
    EXPECT_EQ(back.boardSize, 21);
    EXPECT_EQ(back.handicap, 3);
    EXPECT_EQ(MovesOf(back), MovesOf(game));
    // Loading through the format also rebuilds the board, which ends up matching the board of the
    // game that was written.
    EXPECT_EQ(back.board, game.board);
}

}  // namespace
}  // namespace kestrow
