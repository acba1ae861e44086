// Seeded random games on every size, played forward and taken back to the first move, with the
// whole state compared at every step and checked against its record now and then; then replayed
// by navigation to the end.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/consistency.h"
#include "engine/navigation.h"
#include "engine/session.h"
#include "test_support.h"

namespace kestrow {
namespace {

// What must be the same whenever play stands at the same move.
struct Snapshot {
    Grid board;
    Grid numberBoard;
    int currentMove;
    int prisonersBlack;
    int prisonersWhite;
    std::array<CaptureEntry, kMaxCaptures + 1> captureLog;
    bool koRestricts;
    Point ko;
    std::string label;
    std::vector<std::string> notes;
    // The defaulted comparison checks every field, so any difference in board, numbers, prisoners,
    // capture log, ko, label or notes fails.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// gtest calls this to print Snapshots in failure messages. It shows the header line, the top-left
// 7 × 7 corner of the board, the logged captures and the notes.
void PrintTo(const Snapshot& s, std::ostream* out) {
    *out << "move " << s.currentMove << " prisoners " << s.prisonersBlack << "/" << s.prisonersWhite
         << " ko " << s.koRestricts << "@" << s.ko.x << "," << s.ko.y << " " << s.label << "\n";
    for (int y = 1; y < kGridSize; ++y) {
        for (int x = 1; x < 8; ++x) {
            *out << s.board[x][y] << "/" << s.numberBoard[x][y] << " ";
        }
        *out << "\n";
        // The break after row 7 keeps the printed board short.
        if (y > 6) {
            break;
        }
    }
    // Entries 1 through the total prisoner count are printed, since the snapshot test checks that
    // there is one log entry per prisoner.
    for (int i = 1; i <= s.prisonersBlack + s.prisonersWhite; ++i) {
        const CaptureEntry& e = s.captureLog[i];
        *out << "[" << e.capturingMove << " " << e.x << "," << e.y << " " << e.placingMove << "]";
    }
    for (const auto& note : s.notes) {
        *out << note;
    }
}

Snapshot snapshot(GameState& game) {
    // The capture notes are rebuilt first, so they describe the current move and not a move
    // visited earlier.
    RefreshCaptureNotes(game);
    // The ko counts only when it was made by the current move. Otherwise the ko point is zeroed,
    // so leftover koX/koY values cannot make equal positions compare unequal.
    const bool ko = game.koMove == game.currentMove && game.koMove > 0;
    return {game.board,
            game.numberBoard,
            game.currentMove,
            game.prisonersBlack,
            game.prisonersWhite,
            game.captureLog,
            ko,
            ko ? Point{game.koX, game.koY} : Point{},
            game.moveLabel,
            game.captureNotes};
}

// Plays up to `moves` random legal moves (passes now and then).
void playRandomGame(GameState& game, std::mt19937& random, int moves) {
    std::uniform_int_distribution<int> coord(1, game.boardSize);
    for (int i = 0; i < moves; ++i) {
        const int before = game.currentMove;
        // About one turn in 40 is a pass.
        if (random() % 40 == 0) {
            PlayPass(game);
        } else {
            // Up to 20 random points are tried; the loop ends as soon as one is accepted, which
            // shows as a change in currentMove.
            for (int attempt = 0; attempt < 20 && game.currentMove == before; ++attempt) {
                MakeMove(game, {coord(random), coord(random)}, game.currentMove,
                         MoveSource::LocalUser);
            }
        }
        // If all 20 points were refused, the turn falls back to a pass.
        if (game.currentMove == before) {
            PlayPass(game);
        }
    }
}

TEST(RandomGames, TakingBackEveryMoveRetracesTheGame) {
    // A fixed seed makes every run play the same games.
    std::mt19937 random(20261212);
    int totalCaptures = 0;
    for (int size = kMinBoardSize; size <= kMaxBoardSize; ++size) {
        for (int round = 0; round < 2; ++round) {
            GameState game;
            game.boardSize = size;
            // Round 0 has black moving first, and round 1 white.
            game.blackMovesFirst = round == 0;
            game.showNumbers = true;
            std::vector<Snapshot> forward{snapshot(game)};
            // Twice the number of points, capped at kMaxMoves: for example 722 turns on a 19
            // board.
            const int moves = size * size * 2;
            for (int i = 0; i < moves && game.currentMove < kMaxMoves; ++i) {
                playRandomGame(game, random, 1);
                forward.push_back(snapshot(game));
                // Each captured stone must have exactly one entry in the capture log.
                ASSERT_EQ(game.capturesLogged(), game.prisonersBlack + game.prisonersWhite);
                if (i % 50 == 0) {
                    ASSERT_EQ(RecordMismatch(game), std::nullopt)
                        << "size " << size << " move " << i;
                }
            }
            ASSERT_EQ(RecordMismatch(game), std::nullopt) << "size " << size;
            totalCaptures += game.capturesLogged();
            const Grid finalBoard = game.board;
            // Taking back move k must restore the snapshot taken at move k − 1. forward[0] holds
            // the empty start, so the index is k − 1.
            for (int k = game.currentMove; k > 0; --k) {
                TakeBack(game);
                ASSERT_EQ(snapshot(game), forward[static_cast<size_t>(k - 1)])
                    << "size " << size << " back to move " << k - 1;
                if (k % 50 == 0) {
                    ASSERT_EQ(RecordMismatch(game), std::nullopt) << "size " << size << " back";
                }
            }
            // Taken all the way back, only the setup stones remain.
            ASSERT_EQ(game.board, game.setupBoard);
            GoToLast(game);
            EXPECT_EQ(game.board, finalBoard) << size;
            EXPECT_EQ(RecordMismatch(game), std::nullopt) << "size " << size;
            GoToFirst(game);
            EXPECT_EQ(snapshot(game).board, forward.front().board);
            EXPECT_EQ(game.capturesLogged(), 0);
            // Stepping forward by lastMove from the first move must reach the same final board as
            // GoToLast.
            StepForward(game, game.lastMove);
            EXPECT_EQ(game.board, finalBoard) << size;
            EXPECT_EQ(RecordMismatch(game), std::nullopt) << "size " << size;
        }
    }
    // Guards that the random games really exercise captures, and not just placing stones.
    EXPECT_GT(totalCaptures, 1000) << "the games should capture a lot";
}

TEST(RecordCheck, FindsWhatTheMovesDoNotExplain) {
    GameState game;
    game.boardSize = 9;
    for (const Point p : {Point{3, 3}, Point{4, 3}, Point{5, 5}}) {
        ASSERT_TRUE(PlayMove(game, p, game.currentMove).placed());
    }
    ASSERT_EQ(RecordMismatch(game), std::nullopt);

    GameState lostStone = game;
    // Each copy breaks one thing the moves must explain: a stone removed, a prisoner no capture
    // made, and move 2 replaying move 1's point.
    lostStone.board[4][3] = kEmpty;
    EXPECT_NE(RecordMismatch(lostStone), std::nullopt);
    GameState extraPrisoner = game;
    extraPrisoner.prisonersWhite = 1;
    EXPECT_NE(RecordMismatch(extraPrisoner), std::nullopt);
    GameState occupied = game;
    occupied.moves[2] = occupied.moves[1];
    EXPECT_NE(RecordMismatch(occupied), std::nullopt);
}

}  // namespace
}  // namespace kestrow
