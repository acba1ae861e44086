// The bridge's own time per hand-off: reading the text, choosing the orientation, setting the
// position up and writing the answer, without the engine's thinking (the scripted engine answers
// at once, and its genmove time is taken off).
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "bridge.h"
#include "engine/orientation.h"
#include "engine/session.h"
#include "textboard/text_board.h"

namespace kestrow {
namespace {

// A middle game: 120 moves at scattered points, turned and written as Kestrow hands it over.
std::string MiddleGameHandOff() {
    GameState game;
    game.boardSize = 19;
    unsigned seed = 12345;
    while (game.currentMove < 120) {
        seed = seed * 1103515245U + 12345U;
        const Point p{static_cast<int>((seed >> 8) % 19) + 1,
                      static_cast<int>((seed >> 16) % 19) + 1};
        MakeMove(game, p, game.currentMove, MoveSource::Other);
    }
    ApplyOrientationCommand(game, OrientationCommand::Right90);
    ApplyOrientationCommand(game, OrientationCommand::MirrorLeftRight);
    game.settings.headerLines = {"%d手目"};
    std::vector<std::string> lines =
        RenderTextBoard(game, TextBoardStyle::Neat, {}, RenderMode::RenderOnly).lines;
    lines[0] = std::to_string(game.currentMove);
    lines[1] = "";
    lines.insert(lines.begin() + 2, "19");
    lines.insert(lines.begin() + 3, "黒");
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

void BM_HandOffToAnswerWithoutThinking(benchmark::State& state) {
    EngineCommand command;
    command.program = KESTROW_SCRIPTED_ENGINE;
    GtpEngine engine(command, nullptr);
    std::ostringstream errors;
    Bridge bridge(engine, {}, errors);
    const std::string text = MiddleGameHandOff();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bridge.answer(text));
        const double total =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(total - bridge.lastGenmoveMs() / 1000.0);
    }
    if (!errors.str().empty()) {
        state.SkipWithError(errors.str().c_str());
    }
}
BENCHMARK(BM_HandOffToAnswerWithoutThinking)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow

BENCHMARK_MAIN();
