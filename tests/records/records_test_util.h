// Small helpers of the record tests: a game built from a list of record points, the moves of a
// game as a list, and the cases of the readers' tables.
#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "records/record_load.h"

namespace kestrow::test {

// The moves of the list up to the first end entry.
inline std::vector<Point> MovesOf(const GameState& game) {
    std::vector<Point> moves;
    for (int m = 1; m <= kMaxMoves && game.moves[m].x > 0 && game.moves[m].y >= 0; ++m) {
        moves.push_back(game.moves[m]);
    }
    return moves;
}

// A game of the given size and handicap whose record is `moves`, loaded as the program loads a
// record (through the IG1 moves-only text), so board, stones and counts follow the rules.
GameState GameWithMoves(int size, int handicap, const std::vector<Point>& moves);

// A hand-made record and what reading it gives: the board size, the handicap and the moves.
struct ReadCase {
    const char* name;
    RecordText text;
    int size;
    int handicap;
    std::vector<Point> moves;
};

// Loads lines as the given format into a new game; fails the test on an error.
GameState Loaded(const RecordText& text, RecordFormat format,
                 std::vector<std::string>* comment = nullptr);

}  // namespace kestrow::test
