/*
 * Scores the board at the end of a game on countBoard, a copy of the board that dead stones are
 * taken off. CountingState remembers the board the copy was made from and which removal click took
 * each stone. Every entry point first calls followBoard, so any change to the real board drops all
 * removals and starts a new copy. CountTerritory flood-fills the empty regions of countBoard,
 * Count adds prisoners, dead stones and territory into boardResult, and ShowResult sends it as
 * text chosen by resultState through game.events.
 */
#include "engine/counting.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/placement.h"
#include "text/forms.h"

namespace kestrow {
namespace {

using Marks = std::array<std::array<uint8_t, kGridSize>, kGridSize>;

// Resetting removalClicks makes the next click number 1, so a takenOffBy value of 0 always means
// the stone was not taken off.
void startAfresh(GameState& game, CountingState& counting) {
    game.deadCount = {0, 0, 0};
    game.countBoard = game.board;
    counting.countedBoard = game.board;
    counting.takenOffBy = Grid{};
    counting.removalClicks = 0;
}

// The one place where counting follows a change of the board: it starts afresh from the board.
void followBoard(GameState& game, CountingState& counting) {
    if (game.board != counting.countedBoard) {
        startAfresh(game, counting);
    }
}

}  // namespace

void StartCounting(GameState& game, CountingState& counting) {
    game.countingMode = true;
    startAfresh(game, counting);
    game.events->countingChanged(true);
    game.events->repaintBoard();
    // Count does nothing unless countingMode is set, so the flag must be set before this call.
    Count(game, counting);
}

void StopCounting(GameState& game) {
    // countBoard and the removals are left as they are. The next StartCounting discards them
    // anyway.
    game.countingMode = false;
    game.events->countingChanged(false);
    game.events->resultChanged("");
    game.events->repaintBoard();
}

void RecountAfterCommand(GameState& game, CountingState& counting) {
    if (!game.countingMode) {
        return;
    }
    followBoard(game, counting);
    Count(game, counting);
}

void ToggleCounting(GameState& game, CountingState& counting) {
    if (game.countingMode) {
        StopCounting(game);
    } else {
        StartCounting(game, counting);
    }
}

bool RemoveDead(GameState& game, CountingState& counting, Point p) {
    if (!game.countingMode || !game.onBoard(p.x, p.y)) {
        return false;
    }
    followBoard(game, counting);
    const int c = game.board[p.x][p.y];
    // Only a stone still standing on countBoard can be taken. Clicking a point that was already
    // taken off returns false.
    if (c == kEmpty || game.countBoard[p.x][p.y] != c) {
        return false;
    }
    // Each removal gets its own click number, so RestoreDead can put back exactly the stones of
    // one click.
    const int click = ++counting.removalClicks;
    Marks marked{};
    std::vector<Point> stack{p};
    marked[p.x][p.y] = 1;
    game.countBoard[p.x][p.y] = kEmpty;
    counting.takenOffBy[p.x][p.y] = click;
    ++game.deadCount[c];
    // The fill spreads through stones of colour c and through empty points but stops at the other
    // colour. All c stones reachable across empty points fall together. For example, two black
    // groups separated only by empty points are both taken. Stones taken earlier count as empty
    // here.
    while (!stack.empty()) {
        const Point at = stack.back();
        stack.pop_back();
        for (const Point q : NeighboursOf(at)) {
            if (!game.onBoard(q.x, q.y) || marked[q.x][q.y] != 0) {
                continue;
            }
            marked[q.x][q.y] = 1;
            const int counted = game.countBoard[q.x][q.y];
            if (counted == c) {
                game.countBoard[q.x][q.y] = kEmpty;
                counting.takenOffBy[q.x][q.y] = click;
                ++game.deadCount[c];
                stack.push_back(q);
            } else if (counted == kEmpty) {
                stack.push_back(q);
            }
        }
    }
    game.events->repaintBoard();
    Count(game, counting);
    return true;
}

bool RestoreDead(GameState& game, CountingState& counting, Point p) {
    if (!game.countingMode || !game.onBoard(p.x, p.y)) {
        return false;
    }
    followBoard(game, counting);
    const int click = counting.takenOffBy[p.x][p.y];
    // The point must differ from the board, which means it was taken off, and it must carry a
    // click number.
    if (game.board[p.x][p.y] == game.countBoard[p.x][p.y] || click == 0) {
        return false;
    }
    // Every stone of that click is restored, not only the group at p.
    for (int x = 1; x <= game.boardSize; ++x) {
        for (int y = 1; y <= game.boardSize; ++y) {
            if (counting.takenOffBy[x][y] != click) {
                continue;
            }
            const int stone = game.board[x][y];
            game.countBoard[x][y] = stone;
            counting.takenOffBy[x][y] = 0;
            --game.deadCount[stone];
        }
    }
    game.events->repaintBoard();
    Count(game, counting);
    return true;
}

Territory CountTerritory(const GameState& game) {
    Territory territory;
    const int n = game.boardSize;
    Marks marked{};
    std::vector<Point> region;
    std::vector<Point> stack;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            if (game.countBoard[x][y] != kEmpty) {
                // Points holding a stone get owner -1, which no empty region can get.
                territory.owner[x][y] = -1;
                continue;
            }
            if (marked[x][y] != 0) {
                continue;
            }
            // One empty region: which codes border it decides every point of it.
            int borders = 0;
            region.clear();
            stack.assign(1, Point{x, y});
            marked[x][y] = 1;
            while (!stack.empty()) {
                const Point at = stack.back();
                stack.pop_back();
                region.push_back(at);
                for (const Point q : NeighboursOf(at)) {
                    if (!game.onBoard(q.x, q.y)) {
                        continue;
                    }
                    const int counted = game.countBoard[q.x][q.y];
                    if (counted == kSecondMover || counted == kFirstMover) {
                        // A region touching only one colour ends with that colour's code. Only
                        // such a region scores, and a region with no bordering stones keeps 0.
                        borders |= counted;
                    } else if (marked[q.x][q.y] == 0) {
                        marked[q.x][q.y] = 1;
                        stack.push_back(q);
                    }
                }
            }
            for (const Point at : region) {
                territory.owner[at.x][at.y] = borders;
            }
            if (borders == kSecondMover || borders == kFirstMover) {
                territory.points[borders] += static_cast<int>(region.size());
            }
        }
    }
    return territory;
}

