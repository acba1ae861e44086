// A partner's move arriving over the link: the frame's bytes cut by the decoder, the poke split
// into lines, the command dispatched and the move played on the game (captures, label, notes).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/orientation.h"
#include "engine/session.h"
#include "link/frame.h"
#include "link/game_link_host.h"
#include "link/poke_text.h"

namespace kestrow {
namespace {

class BenchHost : public GameLinkHost {
  public:
    using GameLinkHost::GameLinkHost;
    void setMoveLabelAlert(bool) override {}
    void partnerRequestedOpen() override {}
    void setRealTimeRoom(bool) override {}
    void partnerResigned() override {}
    void showError(const std::string&) override {}

  protected:
    void importSpectatorRecord(const std::vector<std::string>&) override {}
};

// The frames of a 250-move game of random legal moves on 19 x 19, as the partner pokes them.
std::vector<std::string> partnerMoveFrames() {
    GameState game;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(1, 19);
    std::vector<std::string> frames;
    while (game.currentMove < 250) {
        const Point p{coordinate(random), coordinate(random)};
        if (!MakeMove(game, p, game.currentMove, MoveSource::Other).played()) {
            continue;
        }
        const Point record = ViewToRecord(game, p);
        const std::string data =
            PokeData({"Data", std::to_string(record.x), std::to_string(record.y),
                      std::to_string(game.currentMove), "29:40"});
        frames.push_back(*EncodeFrame({FrameKind::Poke, std::string(kLinkItem), data}));
    }
    return frames;
}

void BM_PartnerMovePoke(benchmark::State& state) {
    static const std::vector<std::string> frames = partnerMoveFrames();
    GameState game;
    PlayerPanel players;
    BenchHost host(game, players);
    FrameDecoder decoder;
    std::vector<Frame> received;
    size_t next = 0;
    for (auto _ : state) {
        if (next == frames.size()) {
            state.PauseTiming();
            ResetGame(game);
            next = 0;
            state.ResumeTiming();
        }
        received.clear();
        decoder.feed(frames[next++], received);
        DispatchReceivedPoke(ReceivedPokeLines(received.front().data), host);
    }
    if (game.lastMove == 0) {
        state.SkipWithError("no move was played");
    }
}
BENCHMARK(BM_PartnerMovePoke)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The worst poke a partner can send: the largest frame, every byte of it not CP932.
void BM_LargestGarbagePoke(benchmark::State& state) {
    const std::string data(MaxFrameData(kLinkItem), '\xFF');
    GameState game;
    PlayerPanel players;
    BenchHost host(game, players);
    for (auto _ : state) {
        DispatchReceivedPoke(ReceivedPokeLines(data), host);
    }
}
BENCHMARK(BM_LargestGarbagePoke)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow

BENCHMARK_MAIN();
