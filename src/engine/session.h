// The session around the rules: a move the rules have played is drawn, sounded, counted on the
// clocks and the side panel, and answered by the partner, a computer player or the outside engine.
#pragma once

#include "engine/game_state.h"
#include "engine/placement.h"

namespace kestrow {

// Who made a move: the local user (board, keys, pass) or anybody else (the record, a step along
// it, a computer player, the partner). Only the local user's moves go to the link partner.
enum class MoveSource { LocalUser, Other };

// Plays the move after move n at view point p through the rules, then lets the session react.
MoveResult MakeMove(GameState& game, Point p, int n, MoveSource source);

// The session's reaction to a move the rules played: captured stones and the stone drawn, the
// stone sound (when on), the last-move marks, the linked game's clock tick, prisoners and move
// label; then the answer (AnswerMove). A recorded move only sounds; a refused one does nothing.
void ReactToMove(GameState& game, const MoveResult& result, MoveSource source);

// The local user's pass.
MoveResult PlayPass(GameState& game);

// After move m, first match wins: the local user's move of a linked game goes to the partner;
// the mimic or Auto answers; or the position goes to the outside engine (all through the link's
// hook, LinkHandOff, for the partner and the engine). An answer that is itself answered (two
// computer players) runs after it, not inside it, so that a whole game between them needs no
// deeper call stack than one move.
void AnswerMove(GameState& game, int m, MoveSource source);

// The outside engine is to play after move m: the position goes to it through the link's hook,
// with the ko point it may not retake.
void HandToExternalPlayer(GameState& game, int m);

}  // namespace kestrow
