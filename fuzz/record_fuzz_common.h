// What the three record fuzz targets share: the input is read as a record file of one format,
// and a record that loads must keep its values in range and survive being written and read again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "records/record_load.h"
#include "records/record_text.h"

namespace kestrow::fuzz {

inline void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// The moves of the list up to its first end entry.
inline std::vector<Point> MovesOf(const GameState& game) {
    std::vector<Point> moves;
    for (int m = 1; m <= kMaxMoves && game.moves[m].x > 0 && game.moves[m].y >= 0; ++m) {
        moves.push_back(game.moves[m]);
    }
    return moves;
}

// Loads the bytes as a file of the format; returns whether the record was taken.
inline bool LoadBytes(const uint8_t* data, size_t size, RecordFormat format, GameState& game) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> comment;
    const GameState before = game;
    const RecordResult result = LoadRecordBytes(game, bytes, format, comment);
    if (!result.ok()) {
        Check(game.moves == before.moves && game.board == before.board);
        return false;
    }
    Check(game.boardSize >= kMinBoardSize && game.boardSize <= kMaxBoardSize);
    Check(game.handicap >= 0 && game.handicap <= 9);
    Check(game.orientation >= 0 && game.orientation <= 7);
    Check(game.currentMove >= 0 && game.currentMove <= game.lastMove && game.lastMove <= kMaxMoves);
    return true;
}

}  // namespace kestrow::fuzz
