// The rules: PlayMove with its legality checks, captures, prisoners, the capture log, ko and
// suicide. The rules change the game and say what happened; the session (session.h) reacts.
#pragma once

#include <array>
#include <vector>

#include "engine/game_state.h"

namespace kestrow {

// The four neighbours in the order the rules look at them: above, left, below, right.
inline std::array<Point, 4> NeighboursOf(Point p) {
    return {{{p.x, p.y - 1}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x + 1, p.y}}};
}

// What one call of PlayMove did.
struct MoveResult {
    enum class Kind {
        Refused,   // illegal: the game is unchanged
        Recorded,  // a move after another than the current one: written into the move list only
        Placed,    // played on the board: it is now the current move
    };
    Kind kind = Kind::Refused;
    int move = 0;  // its number
    Point point;   // its view point
    bool pass = false;
    std::vector<Point> captured;  // view points of the stones taken off, in the order they went

    bool played() const { return kind != Kind::Refused; }
    bool placed() const { return kind == Kind::Placed; }
};

// Plays the move after move n at view point p by the rules, touching nothing but the game. An
// illegal move leaves the game unchanged.
MoveResult PlayMove(GameState& game, Point p, int n);

// The view point of the pass (record point (1, 0)).
Point PassViewPoint(const GameState& game);

// Distinct empty neighbours of the group of `code` that holds (x, y), on `board`.
int CountLiberties(const GameState& game, int code, int x, int y);

// True when the stone at view point p has no neighbour of its own code and one liberty: a stone
// that has just taken a ko.
bool IsLoneStoneInAtari(const GameState& game, Point p);

// The keima test: true when a knight's-move point inside the board holds a stone of code c, and
// always while currentMove < 2.
bool KeimaOk(const GameState& game, int x, int y, int c);

}  // namespace kestrow
