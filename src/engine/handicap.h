// Where handicap stones and star points stand on every board size.
#pragma once

#include <optional>

#include "engine/game_state.h"

namespace kestrow {

// Point of stone k (1-based) of a handicap of `count` stones on size N, in record coordinates.
std::optional<Point> HandicapPoint(int boardSize, int count, int k);

// Puts the standard handicap stones of `count` (code 1) on the grid, at the points where the
// game's size and orientation show them; counts below 2 place nothing.
void PlaceHandicapStones(Grid& grid, const GameState& game, int count);

// The same on setupBoard and board.
void placeHandicap(GameState& game, int count);

}  // namespace kestrow
