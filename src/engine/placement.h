// The rules engine: PlayMove, the single entry of every move, with its legality checks, captures,
// prisoners, the capture log, ko and suicide.
#pragma once

#include <array>

#include "engine/game_state.h"

namespace kestrow {

// The four neighbours in the order the rules look at them: above, left, below, right.
inline std::array<Point, 4> NeighboursOf(Point p) {
    return {{{p.x, p.y - 1}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x + 1, p.y}}};
}

// Plays the move after move n at view point p. localInput marks a move the local user entered.
// An illegal move leaves the game unchanged. Returns true when a move was placed or recorded.
bool PlayMove(GameState& game, Point p, int n, bool localInput);

// The pass: PlayMove at the view point of record point (1, 0) with n = currentMove, local input.
void PlayPass(GameState& game);

// Distinct empty neighbours of the group of `code` that holds (x, y), on `board`.
int CountLiberties(const GameState& game, int code, int x, int y);

// True when the stone at view point p has no neighbour of its own code and one liberty: a stone
// that has just taken a ko.
bool IsLoneStoneInAtari(const GameState& game, Point p);

// The keima test: true when a knight's-move point inside the board holds a stone of code c, and
// always while currentMove < 2.
bool KeimaOk(const GameState& game, int x, int y, int c);

}  // namespace kestrow
