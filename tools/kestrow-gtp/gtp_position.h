// The Go Text Protocol side of a hand-off: the commands that set a position up in an engine, the
// reading of its genmove reply, the legality of the move it chose and the answer for Kestrow.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hand_off.h"

namespace kestrow {

// GTP vertex of a record point ("Q16"): GTP counts rows from the bottom, Kestrow from the top.
std::string GtpVertex(Point record, int size);

// The engine's move: a point in record coordinates, a pass or a resignation.
struct EngineMove {
    enum class Kind { Play, Pass, Resign } kind = Kind::Pass;
    Point point;
    friend bool operator==(const EngineMove&, const EngineMove&) = default;
};

// The move in the text of a successful genmove reply ("Q16", "pass", "resign", any case);
// nothing when the text names no point of the board.
std::optional<EngineMove> ReadGenmoveReply(std::string_view reply, int size);

// boardsize, clear_board and the stones, one play command each. When a ko is to be honoured
// and the capture that made it can be found, the captured stone goes on the board and the
// capture is played last, so that the engine knows the ko as if it had seen the game.
std::vector<std::string> PositionCommands(const RecordPosition& position, bool engineBlack);

// When `now` is `before` with one move of the engine's opponent played on it (a stone and its
// captures, or a pass), the play command of that move: an engine that holds `before` then
// knows the game as played, its ko included. Nothing when the positions differ otherwise.
std::optional<std::string> FollowUpCommand(const RecordPosition& before, const RecordPosition& now,
                                           bool engineBlack);

// "genmove b" or "genmove w".
std::string GenmoveCommand(bool engineBlack);

// Why Kestrow would refuse the move, or nothing when it is legal: an occupied point, the ko
// point, a move without liberties that captures nothing.
std::optional<std::string> IllegalityOf(const RecordPosition& position, bool engineBlack,
                                        Point move);

// Plays the move on the position: the stone, and the opponent's groups it leaves without liberty
// taken off.
void PlaceStone(RecordPosition& position, bool black, Point move);

// The two lines of the answer to Kestrow: the point as a column letter and two digits ("Q04",
// a pass "A00") and the move number of the hand-off; a resignation answers "投了".
std::vector<std::string> AnswerLines(const EngineMove& move, int moveNumber);

}  // namespace kestrow
