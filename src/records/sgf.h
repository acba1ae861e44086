// SGF records: the small set of properties the program writes (event, players, size, komi,
// handicap, setup stones, moves) and reading them back from any SGF file's main line.
#pragma once

#include "engine/game_state.h"
#include "records/record_text.h"

namespace kestrow {

// The game as SGF lines. Points are written turned half a turn: (x, y) as the letters
// 'a' + N - x and 'a' + N - y; a pass, and any point off the board, as 'a' + N twice.
RecordText WriteSgf(const GameState& game);

// Reads the root properties and main-line moves of an SGF text into a game that has just been
// reset. Setup stones AB and AW of the nodes before the first move go to setupBoard as black and
// white stones; moves take turns by their number whatever their colour letter says.
RecordResult ReadSgf(const RecordText& text, GameState& game);

// The SGF letters of a point on a board of the given size ("dp" for (16, 4) on 19 x 19).
std::string SgfPoint(Point p, int boardSize);

}  // namespace kestrow
