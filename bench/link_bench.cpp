// A partner's move arriving over the link: the frame's bytes cut by the decoder, the poke split
// into lines, the command dispatched and the move played on the game (captures, label, notes).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "link/frame.h"
#include "link/game_link_host.h"
#include "link/poke_text.h"
#include "partner_moves.h"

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

void BM_PartnerMovePoke(benchmark::State& state) {
    GameState game;
    PlayerPanel players;
    BenchHost host(game, players);
    bench::PartnerMoves moves;
    for (auto _ : state) {
        if (moves.atEnd()) {
            state.PauseTiming();
            ResetGame(game);
            moves.restart();
            state.ResumeTiming();
        }
        DispatchReceivedPoke(ReceivedPokeLines(moves.receiveNext()), host);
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
