// Where handicap stones and star points stand on every board size.
#pragma once

#include <optional>

#include "engine/game_state.h"

namespace kestrow {

// Point of stone k (1-based) of a handicap of `count` stones on size N, in record coordinates.
std::optional<Point> HandicapPoint(int boardSize, int count, int k);

// Puts the handicap stones (code 1) on setupBoard and board; counts below 2 place nothing.
void placeHandicap(GameState& game, int count);

}  // namespace kestrow
