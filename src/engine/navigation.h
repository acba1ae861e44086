// Moving along the record: steps forward and back, first and last move, the replay step, cutting
// off later moves, the move label and the capture notes.
#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"

namespace kestrow {

void StepForward(GameState& game, int steps);
void StepBack(GameState& game, int steps);
// One step back; requires currentMove > 0.
void TakeBack(GameState& game);
void GoToFirst(GameState& game);
// Plays on to the last move; a move that cannot be played is passed over without a stone. Returns
// the numbers of the moves passed over.
std::vector<int> GoToLast(GameState& game);
// Plays the record on to move `last` by the rules alone: nothing is drawn or sounded and nobody
// answers. A move that cannot be played is passed over alone, as GoToLast does. Returns the
// numbers of the moves passed over.
std::vector<int> PlayOnByRules(GameState& game, int last);
void ReplayStep(GameState& game);

// When moves follow the current one, asks through the events interface and on Yes cuts them off.
// Returns false when the user said No (the save goes on with the whole record).
bool TruncateAfterCurrent(GameState& game);

// The label of the side panel ("黒12手：Q16まで", "0手まで"), stored and reported.
void UpdateMoveLabel(GameState& game);
std::string MoveLabelText(const GameState& game);

// Rebuilds the notes of captured numbered stones whose point was played on again.
void RefreshCaptureNotes(GameState& game);
// The notes three to a line, joined with LF.
std::string CaptureNotesText(const GameState& game);

// Reports both prisoner counts to the screen.
void ReportPrisoners(const GameState& game);

}  // namespace kestrow
