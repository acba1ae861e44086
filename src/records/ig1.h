// The IG1 record format: the program's own line-oriented record with the board's texts, the
// players, the comment and the moves, written from and read into a game.
#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "records/record_text.h"

namespace kestrow {

// The full record (full = true) or only its size line and move lines (full = false). Header,
// footer and comment lines that a reader would take for a section head or the size line are
// written with one more leading blank, which ReadIg1 takes off again.
RecordText WriteIg1(const GameState& game, const std::vector<std::string>& comment, bool full);

// True when the IG1 form keeps the game's starting position: its setup stones are exactly the
// standard handicap stones of its handicap, and Black moves first unless that handicap is two or
// more. A record from SGF with stones placed elsewhere, or White moving first without handicap,
// would come back from IG1 as a different game.
bool Ig1HoldsStartingPosition(const GameState& game);

// Reads an IG1 text into a game that has just been reset: header and footer lines, the fifteen
// key fields, size, handicap and moves; comment lines are appended to `comment`. Size and handicap
// keep their values when the text has no size line. On an error the game is partly filled.
RecordResult ReadIg1(const RecordText& text, GameState& game, std::vector<std::string>& comment);

}  // namespace kestrow
