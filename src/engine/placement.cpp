/*
 * Applies one move to the game under the rules. PlayMove checks range and legality (pass, empty
 * point, ko, optional keima rule). A move that does not follow the current one goes into the move
 * list only. Otherwise the stone is set down, lifted again on suicide or capture-log overflow, and
 * the captured groups are removed. GroupWalk marks let one walk count distinct liberties and list
 * a group's stones; removal logs each stone, credits prisoners and sets the ko state.
 */
#include "engine/placement.h"

#include <algorithm>

#include "engine/orientation.h"

namespace kestrow {
namespace {

// Marks of one group walk. Cells are flat indices x * 26 + y; only `marked` needs clearing, so a
// walk costs little more than the group it visits.
struct GroupWalk {
    // Set for every point a walk looks at, empty or not, so an empty point beside several stones
    // of the group counts as one liberty.
    std::array<uint8_t, kGridSize * kGridSize> marked{};
    std::array<uint16_t, kGridSize * kGridSize> stones;  // the group, in visiting order
    int stoneCount = 0;
    int liberties = 0;
    bool isMarked(int x, int y) const { return marked[x * kGridSize + y] != 0; }
};

// Walks the group of `code` holding (x, y) depth-first, neighbours above, left, below, right,
// marking every point looked at and counting distinct empty neighbours.
void walkGroup(const GameState& game, int code, int x, int y, GroupWalk& walk) {
    const int n = game.boardSize;
    std::array<uint16_t, kGridSize * kGridSize> stack;
    int top = 0;
    walk.marked[x * kGridSize + y] = 1;
    stack[top++] = static_cast<uint16_t>(x * kGridSize + y);
    while (top > 0) {
        const int cell = stack[--top];
        walk.stones[walk.stoneCount++] = static_cast<uint16_t>(cell);
        const int px = cell / kGridSize;
        const int py = cell % kGridSize;
        for (const Point q : NeighboursOf({px, py})) {
            const int index = q.x * kGridSize + q.y;
            // Points outside 1..boardSize in either coordinate are skipped, so nothing beyond the
            // board counts as a liberty or joins the group.
            if (q.x < 1 || q.x > n || q.y < 1 || q.y > n || walk.marked[index] != 0) {
                continue;
            }
            walk.marked[index] = 1;
            const int stone = game.board[q.x][q.y];
            if (stone == code) {
                stack[top++] = static_cast<uint16_t>(index);
            } else if (stone == kEmpty) {
                ++walk.liberties;
            }
        }
    }
}

// Takes the walked group of `code` off the board column by column, logging every stone.
void removeGroup(GameState& game, const GroupWalk& walk, int code, Point played,
                 std::vector<Point>& captured) {
    const Colour capturer = ColourOfMove(game, game.currentMove);
    int removed = 0;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            // The marks also cover the group's liberties and neighbouring stones of other codes,
            // so the code check limits removal to the group; the scan logs stones column by
            // column, not in walk order.
            if (!walk.isMarked(x, y) || game.board[x][y] != code) {
                continue;
            }
            game.board[x][y] = kEmpty;
            captured.push_back({x, y});
            const Point record = ViewToRecord(game, {x, y});
            // Goes in the slot after those already logged; PlayMove refuses any move whose
            // captures would take the log past kMaxCaptures.
            CaptureEntry& entry = game.captureLog[game.capturesLogged() + 1];
            entry = {game.currentMove, record.x, record.y, game.numberBoard[x][y]};
            game.prisoners(capturer) += 1;
            // Ends as the last stone removed; it matters only when exactly one stone was removed.
            game.koX = x;
            game.koY = y;
            ++removed;
        }
    }
    // Example: a lone stone with one liberty that takes exactly one stone gives koMove =
    // currentMove; taking two stones, or a played stone joined to its own, sets koMove to -1.
    const bool ko = removed == 1 && IsLoneStoneInAtari(game, played);
    game.koMove = ko ? game.currentMove : -1;
}

bool isPassPoint(const GameState& game, Point p) {
    return p == PassViewPoint(game);
}

bool isLegal(const GameState& game, Point p, int n, int code) {
    if (isPassPoint(game, p)) {
        return true;
    }
    if (!game.onBoard(p.x, p.y) || game.board[p.x][p.y] != kEmpty) {
        return false;
    }
    // Move koMove made the ko capture, so only the move right after it (n equal to koMove) may not
    // retake at the ko point.
    if (n == game.koMove && p.x == game.koX && p.y == game.koY) {
        return false;
    }
    return !game.keimaRule || KeimaOk(game, p.x, p.y, code);
}

