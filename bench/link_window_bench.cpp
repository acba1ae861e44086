// A partner's move arriving at the main window, from the poke's bytes to the board painted: the
// frame cut by the decoder, the command dispatched on the window's link, the move played with its
// clock, label and notes, and the board widget's paint carried out (offscreen, 1000 x 700).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "link/frame.h"
#include "link/poke_text.h"
#include "partner_moves.h"
#include "ui/board/board_widget.h"
#include "ui/window/link_commands.h"
#include "ui/window/main_window.h"

namespace kestrow {
namespace {

void BM_PartnerMoveToBoardPainted(benchmark::State& state) {
    GameDocument document(DefaultSettings(DataFolder()));
    GameState& game = document.game();
    TGoban window(document);
    LinkCommands* link = &window.linkCommands();
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    bench::PartnerMoves moves;
    for (auto _ : state) {
        if (moves.atEnd()) {
            state.PauseTiming();
            ResetGame(game);
            window.refreshFromGame();
            QApplication::processEvents();
            moves.restart();
            state.ResumeTiming();
        }
        link->receivePoke(QByteArray::fromStdString(moves.receiveNext()));
        if (state.range(0) == 1) {
            // What the event loop does next: the paint of the points the move changed.
            QApplication::processEvents();
        }
    }
    if (game.lastMove == 0) {
        state.SkipWithError("no move was played");
    }
}
BENCHMARK(BM_PartnerMoveToBoardPainted)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestrow
