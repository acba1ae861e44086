// The memo editor's heavy commands on large texts: both re-flows of a 10 000-line message and a
// box copy, cut and paste over 1 000 lines (each must stay well under a frame, 16 ms).
#include <benchmark/benchmark.h>

#include "memo/box_edit.h"
#include "memo/reflow.h"

namespace kestrow {
namespace {

// Lines of mixed Japanese and ASCII text, a third of them longer than the line width.
MemoLines MessageText(int count) {
    const std::string pieces[] = {
        "今日の対局は黒番で、序盤から大模様を張りました。",
        "White answered at the 3-3 point, ",
        "ｱｲｳｴｵ半角カナも混ざります。",
    };
    MemoLines lines;
    lines.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int k = 0; k <= i % 5; ++k) {
            line += pieces[(i + k) % 3];
        }
        lines.push_back(i % 7 == 6 ? std::string() : line);
    }
    return lines;
}

// A 19 x 19 neat text board with a long comment beside every row, repeated down the text.
MemoLines BoardText(int count) {
    MemoLines lines;
    lines.reserve(static_cast<size_t>(count));
    lines.push_back("黒3手Q-04まで　ハマ　黒0目　白0目");
    lines.push_back("　ＡＢＣＤＥＦＧＨＪＫＬＭＮＯＰＱＲＳＴ　");
    std::string edge;
    for (int x = 0; x < 19; ++x) {
        edge += "┼";
    }
    for (int row = 1; static_cast<int>(lines.size()) < count; row = row % 19 + 1) {
        const std::string label = (row < 10 ? "0" : "") + std::to_string(row);
        lines.push_back(label + edge + "　" + "この石は厚みを活かした好手です。白は苦しい。");
    }
    return lines;
}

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
    const Box box = BoxOfSelection({0, 10}, {static_cast<int>(lines.size()) - 1, 60}, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BoxCopy(lines, box, true));
    }
}
BENCHMARK(BM_BoxCopy)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BoxCutAndPaste(benchmark::State& state) {
    const MemoLines lines = MessageText(static_cast<int>(state.range(0)));
    const Box box = BoxOfSelection({0, 10}, {static_cast<int>(lines.size()) - 1, 60}, true);
    const std::vector<std::string> copied = BoxCopy(lines, box, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BoxCut(lines, box));
        benchmark::DoNotOptimize(BoxPaste(lines, {0, 30}, copied, false));
    }
}
BENCHMARK(BM_BoxCutAndPaste)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow

BENCHMARK_MAIN();
