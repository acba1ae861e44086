/*
 * Checks GameState helpers: which colour and stone code each move number gets, column letters in
 * the two lettering styles, and what ResetGame clears or keeps.
 */
#include "engine/game_state.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

TEST(GameState, ColourOfMoveFollowsWhoMovesFirst) {
    GameState game;
    EXPECT_EQ(ColourOfMove(game, 1), Colour::Black);
    EXPECT_EQ(ColourOfMove(game, 2), Colour::White);
    EXPECT_EQ(ColourOfMove(game, 0), Colour::White);  // black is to play at the start
    EXPECT_EQ(StoneCodeOfMove(1), kFirstMover);
    EXPECT_EQ(StoneCodeOfMove(2), kSecondMover);
    // Once white moves first, colours follow the move number the other way round, and black's
    // stone code becomes kSecondMover.
    game.blackMovesFirst = false;
    EXPECT_EQ(ColourOfMove(game, 1), Colour::White);
    EXPECT_EQ(ColourOfMove(game, 0), Colour::Black);
    EXPECT_EQ(BlackCode(game), kSecondMover);
}

TEST(GameState, ColumnLettersInBothStyles) {
    const struct {
        int column;
        const char* goban;
        const char* normal;
    } cases[] = {{1, "A", "A"},  {8, "H", "H"},  {9, "J", "I"},
                 {19, "T", "S"}, {25, "Z", "Y"}, {0, "@", "@"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColumnLetter(c.column, "Goban"), c.goban) << c.column;
        EXPECT_EQ(ColumnLetter(c.column, "Normal"), c.normal) << c.column;
    }
    // Each letter read back gives its column, for all 25 columns in both styles.
    for (int column = 1; column <= 25; ++column) {
        EXPECT_EQ(ColumnFromLetter(ColumnLetter(column, "Goban")[0], "Goban"), column);
        EXPECT_EQ(ColumnFromLetter(ColumnLetter(column, "Normal")[0], "Normal"), column);
    }
}

TEST(GameState, ResetClearsTheRecordButNotTheSize) {
    GameState game;
    game.boardSize = 9;
    game.blackName = "A";
    game.settings.headerLines = {"h"};
    game.orientation = 3;
    game.board[3][3] = kFirstMover;
    game.moves[1] = {3, 3};
    game.currentMove = game.lastMove = 1;
    game.komiText = "6.5";
    game.captureLog[1] = {1, 2, 2, 1};
    game.prisonersBlack = 1;
    game.koMove = 1;
    // Board size survives the reset. Komi goes back to "0", koMove to −1, and the move label to
    // its starting text.
    ResetGame(game);
    EXPECT_EQ(game.boardSize, 9);
    EXPECT_TRUE(game.blackName.empty());
    EXPECT_TRUE(game.settings.headerLines.empty());
    EXPECT_EQ(game.orientation, 0);
    EXPECT_EQ(game.board[3][3], kEmpty);
    EXPECT_EQ(game.moves[1], kNoMove);
    EXPECT_EQ(game.currentMove, 0);
    EXPECT_EQ(game.lastMove, 0);
    EXPECT_EQ(game.komiText, "0");
    EXPECT_EQ(game.captureLog[1], CaptureEntry{});
    EXPECT_EQ(game.prisonersBlack, 0);
    EXPECT_EQ(game.koMove, -1);
    EXPECT_EQ(game.moveLabel, "0手まで");
}

}  // namespace
}  // namespace kestrow
