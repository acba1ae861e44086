/*
 * Builds test games by writing a move list as IG1 and loading that text, so each game goes through
 * the same load a real file does. Loaded reports any load error as a test failure but still
 * returns the game.
 */
#include "records_test_util.h"

#include <gtest/gtest.h>

#include "records/ig1.h"

namespace kestrow::test {

GameState GameWithMoves(int size, int handicap, const std::vector<Point>& moves) {
    GameState game;
    game.boardSize = size;
    game.handicap = handicap;
    for (size_t i = 0; i < moves.size(); ++i) {
        // Record moves start at index 1, so the list is shifted by one.
        game.moves[i + 1] = moves[i];
    }
    return Loaded(WriteIg1(game, {}, false), RecordFormat::Ig1);
}

GameState Loaded(const RecordText& text, RecordFormat format, std::vector<std::string>* comment) {
    GameState game;
    std::vector<std::string> lines;
    // Without a caller's buffer, the comment lines go into a local vector and are dropped.
    const RecordResult result = LoadRecordText(game, text, format, comment ? *comment : lines);
    EXPECT_TRUE(result.ok()) << result.error;
    return game;
}

}  // namespace kestrow::test