// The number of opponent stones the stone at p leaves without liberties.
int capturedStoneCount(const GameState& game, Point p, int code) {
    const int opponent = 3 - code;
    std::array<uint8_t, kGridSize * kGridSize> counted{};
    int stones = 0;
    for (const Point q : NeighboursOf(p)) {
        if (!game.onBoard(q.x, q.y) || game.board[q.x][q.y] != opponent ||
            counted[q.x * kGridSize + q.y] != 0) {
            continue;
        }
        GroupWalk group;
        walkGroup(game, opponent, q.x, q.y, group);
        // PlayMove has already set the stone at p, so p is not a liberty of these groups.
        if (group.liberties > 0) {
            continue;
        }
        for (int i = 0; i < group.stoneCount; ++i) {
            counted[group.stones[i]] = 1;
        }
        stones += group.stoneCount;
    }
    return stones;
}

// Removes the captured groups neighbour by neighbour; the last capturing neighbour decides the ko.
void removeCaptures(GameState& game, Point p, int code, std::vector<Point>& captured) {
    const int opponent = 3 - code;
    // A group touching p twice is removed once: after removal its stones are empty and fail the
    // opponent test.
    for (const Point q : NeighboursOf(p)) {
        if (!game.onBoard(q.x, q.y) || game.board[q.x][q.y] != opponent) {
            continue;
        }
        GroupWalk group;
        walkGroup(game, opponent, q.x, q.y, group);
        if (group.liberties == 0) {
            removeGroup(game, group, opponent, p, captured);
        }
    }
}

}  // namespace

int CountLiberties(const GameState& game, int code, int x, int y) {
    GroupWalk walk;
    walkGroup(game, code, x, y, walk);
    return walk.liberties;
}

bool IsLoneStoneInAtari(const GameState& game, Point p) {
    const int code = game.board[p.x][p.y];
    for (const Point q : NeighboursOf(p)) {
        if (game.onBoard(q.x, q.y) && game.board[q.x][q.y] == code) {
            return false;
        }
    }
    return CountLiberties(game, code, p.x, p.y) == 1;
}

bool KeimaOk(const GameState& game, int x, int y, int c) {
    if (game.currentMove < 2) {
        return true;
    }
    static constexpr int kJumps[8][2] = {{1, 2}, {1, -2}, {-1, 2}, {-1, -2},
                                         {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
    for (const auto& jump : kJumps) {
        const int kx = x + jump[0];
        const int ky = y + jump[1];
        if (game.onBoard(kx, ky) && game.board[kx][ky] == c) {
            return true;
        }
    }
    return false;
}

Point PassViewPoint(const GameState& game) {
    return RecordToView(game, kPassPoint);
}

MoveResult PlayMove(GameState& game, Point p, int n) {
    MoveResult result;
    const int m = n + 1;
    if (n < 0 || m > kMaxMoves) {
        return result;
    }
    const int code = StoneCodeOfMove(m);
    if (!isLegal(game, p, n, code)) {
        return result;
    }
    result.move = m;
    result.point = p;
    result.pass = isPassPoint(game, p);
    const Point record = result.pass ? kPassPoint : ViewToRecord(game, p);
    // Only moves[m] changes for a move that does not follow the current one; board, captures and
    // ko stay as they are, and legality was judged on the current board.
    if (n != game.currentMove) {
        game.moves[m] = record;
        game.lastMove = std::max(game.lastMove, m);
        result.kind = MoveResult::Kind::Recorded;
        return result;
    }
    if (!result.pass) {
        const int capturedBefore = game.capturesLogged();
        game.board[p.x][p.y] = code;
        const int captured = capturedStoneCount(game, p, code);
        const bool suicide = captured == 0 && CountLiberties(game, code, p.x, p.y) == 0;
        // Refusal empties the point again, so the game is unchanged, though result already carries
        // move, point and pass.
        if (suicide || capturedBefore + captured > kMaxCaptures) {
            game.board[p.x][p.y] = kEmpty;
            return result;
        }
        game.numberBoard[p.x][p.y] = m;
    }
    // Advanced before the removals, which read it for the prisoner colour, the log entries and
    // koMove.
    game.currentMove = m;
    game.lastMove = std::max(game.lastMove, m);
    if (!result.pass) {
        removeCaptures(game, p, code, result.captured);
    }
    game.moves[m] = record;
    result.kind = MoveResult::Kind::Placed;
    return result;
}

}  // namespace kestrow
