/*
 * HandicapPoint gives each handicap stone's record point from board size and stone count.
 * PlaceHandicapStones turns that point through the orientation and writes a code-1 stone at the
 * view point. placeHandicap does this on setupBoard and board alike.
 */
#include "engine/handicap.h"

#include "engine/orientation.h"

namespace kestrow {

std::optional<Point> HandicapPoint(int boardSize, int count, int k) {
    const int n = boardSize;
    const int c = (n + 1) / 2;
    // Sizes 8 and 12, and k outside 1..9, have no point.
    if (k < 1 || k > 9 || n < kMinBoardSize || n > kMaxBoardSize || n == 8 || n == 12) {
        return std::nullopt;
    }
    // Sizes up to 7 put every stone on the centre.
    if (n <= 7) {
        return Point{c, c};
    }
    // On 19, edge 4 and farEdge 16 put stones 1 to 4 at (4,16), (16,4), (16,16), (4,4).
    const int edge = n <= 11 ? 3 : 4;
    const int farEdge = n + 1 - edge;
    const Point corners[4] = {{edge, farEdge}, {farEdge, edge}, {farEdge, farEdge}, {edge, edge}};
    if (k <= 4) {
        return corners[k - 1];
    }
    if (n <= 11 || count <= 5) {
        return k == 5 ? std::optional<Point>(Point{c, c}) : std::nullopt;
    }
    // On 19, six stones add (4,10) and (16,10), and seven adds the centre. Eight or nine use all
    // four side points, with the centre ninth.
    if (count <= 7) {
        const Point sides[3] = {{edge, c}, {farEdge, c}, {c, c}};
        return k <= 7 ? std::optional<Point>(sides[k - 5]) : std::nullopt;
    }
    const Point sides[5] = {{edge, c}, {farEdge, c}, {c, edge}, {c, farEdge}, {c, c}};
    return sides[k - 5];
}

void PlaceHandicapStones(Grid& grid, const GameState& game, int count) {
    if (count < 2) {
        return;
    }
    for (int k = 1; k <= count; ++k) {
        const std::optional<Point> point = HandicapPoint(game.boardSize, count, k);
        if (!point) {
            continue;
        }
        const Point view = RecordToView(game, *point);
        if (game.onBoard(view.x, view.y)) {
            grid[view.x][view.y] = kSecondMover;
        }
    }
}

void placeHandicap(GameState& game, int count) {
    PlaceHandicapStones(game.setupBoard, game, count);
    PlaceHandicapStones(game.board, game, count);
}

}  // namespace kestrow
