// Board geometry: the layout formulas, star points per size, the picture fit, the places of marks
// and numbers, and the pixel-to-point rule against the stone boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "ui/core/board_geometry.h"

namespace kestrow {
namespace {

TEST(BoardGeometry, WideAreaExample) {
    const BoardGeometry g = ComputeBoardGeometry(600, 400, 19);
    EXPECT_EQ(g.square, 400);
    EXPECT_EQ(g.boxLeft, 100);
    EXPECT_EQ(g.boxTop, 0);
    EXPECT_EQ(g.cell, 20);
    EXPECT_EQ(g.margin, 10);
    EXPECT_EQ(g.half, 10);
    EXPECT_EQ(g.first, 20);
    EXPECT_EQ(g.stoneSurface(), (PixelRect{110, 10, 380, 380}));
    EXPECT_EQ(g.lineAt(19), 380);
}

TEST(BoardGeometry, TallAndOddAreas) {
    const BoardGeometry tall = ComputeBoardGeometry(400, 601, 9);
    EXPECT_EQ(tall.square, 400);
    EXPECT_EQ(tall.boxLeft, 0);
    EXPECT_EQ(tall.boxTop, 100);
    EXPECT_EQ(tall.cell, 40);
    EXPECT_EQ(tall.margin, 20);
    EXPECT_EQ(tall.first, 40);

    const BoardGeometry odd = ComputeBoardGeometry(517, 517, 25);
    EXPECT_EQ(odd.cell, 19);
    EXPECT_EQ(odd.margin, (517 - 19 * 25) / 2);
    EXPECT_EQ(odd.half, 9);
    EXPECT_EQ(odd.first, odd.margin + 9);

    // A board area too small for a cell gives no points rather than a division by zero.
    const BoardGeometry tiny = ComputeBoardGeometry(10, 0, 19);
    EXPECT_EQ(tiny.cell, 0);
    EXPECT_EQ(pointAt(tiny, 5, 5), kNoMove);
}

TEST(BoardGeometry, StarPointsPerSize) {
    const auto set = [](std::vector<Point> points) {
        std::set<std::pair<int, int>> s;
        for (const Point p : points) {
            s.insert({p.x, p.y});
        }
        return s;
    };
    using S = std::set<std::pair<int, int>>;
    EXPECT_EQ(set(StarPoints(9, 0)), (S{{3, 3}, {3, 7}, {7, 3}, {7, 7}, {5, 5}}));
    EXPECT_EQ(set(StarPoints(13, 0)), (S{{4, 4}, {4, 10}, {10, 4}, {10, 10}, {7, 7}}));
    EXPECT_EQ(
        set(StarPoints(19, 0)),
        (S{{4, 4}, {4, 10}, {4, 16}, {10, 4}, {10, 10}, {10, 16}, {16, 4}, {16, 10}, {16, 16}}));
    EXPECT_EQ(set(StarPoints(5, 0)), (S{{3, 3}}));
    EXPECT_EQ(set(StarPoints(3, 0)), (S{{2, 2}}));
    EXPECT_EQ(set(StarPoints(10, 0)), (S{{3, 3}, {3, 8}, {8, 3}, {8, 8}, {5, 5}}));
    EXPECT_TRUE(StarPoints(8, 0).empty());
    EXPECT_TRUE(StarPoints(12, 0).empty());
    EXPECT_EQ(StarPoints(25, 0).size(), 9u);
    // On an even board the centre point moves with the orientation.
    EXPECT_EQ(set(StarPoints(10, 4)), (S{{3, 3}, {3, 8}, {8, 3}, {8, 8}, {6, 6}}));
}

TEST(BoardGeometry, StarDotAroundTheIntersection) {
    const BoardGeometry g = ComputeBoardGeometry(600, 400, 19);
    // X = 3 * 20 + 20 = 80; from X - 2 to X + 3, right edge exclusive.
    EXPECT_EQ(StarDotBox(g, 4, 4), (PixelRect{78, 78, 5, 5}));
}

TEST(BoardGeometry, PictureFit) {
    const PixelRect surface{110, 10, 380, 380};
    EXPECT_EQ(FitPicture(300, 600, surface), (PixelRect{205, 10, 190, 380}));
    EXPECT_EQ(FitPicture(600, 300, surface), (PixelRect{110, 105, 380, 190}));
    EXPECT_EQ(FitPicture(640, 640, surface), surface);
    EXPECT_EQ(FitPicture(0, 0, surface).width, 0);
    EXPECT_EQ(FitPicture(100000, 1, surface), (PixelRect{110, 200, 380, 0}));
}

TEST(BoardGeometry, MarksAndNumbers) {
    const BoardGeometry g = ComputeBoardGeometry(600, 400, 19);
    EXPECT_EQ(StoneBox(g, 1, 1), (PixelRect{0, 0, 20, 20}));
    EXPECT_EQ(StoneBox(g, 4, 3), (PixelRect{60, 40, 20, 20}));
    // Centre (70, 50), half-side 5.
    EXPECT_EQ(MarkBox(g, 4, 3), (PixelRect{65, 45, 10, 10}));
    EXPECT_EQ(NumberOrigin(g, 9, 4, 3), (PixelPoint{70 - 1, 50 - 5}));
    EXPECT_EQ(NumberOrigin(g, 10, 4, 3), (PixelPoint{70 - 6, 45}));
    EXPECT_EQ(NumberOrigin(g, 99, 4, 3), (PixelPoint{70 - 6, 45}));
    EXPECT_EQ(NumberOrigin(g, 100, 4, 3), (PixelPoint{70 - 10, 45}));
    EXPECT_EQ(NumberFontPoints(g), 7);
    EXPECT_EQ(LabelFontPoints(g), 8);
    EXPECT_EQ(LabelPixelSize(g), 11);
    // Ink 6 wide and 8 high, starting 1 right of the origin and 8 above it: centred on line 2
    // (x = y = 40) and in the 10-pixel band beside the stones.
    const PixelRect ink{1, -8, 6, 8};
    EXPECT_EQ(ColumnLabelBaseline(g, 2, ink), (PixelPoint{40 - 4, 1 + 8}));
    EXPECT_EQ(RowLabelBaseline(g, 2, ink), (PixelPoint{2 - 1, 40 + 4}));
    // Ink wider or higher than its band starts at the surface's edge.
    const PixelRect wide{0, -12, 14, 12};
    EXPECT_EQ(RowLabelBaseline(g, 1, wide).x, 0);
    EXPECT_EQ(ColumnLabelBaseline(g, 1, wide).y, 12);
}

TEST(BoardGeometry, LabelSizeFollowsTheCellWithinReadableBounds) {
    int previous = 0;
    for (int square = 60; square <= 2000; square += 20) {
        const int pixels = LabelPixelSize(ComputeBoardGeometry(square, square, 19));
        EXPECT_GE(pixels, kSmallestLabelPixels);
        EXPECT_LE(pixels, kLargestLabelPixels);
        EXPECT_GE(pixels, previous);
        previous = pixels;
    }
    EXPECT_EQ(LabelPixelSize(ComputeBoardGeometry(160, 160, 19)), kSmallestLabelPixels);
    EXPECT_EQ(LabelPixelSize(ComputeBoardGeometry(2000, 2000, 19)), kLargestLabelPixels);
}

// Every pixel of a stone's box maps back to its point, on many sizes and areas.
TEST(BoardGeometry, PointAtRoundTrip) {
    for (const int size : {3, 9, 12, 19, 25}) {
        for (const auto& [w, h] : {std::pair{600, 400}, {401, 777}, {1600, 1200}, {97, 83}}) {
            const BoardGeometry g = ComputeBoardGeometry(w, h, size);
            for (int c = 1; c <= size; ++c) {
                for (int r = 1; r <= size; ++r) {
                    const PixelRect box = StoneBox(g, c, r);
                    for (const auto& [x, y] :
                         {std::pair{box.left, box.top},
                          {box.right() - 1, box.bottom() - 1},
                          {box.left + box.width / 2, box.top + box.height / 2}}) {
                        ASSERT_EQ(pointAt(g, x, y), (Point{c, r}))
                            << size << " " << w << "x" << h << " at " << x << "," << y;
                    }
                }
            }
        }
    }
    const BoardGeometry g = ComputeBoardGeometry(600, 400, 19);
    EXPECT_EQ(pointAt(g, -1, -1), (Point{0, 0}));
    EXPECT_EQ(pointAt(g, -25, 0), (Point{0, 1}));
    EXPECT_EQ(pointAt(g, 379, 379), (Point{19, 19}));
    EXPECT_EQ(pointAt(g, 380, 0), (Point{20, 1}));
}

}  // namespace
}  // namespace kestrow
