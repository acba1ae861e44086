/*
 * Replays the game from a fresh state and compares the live game with the result, field by field.
 * The replay starts from the game's own setup board and settings and plays the same move list up
 * to the same current move. RecordMismatch names the first field that differs, and
 * DebugCheckRecord turns a mismatch into a stop of a debug build.
 */
#include "engine/consistency.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/navigation.h"

namespace kestrow {

std::optional<std::string> RecordMismatch(const GameState& game) {
    auto replay = std::make_unique<GameState>();
    replay->boardSize = game.boardSize;
    replay->orientation = game.orientation;
    replay->blackMovesFirst = game.blackMovesFirst;
    replay->keimaRule = game.keimaRule;
    replay->setupBoard = game.setupBoard;
    // The replay starts from the setup stones, so stones placed before move 1 are on both boards.
    replay->board = game.setupBoard;
    replay->moves = game.moves;
    // The whole move list is copied, but only moves 1..currentMove are played, so moves past the
    // current one are not compared.
    PlayOnByRules(*replay, game.currentMove);
    // Fields are compared in a fixed order: board, numbers, prisoners, capture log. Only the first
    // difference is reported.
    if (replay->board != game.board) {
        return std::string("the stones differ from the replayed moves");
    }
    if (replay->numberBoard != game.numberBoard) {
        return std::string("the move numbers differ from the replayed moves");
    }
    if (replay->prisonersBlack != game.prisonersBlack ||
        replay->prisonersWhite != game.prisonersWhite) {
        return std::string("the prisoners differ from the replayed moves");
    }
    if (replay->captureLog != game.captureLog) {
        return std::string("the capture log differs from the replayed moves");
    }
    return std::nullopt;
}

// With NDEBUG defined, the body is empty and the parameter goes unused.
void DebugCheckRecord([[maybe_unused]] const GameState& game) {
#ifndef NDEBUG
    if (const std::optional<std::string> mismatch = RecordMismatch(game)) {
        std::fprintf(stderr, "kestrow: the game does not match its record: %s\n",
                     mismatch->c_str());
        std::abort();
    }
#endif
}

}  // namespace kestrow
