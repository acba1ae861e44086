// The main window as the window tests start from it: default settings, shown, the move display
// focused; and the pixel at the centre of a board point.
#pragma once

#include <QTest>

#include "ui/board/board_widget.h"
#include "ui/core/game_document.h"
#include "ui/window/main_window.h"

namespace kestrow::test {

struct ShownWindow {
    GameDocument document{Settings{}};
    GameState& game = document.game();
    TGoban window{document};

    ShownWindow() {
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        window.moveLabel()->setFocus();
    }

    // The pixel of the board widget at the centre of view point (c, r).
    QPoint pixelOf(int c, int r) const {
        const BoardGeometry g = window.board()->boardGeometry();
        const PixelRect surface = g.stoneSurface();
        return {surface.left + c * g.cell - g.half, surface.top + r * g.cell - g.half};
    }
};

}  // namespace kestrow::test
