// The real games of the shared sample, replayed through PlayMove from their setup stones, end on
// the reference position with the reference prisoner counts.
#include <gtest/gtest.h>

#include "engine/session.h"
#include "test_support.h"

namespace kestrow {
namespace {

TEST(ReferenceGames, EverySampleGameEndsOnItsReferencePosition) {
    const auto shared = test::SharedDataDir();
    // Without the shared data directory the test is skipped and does not fail.
    if (!shared) {
        GTEST_SKIP() << "../shared/data is not beside the project: the real games are not checked";
    }
    const auto sample = *shared / "sgf-sample";
    const auto names = test::ReferenceGameNames(sample);
    // Requires more than 100 games, so an empty or partly copied sample does not pass quietly.
    ASSERT_GT(names.size(), 100u);
    for (const std::string& name : names) {
        const auto reference = test::ReadReferenceGame(sample / "refs" / (name + ".moves"));
        const auto final = test::ReadReferencePosition(sample / "refs" / (name + ".final.txt"));
        ASSERT_TRUE(reference && final) << name;
        GameState game;
        game.boardSize = reference->size;
        game.blackMovesFirst = reference->blackFirst;
        // Setup stones go on both the setup board and the board, so replay starts from the game's
        // own position.
        for (const auto& stone : reference->setup) {
            const int code = stone.black ? BlackCode(game) : WhiteCode(game);
            game.setupBoard[stone.x][stone.y] = code;
            game.board[stone.x][stone.y] = code;
        }
        int number = 0;
        for (const auto& move : reference->moves) {
            ++number;
            if (move.pass) {
                PlayPass(game);
            } else {
                MakeMove(game, {move.x, move.y}, game.currentMove, MoveSource::Other);
            }
            // A refused move leaves currentMove behind number, so this names the first move the
            // rules refused.
            ASSERT_EQ(game.currentMove, number) << name << ": move " << number << " refused";
            ASSERT_EQ(ColourOfMove(game, number), move.black ? Colour::Black : Colour::White)
                << name;
        }
        std::string expected;
        // The expected diagram is the reference rows, each ending in a newline.
        for (const std::string& row : final->rows) {
            expected += row + "\n";
        }
        EXPECT_EQ(test::Diagram(game), expected) << name;
        EXPECT_EQ(game.prisonersBlack, final->capturedByBlack) << name;
        EXPECT_EQ(game.prisonersWhite, final->capturedByWhite) << name;
    }
}

}  // namespace
}  // namespace kestrow
