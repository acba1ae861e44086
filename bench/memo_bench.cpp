// The memo editor's heavy commands on large texts: both re-flows of a 10 000-line message and a
// box copy, cut and paste over 1 000 lines (each must stay well under a frame, 16 ms).
#include <benchmark/benchmark.h>

#include "memo/box_edit.h"
#include "memo/reflow.h"
#include "memo_texts.h"

namespace kestrow {
namespace {

// The text is built before the loop, so only ReflowText is timed; range(0) is the line count, 10
// 000 here.
void BM_ReflowText(benchmark::State& state) {
    const MemoLines lines = MessageText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReflowText(lines, kDefaultLineWidth));
    }
}
BENCHMARK(BM_ReflowText)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReflowBesideBoard(benchmark::State& state) {
    const MemoLines lines = BoardText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReflowBesideBoard(lines, kDefaultLineWidth));
    }
}
BENCHMARK(BM_ReflowBesideBoard)->Arg(10000)->Unit(benchmark::kMillisecond);

// A 21-line board whose row 10 gets range(0) extra characters (1 << 20), timing the beside-board
// re-flow on one very long line.
void BM_ReflowBesideBoardOneLongLine(benchmark::State& state) {
    MemoLines lines = BoardText(21);
    lines[10] += std::string(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReflowBesideBoard(lines, kDefaultLineWidth));
    }
}
BENCHMARK(BM_ReflowBesideBoardOneLongLine)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_BoxCopy(benchmark::State& state) {
    const MemoLines lines = MessageText(static_cast<int>(state.range(0)));
    // The box spans every line from row 0 to the last, columns 10 to 60.
    const Box box = BoxOfSelection({0, 10}, {static_cast<int>(lines.size()) - 1, 60}, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BoxCopy(lines, box, true));
    }
}
BENCHMARK(BM_BoxCopy)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BoxCutAndPaste(benchmark::State& state) {
    const MemoLines lines = MessageText(static_cast<int>(state.range(0)));
    const Box box = BoxOfSelection({0, 10}, {static_cast<int>(lines.size()) - 1, 60}, true);
    // The pasted lines are copied once, outside the timing.
    const std::vector<std::string> copied = BoxCopy(lines, box, false);
    for (auto _ : state) {
        // The cut and paste work on the same unchanged lines, so every iteration starts from the
        // same text.
        benchmark::DoNotOptimize(BoxCut(lines, box));
        benchmark::DoNotOptimize(BoxPaste(lines, {0, 30}, copied, false));
    }
}
BENCHMARK(BM_BoxCutAndPaste)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow

BENCHMARK_MAIN();
