// A check of the game against its own record: the board, the move numbers, the prisoners and the
// capture log must be what replaying moves 1..currentMove from the starting position by the rules
// gives (a move that cannot be played passed over, as everywhere).
#pragma once

#include <optional>
#include <string>

#include "engine/game_state.h"

namespace kestrow {

// What differs, or nothing when the game matches its record.
std::optional<std::string> RecordMismatch(const GameState& game);

// In a debug build, stops the program with the mismatch when there is one; nothing otherwise.
void DebugCheckRecord(const GameState& game);

}  // namespace kestrow
