// Integer pixel geometry of the board; every division truncates toward zero.
#include "ui/core/board_geometry.h"

#include <algorithm>
#include <cstdint>

#include "engine/handicap.h"
#include "engine/orientation.h"

namespace kestrow {

// The grid surface is the largest square centred in the area. The cell is square div (N+1), which
// leaves a margin on each side of the N lines. Example: a 400x300 area with N=19 gives square 300,
// boxLeft 50, cell 300/20 = 15, margin (300-285)/2 = 7, half 7 and first 14.
BoardGeometry ComputeBoardGeometry(int width, int height, int boardSize) {
    BoardGeometry g;
    // An out-of-range size is clamped, not rejected. A negative width or height counts as zero,
    // which gives zero cell, margin and radius.
    g.size = std::clamp(boardSize, kMinBoardSize, kMaxBoardSize);
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (height < width) {
        g.square = height;
        g.boxTop = 0;
        g.boxLeft = (width - height) / 2;
    } else {
        g.square = width;
        g.boxLeft = 0;
        g.boxTop = (height - width) / 2;
    }
    g.cell = g.square / (g.size + 1);
    g.margin = (g.square - g.cell * g.size) / 2;
    g.half = g.cell / 2;
    g.first = g.margin + g.half;
    return g;
}

Point pointAt(const BoardGeometry& g, int x, int y) {
    if (g.cell <= 0) {
        return kNoMove;
    }
    // Adding one cell before dividing makes the first cell map to 1, not 0. With cell 15, x 0..14
    // gives 1 and x 15..29 gives 2. Because division truncates, x down to -14 also gives 0.
    return {(x + g.cell) / g.cell, (y + g.cell) / g.cell};
}

PixelRect StoneBox(const BoardGeometry& g, int c, int r) {
    // The box's right and bottom edges fall on c*cell and r*cell. Its side is 2*half, which is the
    // cell rounded down to an even number.
    return {c * g.cell - 2 * g.half, r * g.cell - 2 * g.half, 2 * g.half, 2 * g.half};
}

PixelRect MarkBox(const BoardGeometry& g, int c, int r) {
    // This is the same centre as StoneBox, since half is cell div 2.
    const int cx = c * g.cell - g.cell / 2;
    const int cy = r * g.cell - g.cell / 2;
    const int q = g.half / 2;
    return {cx - q, cy - q, 2 * q, 2 * q};
}

PixelPoint NumberOrigin(const BoardGeometry& g, int moveNumber, int c, int r) {
    int d = g.half;
    // Wider numbers shift further left. With half 7, one digit moves by 1, two digits by 4, and
    // three or more digits by the whole radius of 7.
    if (moveNumber <= 9) {
        d = g.half / 6;
    } else if (moveNumber <= 99) {
        d = (g.half / 3) * 2;
    }
    return {c * g.cell - g.cell / 2 - d, r * g.cell - g.cell / 2 - g.half / 2};
}

int NumberFontPoints(const BoardGeometry& g) {
    return g.half * 7 / 10;
}

int LabelFontPoints(const BoardGeometry& g) {
    return g.cell * 8 / 20;
}

std::vector<Point> StarPoints(int boardSize, int orientation) {
    // The default of nine points applies from size 14 up. HandicapPoint decides which points exist
    // for a size, and any point it returns empty for is skipped.
    int count = 9;
    if (boardSize <= 7) {
        count = 1;
    } else if (boardSize <= 13) {
        count = 5;
    }
    std::vector<Point> points;
    for (int k = 1; k <= count; ++k) {
        const std::optional<Point> p = HandicapPoint(boardSize, count, k);
        if (p) {
            points.push_back(RecordToView(*p, orientation, boardSize));
        }
    }
    return points;
}

PixelRect StarDotBox(const BoardGeometry& g, int c, int r) {
    const int x = g.lineAt(c);
    const int y = g.lineAt(r);
    // With cell 20, before is 2 and after is 3, which gives a 5-pixel square starting two pixels
    // before the line.
    const int before = g.cell * 2 / 20;
    const int after = g.cell * 3 / 20;
    return {x - before, y - before, before + after, before + after};
}

int LabelPixelSize(const BoardGeometry& g) {
    // Points of a 96-dpi screen, rounded to whole pixels.
    const int pixels = (LabelFontPoints(g) * 96 + 36) / 72;
    return std::clamp(pixels, kSmallestLabelPixels, kLargestLabelPixels);
}

PixelPoint ColumnLabelBaseline(const BoardGeometry& g, int i, const PixelRect& ink) {
    // The ink is centred vertically in the top margin band. Subtracting ink.top turns the ink's
    // top edge into the baseline origin.
    const int inkTop = std::max(0, (g.margin - ink.height) / 2);
    return {g.lineAt(i) - (ink.left + ink.width / 2), inkTop - ink.top};
}

PixelPoint RowLabelBaseline(const BoardGeometry& g, int i, const PixelRect& ink) {
    const int inkLeft = std::max(0, (g.margin - ink.width) / 2);
    return {inkLeft - ink.left, g.lineAt(i) - (ink.top + ink.height / 2)};
}

// A taller picture takes the surface's full height and a centred width; otherwise it takes the
// full width and a centred height. The product is formed in 64 bits so large sizes do not overflow
// int. Example: a 100x200 picture in a 300x300 surface gets width 150 at left 75.
PixelRect FitPicture(int pictureWidth, int pictureHeight, const PixelRect& surface) {
    if (pictureWidth <= 0 || pictureHeight <= 0) {
        return {surface.left, surface.top, 0, 0};
    }
    if (pictureHeight > pictureWidth) {
        const auto width =
            static_cast<int>(static_cast<int64_t>(pictureWidth) * surface.width / pictureHeight);
        return {surface.left + (surface.width - width) / 2, surface.top, width, surface.height};
    }
    const auto height =
        static_cast<int>(static_cast<int64_t>(pictureHeight) * surface.height / pictureWidth);
    return {surface.left, surface.top + (surface.height - height) / 2, surface.width, height};
}

}  // namespace kestrow
