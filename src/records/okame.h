// Spectator records (傍目): the compact "@$#" form that the communication program relays, read
// into a game and written in chunks of at most 100 moves.
#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "records/record_text.h"

namespace kestrow {

constexpr int kOkameMovesPerChunk = 100;

// Reads a spectator record into a game that has just been reset: size, handicap and moves. Line
// ends carry no meaning; groups in parentheses and other characters between moves are skipped.
RecordResult ReadOkame(const RecordText& text, GameState& game);

// The record as spectator chunks: the head "@$#" + size in two digits + handicap, then the moves
// 1..lastMove as two letters each ("A@" for a pass), a new chunk "@$#" after every 100 moves;
// every chunk but the last ends with "+", the last with "-".
std::vector<std::string> WriteOkameChunks(const GameState& game);

}  // namespace kestrow