void Count(GameState& game, CountingState& counting) {
    if (!game.countingMode) {
        return;
    }
    const Territory territory = CountTerritory(game);
    // A colour scores its prisoners, the other colour's dead stones and its territory.
    const auto score = [&](Colour colour) {
        // For example, Black has 3 prisoners, 2 dead white stones and 10 points, making 13+2 = 15.
        // White has 1+0+12 = 13. The result is boardResult = 2, and a positive value means Black
        // is ahead.
        return game.prisoners(colour) + game.deadCount[StoneCode(game, OtherColour(colour))] +
               territory.points[StoneCode(game, colour)];
    };
    game.boardResult = score(Colour::Black) - score(Colour::White);
    ShowResult(game, counting);
}

std::string BoardResultText(int boardResult) {
    if (boardResult == 0) {
        return "盤面持碁";
    }
    const Colour winner = boardResult > 0 ? Colour::Black : Colour::White;
    // The sum is widened to long long before llabs, so the magnitude of the most negative int
    // still fits. For example, -5 gives 盤面, White's name, then 5目勝ち.
    return "盤面" + std::string(ColourName(winner)) +
           std::to_string(std::llabs(static_cast<long long>(boardResult))) + "目勝ち";
}

std::optional<double> ParseKomi(std::string_view komiText) {
    std::string_view text = komiText;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    bool negative = false;
    // The sign is taken here, so from_chars only ever sees an unsigned number.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only digits, one point and an exponent: no "inf", "nan" or hexadecimal forms.
    size_t i = 0;
    int digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // At least one mantissa digit is required. "." is refused, while ".5" and "5." are accepted.
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const size_t exponentStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        // An exponent needs digits, so "6.5e" is refused.
        if (i == exponentStart) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Values out of range, such as 1e999, are refused here.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string ShortestNumber(float value) {
    char buffer[64];
    const float magnitude = std::fabs(value);
    // Zero and magnitudes from 1e-4 up to 1e15 are written in fixed notation. Others use the
    // shortest form that reads back, so 6.5F gives "6.5".
    const bool plain = magnitude == 0.0F || (magnitude >= 1e-4F && magnitude < 1e15F);
    const auto result =
        plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<std::string> KomiResultText(int boardResult, std::string_view komiText) {
    const std::optional<double> komi = ParseKomi(komiText);
    if (!komi) {
        return std::nullopt;
    }
    // For example, boardResult 2 with komi 6.5 gives d = -4.5, shown as White's name and 4.5目勝ち. A
    // value too large for float becomes infinite and is refused.
    const float d = static_cast<float>(static_cast<double>(boardResult) - *komi);
    if (!std::isfinite(d)) {
        return std::nullopt;
    }
    if (d == 0) {
        return std::string("持碁");
    }
    const Colour winner = d > 0 ? Colour::Black : Colour::White;
    return std::string(ColourName(winner)) + ShortestNumber(std::fabs(d)) + "目勝ち";
}

std::optional<std::string> ResultText(const GameState& game, int resultState) {
    // An even resultState shows the board result and an odd one shows the result with komi.
    if (resultState % 2 == 0) {
        return BoardResultText(game.boardResult);
    }
    return KomiResultText(game.boardResult, game.komiText);
}

void ShowResult(const GameState& game, const CountingState& counting) {
    const std::optional<std::string> text = ResultText(game, counting.resultState);
    if (text) {
        game.events->resultChanged(*text);
    } else {
        // When the komi does not parse, an error is shown instead of a result.
        game.events->showError(ConversionErrorMessage(game.komiText));
    }
}

int ClickResultBox(const GameState& game, CountingState& counting) {
    // resultState cycles through 0..5, so 5 goes back to 0. The returned font size changes even
    // when not counting.
    counting.resultState = (counting.resultState + 1) % 6;
    if (game.countingMode) {
        ShowResult(game, counting);
    }
    return counting.resultFontSize();
}

}  // namespace kestrow
