// SGF records: the small set of properties the program writes (event, players, size, komi,
// handicap, setup stones, moves) and reading them back from any SGF file's main line.
#pragma once

#include <string_view>

#include "engine/game_state.h"
#include "records/record_text.h"
#include "text/charset.h"

namespace kestrow {

// The application the writer names in AP[] on its first line.
inline constexpr std::string_view kSgfApplication = "Kestrow:1.54";

// The game as SGF lines, with CA[] naming the set the lines will be saved in (CP932 is labelled
// "Shift_JIS"). Points follow the SGF standard: (x, y) as 'a' + x - 1 and 'a' + y - 1, so "aa" is
// the top-left corner; a pass, and any point off the board, as an empty value. The first line,
// "(;GM[1]FF[4]CA[..]AP[Kestrow:1.54]", also tells these files from the older layout below.
RecordText WriteSgf(const GameState& game, Charset charset = Charset::Cp932);

// Reads the bytes of an SGF file into a game that has just been reset: the root properties and the
// main line's setup stones and moves. Each value is decoded with the set the file's CA[] names;
// without CA[] (or with a name the program does not know) the set is guessed (GuessCharset).
// Setup stones AB and AW of the nodes before the first move go to setupBoard as black and white
// stones. A game whose first move is White's without a handicap of two or more has White moving
// first; when one colour plays twice in a row, a pass of the other is put between the two moves,
// so every stone keeps its colour.
// Files in the exact layout of the program's older writer ("(;", "EV[" on the second line, no
// other properties, ";)" at the end) have their points turned half a turn, as that writer wrote
// them: the letters 'a' + N - x and 'a' + N - y.
RecordResult ReadSgfBytes(std::string_view bytes, GameState& game);

// Reads SGF text that is already Unicode (lines of the record buffer, the clipboard) as
// ReadSgfBytes does; a CA[] in it is not used.
RecordResult ReadSgf(const RecordText& text, GameState& game);

// The lines of an SGF file for the record buffer, decoded whole with the file's set.
RecordText SgfFileLines(std::string_view bytes);

// The SGF letters of a point on a board of the given size ("pd" for (16, 4) on 19 x 19); empty
// for a pass or a point off the board.
std::string SgfPoint(Point p, int boardSize);

}  // namespace kestrow
