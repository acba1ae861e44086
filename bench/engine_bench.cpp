// Replaying real games move by move (rules and session), and jumping over a long record with many
// captures.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/navigation.h"
#include "engine/session.h"
#include "test_support.h"

namespace kestrow {
namespace {

// Reads every reference game in sgf-sample's refs folder. An absent shared folder gives an empty
// list, and a .moves file that fails to read is left out, so the list may hold fewer games than
// names.
std::vector<test::ReferenceGame> loadSampleGames() {
    std::vector<test::ReferenceGame> games;
    const auto shared = test::SharedDataDir();
    if (!shared) {
        return games;
    }
    const auto sample = *shared / "sgf-sample";
    for (const auto& name : test::ReferenceGameNames(sample)) {
        if (auto game = test::ReadReferenceGame(sample / "refs" / (name + ".moves"))) {
            games.push_back(std::move(*game));
        }
    }
    return games;
}

void BM_ReplaySampleGames(benchmark::State& state) {
    // Static, so the files are read once per run. An empty list reports an error instead of timing
    // an empty loop.
    static const std::vector<test::ReferenceGame> games = loadSampleGames();
    if (games.empty()) {
        state.SkipWithError("../shared/data is not beside the project");
        return;
    }
    int64_t moves = 0;
    GameState game;
    for (auto _ : state) {
        for (const auto& reference : games) {
            // One GameState is reused: reset, then size, first player and setup stones, copied
            // into setupBoard so the start position includes them.
            ResetGame(game);
            game.boardSize = reference.size;
            game.blackMovesFirst = reference.blackFirst;
            for (const auto& stone : reference.setup) {
                game.board[stone.x][stone.y] = stone.black ? BlackCode(game) : WhiteCode(game);
            }
            game.setupBoard = game.board;
            for (const auto& move : reference.moves) {
                if (move.pass) {
                    PlayPass(game);
                } else {
                    // Each move is played at game.currentMove, so the reference moves are appended
                    // in order.
                    MakeMove(game, {move.x, move.y}, game.currentMove, MoveSource::Other);
                }
            }
            // Passes are counted too; with kIsRate the total becomes moves per second of elapsed
            // time.
            moves += static_cast<int64_t>(reference.moves.size());
        }
        benchmark::DoNotOptimize(game.board);
    }
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplaySampleGames)->Unit(benchmark::kMillisecond);

// A 4000-move record on 9 x 9 with many captures, built once by random play.
GameState longRecord() {
    GameState game;
    game.boardSize = 9;
    std::mt19937 random(4000);
    std::uniform_int_distribution<int> coord(1, 9);
    // Random play stops at kMaxMoves or 20 short of kMaxCaptures. Up to 30 random points are tried
    // per turn, and an unchanged currentMove means none was played, so a pass follows.
    while (game.currentMove < kMaxMoves && game.capturesLogged() < kMaxCaptures - 20) {
        const int before = game.currentMove;
        for (int attempt = 0; attempt < 30 && game.currentMove == before; ++attempt) {
            MakeMove(game, {coord(random), coord(random)}, game.currentMove, MoveSource::Other);
        }
        if (game.currentMove == before) {
            PlayPass(game);
        }
    }
    // Passes fill the record to exactly kMaxMoves, the count the moves/s counter below multiplies
    // by.
    while (game.currentMove < kMaxMoves) {
        PlayPass(game);
    }
    return game;
}

void BM_GoToLastThenFirst(benchmark::State& state) {
    GameState game = longRecord();
    // Starting at the first move makes every iteration cross the whole record forward and then
    // back.
    GoToFirst(game);
    for (auto _ : state) {
        GoToLast(game);
        GoToFirst(game);
    }
    // Counts kMaxMoves per iteration, though each iteration travels the record twice.
    state.counters["moves/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kMaxMoves, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GoToLastThenFirst)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow

BENCHMARK_MAIN();
