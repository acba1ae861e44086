// Painting the board: a full repaint of a 25 x 25 board with move numbers at 1600 x 1200, with the
// grid image cached (an ordinary repaint) and rebuilt (after a resize or a change of look).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "engine/placement.h"
#include "ui/board/board_painter.h"
#include "ui/core/settings.h"

namespace kestrow {
namespace {

// A 25 x 25 game of a few hundred legal moves from a fixed seed, numbers on.
GameState BusyGame() {
    GameState game;
    game.boardSize = 25;
    std::mt19937 random(25);
    std::uniform_int_distribution<int> coordinate(1, 25);
    for (int tries = 0; tries < 20000 && game.currentMove < 400; ++tries) {
        PlayMove(game, {coordinate(random), coordinate(random)}, game.currentMove);
    }
    game.showNumbers = true;
    return game;
}

void Repaint(benchmark::State& state, bool rebuildGrid) {
    const GameState game = BusyGame();
    const BoardLook look = applyBoardLook(DefaultSettings(DataFolder()), game);
    const QSize size(1600, 1200);
    const BoardGeometry g = ComputeBoardGeometry(size.width(), size.height(), game.boardSize);
    QImage image(size, QImage::Format_RGB32);
    BoardPainter painter;
    BoardOverlay overlay;
    overlay.markShown = true;
    for (auto _ : state) {
        if (rebuildGrid) {
            painter.invalidate();
        }
        QPainter p(&image);
        painter.paint(p, image.rect(), g, game, look, overlay);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["moves"] = game.currentMove;
}

void BM_RepaintBoard25WithNumbers(benchmark::State& state) {
    Repaint(state, false);
}
void BM_RepaintBoard25WithNumbersAndGrid(benchmark::State& state) {
    Repaint(state, true);
}
BENCHMARK(BM_RepaintBoard25WithNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintBoard25WithNumbersAndGrid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow
