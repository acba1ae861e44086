/*
 * Checks where handicap stones go. A helper collects HandicapPoint's result for each stone index
 * in turn, and a table compares that list for each board size and count. A second test puts stones
 * on a GameState and looks for them in the view frame that the orientation code sets.
 */
#include "engine/handicap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/orientation.h"

namespace kestrow {
namespace {

// Collects points in stone order k = 1..count, so the table checks order as well as content. Any k
// that yields no point is skipped, which is how {8, 4} and {12, 9} end up empty.
std::vector<Point> handicapPoints(int size, int count) {
    std::vector<Point> points;
    for (int k = 1; k <= count; ++k) {
        if (const auto p = HandicapPoint(size, count, k)) {
            points.push_back(*p);
        }
    }
    return points;
}

TEST(Handicap, PointsByTable) {
    const struct {
        int size;
        int count;
        std::vector<Point> expected;
    } cases[] = {
        {19, 2, {{4, 16}, {16, 4}}},
        {19, 5, {{4, 16}, {16, 4}, {16, 16}, {4, 4}, {10, 10}}},
        {13, 6, {{4, 10}, {10, 4}, {10, 10}, {4, 4}, {4, 7}, {10, 7}}},
        {19,
         9,
         {{4, 16}, {16, 4}, {16, 16}, {4, 4}, {4, 10}, {16, 10}, {10, 4}, {10, 16}, {10, 10}}},
        {9, 5, {{3, 7}, {7, 3}, {7, 7}, {3, 3}, {5, 5}}},
        {9, 9, {{3, 7}, {7, 3}, {7, 7}, {3, 3}, {5, 5}}},
        {10, 5, {{3, 8}, {8, 3}, {8, 8}, {3, 3}, {5, 5}}},
        {7, 3, {{4, 4}, {4, 4}, {4, 4}}},
        {8, 4, {}},
        {12, 9, {}},
        {25, 7, {{4, 22}, {22, 4}, {22, 22}, {4, 4}, {4, 13}, {22, 13}, {13, 13}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(handicapPoints(c.size, c.count), c.expected) << c.size << "/" << c.count;
    }
}

TEST(Handicap, PlacesSecondMoverStonesInTheViewFrame) {
    GameState game;
    game.boardSize = 19;
    placeHandicap(game, 1);
    // With one stone nothing is placed, and the board stays a default grid.
    EXPECT_EQ(game.board, Grid{});
    game.orientation = 2;
    placeHandicap(game, 2);
    // Under orientation 2 the record point (4, 16) maps to another view square, so the stone
    // appears there on both the live and setup boards, and board[4][16] stays empty.
    const Point v = RecordToView(game, {4, 16});
    EXPECT_EQ(game.board[v.x][v.y], kSecondMover);
    EXPECT_EQ(game.setupBoard[v.x][v.y], kSecondMover);
    EXPECT_EQ(game.board[4][16], kEmpty);
}

}  // namespace
}  // namespace kestrow
