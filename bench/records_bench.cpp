// Reading and replaying the sample games from their SGF text and from their IG1 text, as opening a
// record does (LoadRecordText), in games and moves per second; and a file of undecodable bytes.
#include <benchmark/benchmark.h>

#include "records/ig1.h"
#include "records/record_load.h"
#include "records/sgf.h"
#include "test_support.h"

namespace kestrow {
namespace {

struct SampleTexts {
    std::vector<std::string> sgfBytes;
    std::vector<RecordText> sgf;
    std::vector<RecordText> ig1;
};

const SampleTexts& sampleTexts() {
    static const SampleTexts texts = [] {
        SampleTexts loaded;
        const auto shared = test::SharedDataDir();
        if (!shared) {
            return loaded;
        }
        const auto sample = *shared / "sgf-sample";
        for (const auto& name : test::ReferenceGameNames(sample)) {
            const RecordFile file = ReadRecordFile(sample / (name + ".sgf"));
            GameState game;
            std::vector<std::string> comment;
            if (!file.ok() || !LoadRecordText(game, file.lines, RecordFormat::Sgf, comment).ok()) {
                continue;
            }
            loaded.sgfBytes.push_back(file.bytes);
            loaded.sgf.push_back(file.lines);
            loaded.ig1.push_back(WriteIg1(game, comment, true));
        }
        return loaded;
    }();
    return texts;
}

// Loads every sample into one game at each iteration, as `load` (text or bytes, in a format) does,
// counting games and moves per second.
template <class Sample, class Load>
void loadAll(benchmark::State& state, const std::vector<Sample>& samples, Load load) {
    if (samples.empty()) {
        state.SkipWithError("../shared/data/sgf-sample is not beside the project");
        return;
    }
    GameState game;
    std::vector<std::string> comment;
    int64_t moves = 0;
    for (auto _ : state) {
        for (const Sample& sample : samples) {
            comment.clear();
            if (!load(game, sample, comment).ok()) {
                state.SkipWithError("a sample game did not load");
                return;
            }
            moves += game.lastMove;
        }
        benchmark::DoNotOptimize(game.board);
    }
    const double games = static_cast<double>(state.iterations() * samples.size());
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}

// Reading a record's lines in the format, as LoadRecordText does.
auto TextIn(RecordFormat format) {
    return [format](GameState& game, const RecordText& text, std::vector<std::string>& comment) {
        return LoadRecordText(game, text, format, comment);
    };
}

// Opening the files as the program does: SGF from its bytes, each value in its character set.
void BM_OpenSampleGamesFromSgfBytes(benchmark::State& state) {
    loadAll(state, sampleTexts().sgfBytes,
            [](GameState& game, const std::string& bytes, std::vector<std::string>& comment) {
                return LoadRecordBytes(game, bytes, RecordFormat::Sgf, comment);
            });
}
BENCHMARK(BM_OpenSampleGamesFromSgfBytes)->Unit(benchmark::kMillisecond);

void BM_LoadSampleGamesFromSgf(benchmark::State& state) {
    loadAll(state, sampleTexts().sgf, TextIn(RecordFormat::Sgf));
}
BENCHMARK(BM_LoadSampleGamesFromSgf)->Unit(benchmark::kMillisecond);

void BM_LoadSampleGamesFromIg1(benchmark::State& state) {
    loadAll(state, sampleTexts().ig1, TextIn(RecordFormat::Ig1));
}
BENCHMARK(BM_LoadSampleGamesFromIg1)->Unit(benchmark::kMillisecond);

// Opening an SGF file in another character set whose comment is nothing but bytes that set cannot
// decode, as OpenRecordFile does (the game, then the file's lines): each such byte becomes U+FFFD,
// and the time per byte must not grow with the file.
void BM_OpenSgfOfUndecodableBytes(benchmark::State& state) {
    const std::string bytes = "(;GM[1]FF[4]CA[EUC-JP]SZ[19]C[" +
                              std::string(static_cast<size_t>(state.range(0)), '\xFF') + "];B[pd])";
    GameState game;
    std::vector<std::string> comment;
    for (auto _ : state) {
        comment.clear();
        if (!LoadRecordBytes(game, bytes, RecordFormat::Sgf, comment).ok()) {
            state.SkipWithError("the record did not load");
            return;
        }
        benchmark::DoNotOptimize(SgfFileLines(bytes));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_OpenSgfOfUndecodableBytes)->Arg(16 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow

BENCHMARK_MAIN();
