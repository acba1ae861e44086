// Pixel geometry of the drawn board: the grid square within the board area, the cell pitch, the
// places of stones, marks, numbers and star points, the picture fit and the pixel-to-point rule.
#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"

namespace kestrow {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }  // exclusive
    int bottom() const { return top + height; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// All values in pixels; grid-surface coordinates unless said otherwise.
struct BoardGeometry {
    int size = 19;    // board size N
    int square = 0;   // side of the grid surface
    int boxLeft = 0;  // grid surface within the board area
    int boxTop = 0;
    int cell = 0;    // pitch between grid lines
    int margin = 0;  // from the grid surface's edge to the stone surface
    int half = 0;    // stone radius
    int first = 0;   // coordinate of line 1

    // The grid surface in board-area coordinates.
    PixelRect gridSurface() const { return {boxLeft, boxTop, square, square}; }
    // The stone surface (and counting surface) in board-area coordinates.
    PixelRect stoneSurface() const {
        return {boxLeft + margin, boxTop + margin, square - 2 * margin, square - 2 * margin};
    }
    // Grid-surface coordinate of line i (1..N).
    int lineAt(int i) const { return (i - 1) * cell + first; }

    friend bool operator==(const BoardGeometry&, const BoardGeometry&) = default;
};

// Geometry for a board area of width x height pixels and board size N.
BoardGeometry ComputeBoardGeometry(int width, int height, int boardSize);

// Stone-surface pixel to view point: ((x + cell) div cell, (y + cell) div cell); (0, 0) while the
// board is too small to have cells.
Point pointAt(const BoardGeometry& g, int x, int y);

// In stone-surface coordinates: the stone box of view point (c, r).
PixelRect StoneBox(const BoardGeometry& g, int c, int r);
// The square mark centred on (c, r) with half-side `half` div 2 (last-move mark, cursor,
// counting marks); right and bottom edges exclusive.
PixelRect MarkBox(const BoardGeometry& g, int c, int r);
// Top-left corner of move number m's text at (c, r).
struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};
PixelPoint NumberOrigin(const BoardGeometry& g, int moveNumber, int c, int r);
// Point size of the move numbers and of the coordinate labels.
int NumberFontPoints(const BoardGeometry& g);
int LabelFontPoints(const BoardGeometry& g);

// Star points of size N in view coordinates under the orientation code: one for 3..7, five for
// 9..13, nine from 14 up, none for 8 and 12.
std::vector<Point> StarPoints(int boardSize, int orientation);
// In grid-surface coordinates: the dot of the star point at view point (c, r).
PixelRect StarDotBox(const BoardGeometry& g, int c, int r);

// Pixel size of the coordinate labels: the cell's share of LabelFontPoints, kept readable on a
// small board and within bounds on a large one.
constexpr int kSmallestLabelPixels = 8;
constexpr int kLargestLabelPixels = 24;
int LabelPixelSize(const BoardGeometry& g);

// Baseline origin of a coordinate label in grid-surface coordinates, given the ink box of its text
// relative to that origin (as a font reports it): the column label of line i centred across its
// line in the band above the stones, the row label of line i centred on its line in the band left
// of them. A label larger than its band starts at the surface's edge.
PixelPoint ColumnLabelBaseline(const BoardGeometry& g, int i, const PixelRect& ink);
PixelPoint RowLabelBaseline(const BoardGeometry& g, int i, const PixelRect& ink);

// The picture of pictureWidth x pictureHeight fitted into the surface keeping its aspect ratio;
// an empty rectangle for a picture without pixels.
PixelRect FitPicture(int pictureWidth, int pictureHeight, const PixelRect& surface);

}  // namespace kestrow
