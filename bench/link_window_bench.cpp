// A partner's move arriving at the main window, from the poke's bytes to the board painted: the
// frame cut by the decoder, the command dispatched on the window's link, the move played with its
// clock, label and notes, and the board widget's paint carried out (offscreen, 1000 x 700).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTemporaryDir>
#include <random>

#include "engine/orientation.h"
#include "engine/placement.h"
#include "link/frame.h"
#include "link/poke_text.h"
#include "ui/board/board_widget.h"
#include "ui/window/link_commands.h"
#include "ui/window/main_window.h"

namespace kestrow {
namespace {

// The frames of a 250-move game of random legal moves on 19 x 19, as the partner pokes them.
std::vector<std::string> partnerMoveFrames() {
    GameState game;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(1, 19);
    std::vector<std::string> frames;
    while (game.currentMove < 250) {
        const Point p{coordinate(random), coordinate(random)};
        if (!PlayMove(game, p, game.currentMove).played()) {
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

void BM_PartnerMoveToBoardPainted(benchmark::State& state) {
    static const std::vector<std::string> frames = partnerMoveFrames();
    GameState game;
    TGoban window(game, DefaultSettings(DataFolder()));
    LinkCommands* link = &window.linkCommands();
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    FrameDecoder decoder;
    std::vector<Frame> received;
    size_t next = 0;
    for (auto _ : state) {
        if (next == frames.size()) {
            state.PauseTiming();
            ResetGame(game);
            window.refreshFromGame();
            QApplication::processEvents();
            next = 0;
            state.ResumeTiming();
        }
        received.clear();
        decoder.feed(frames[next++], received);
        link->receivePoke(QByteArray::fromStdString(received.front().data));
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

int main(int argc, char** argv) {
    // Offscreen, with a user folder and a socket folder of its own, so that the user's settings
    // and a running Kestrow's link are never touched.
    QTemporaryDir home;
    QTemporaryDir sockets;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KESTROW_HOME", home.path().toUtf8().constData(), 1);
    setenv("XDG_RUNTIME_DIR", sockets.path().toUtf8().constData(), 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
