// The built-in computer players (the mimic "まね碁くん" and "Auto") and who answers a move.
#pragma once

#include "engine/game_state.h"

namespace kestrow {

// After move m: the link partner, the mimic, Auto or the outside engine answers, first match wins.
void AnswerMove(GameState& game, int m, bool localInput);

// The mimic plays the point reflected through the centre; when it cannot, it resigns
// ("投了です。").
void MimicAnswer(GameState& game, Point view);

// Auto answers with the stored next move when the move at `view` equals the stored one.
void AutoAnswer(GameState& game, Point view);

}  // namespace kestrow
