// Finding a text board in pasted text and reading its stones: the first board symbol and the
// four edges fix the placement; row labels, the coordinate row or centring stand in for edges
// that a cut-out board lacks.
#include "textboard/board_parse.h"

#include <algorithm>

#include "text/cp932.h"
#include "text/forms.h"

namespace kestrow {

namespace {

// The other common Shift-JIS table reads 0x817C as U+2212: the same character as "－". Only
// characters CP932 writes as the same byte count as one symbol; "‖" (U+2016) is 0x8161 "∥",
// not the edge "｜" (0x8162).
char32_t Normalised(char32_t c) {
    return c == U'\u2212' ? U'－' : c;
}

bool IsBoardSymbol(char32_t c) {
    static constexpr std::u32string_view kSymbols = U"●◆■○◇□＋－｜・┼┬┴├┤┘┌";
    return kSymbols.find(c) != std::u32string_view::npos;
}
bool IsBlackSymbol(char32_t c) {
    return c == U'●' || c == U'◆' || c == U'■';
}
bool IsWhiteSymbol(char32_t c) {
    return c == U'○' || c == U'◇' || c == U'□';
}

std::vector<std::u32string> SplitLines(std::string_view text) {
    std::vector<std::u32string> lines;
    const std::u32string all = Utf8ToCodePoints(text);
    std::u32string line;
    for (size_t i = 0; i < all.size(); ++i) {
        const char32_t c = all[i];
        if (c == U'\r' || c == U'\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n') {
                ++i;
            }
        } else {
            line.push_back(Normalised(c));
        }
    }
    // A line end at the very end does not start another line.
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// The Shift-JIS bytes of a line; a character that Shift-JIS cannot hold stands as "？".
std::string LineBytes(const std::u32string& line) {
    std::string bytes;
    for (char32_t c : line) {
        const Cp932Encoding encoded = Utf8ToCp932(CodePointsToUtf8(std::u32string(1, c)));
        if (encoded.ok() && !encoded.bytes.empty()) {
            bytes += encoded.bytes;
        } else {
            bytes += Cp932CharWidth(c) == 1 ? "?" : "\x81\x48";
        }
    }
    return bytes;
}

int ByteLength(const std::u32string& line) {
    int width = 0;
    for (char32_t c : line) {
        width += Cp932CharWidth(c);
    }
    return width;
}

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The row number written in the first two bytes of a line, blanks and control characters
// trimmed; 0 when they are no number.
int RowLabel(const std::u32string& line) {
    std::string label;
    for (char b : LineBytes(line).substr(0, 2)) {
        label += static_cast<unsigned char>(b) >= 0x80 ? '#' : b;
    }
    while (!label.empty() && static_cast<unsigned char>(label.back()) <= ' ') {
        label.pop_back();
    }
    while (!label.empty() && static_cast<unsigned char>(label.front()) <= ' ') {
        label.erase(0, 1);
    }
    return IntOrDefault(label, 0);
}

// The column named at byte position `position` (1-based) of the coordinate row: a double-byte
// character counts as its trail byte - 0x1F, so full-width letters read as ASCII letters.
int ColumnLabel(const std::u32string& coordinateRow, int position) {
    const std::string bytes = LineBytes(coordinateRow);
    if (position < 1 || position > static_cast<int>(bytes.size())) {
        return 0;
    }
    const size_t at = static_cast<size_t>(position - 1);
    unsigned char letter = static_cast<unsigned char>(bytes[at]);
    if (IsLeadByte(letter) && at + 1 < bytes.size()) {
        letter = static_cast<unsigned char>(static_cast<unsigned char>(bytes[at + 1]) - 0x1F);
    }
    return ColumnFromLetter(static_cast<char>(letter), "Goban");
}

}  // namespace

ParsedTextBoard ParseTextBoard(std::string_view text, int boardSize) {
    ParsedTextBoard result;
    const int n = std::clamp(boardSize, kMinBoardSize, kMaxBoardSize);
    const std::vector<std::u32string> lines = SplitLines(text);
    const int count = static_cast<int>(lines.size());

    // Positions are 1-based characters, lines 0-based.
    int c0 = 0, l0 = 0;
    bool top = false, left = false, bottom = false, right = false;
    int dx = 0, dy = 0, lastLine = 0, lastColumn = 0;
    for (int l = 0; l < count; ++l) {
        const std::u32string& line = lines[static_cast<size_t>(l)];
        for (int i = 1; i <= static_cast<int>(line.size()); ++i) {
            const char32_t c = line[static_cast<size_t>(i - 1)];
            if (!result.found) {
                if (!IsBoardSymbol(c)) {
                    continue;
                }
                result.found = true;
                c0 = i;
                l0 = l;
            }
            if (!top && l == l0 && (c == U'－' || c == U'┬')) {
                top = true;
                dy = l0 - 1;
            }
            if (!left && i == c0 && (c == U'｜' || c == U'├')) {
                left = true;
                dx = c0 - 1;
                continue;
            }
            if (!bottom && l != l0 && (c == U'－' || c == U'┴')) {
                bottom = true;
                lastLine = l;
                continue;
            }
            if (!right && i != c0 && (c == U'｜' || c == U'┤')) {
                right = true;
                lastColumn = i;
            }
        }
    }
    if (!result.found) {
        return result;
    }
    const std::u32string& firstLine = lines[static_cast<size_t>(l0)];

    if (!bottom) {
        lastLine = count - 1;
    }
    if (bottom && !top) {
        dy = lastLine - n;
    } else if (!top && !bottom) {
        const int row = RowLabel(firstLine);
        dy = row >= 1 && row <= n ? l0 - row : l0 - (n + 1 - (count - l0)) / 2;
    }

    if (left && !right) {
        lastColumn = static_cast<int>(firstLine.size());
    } else if (right && !left) {
        dx = lastColumn - n;
    } else if (!left && !right) {
        lastColumn = ByteLength(firstLine);
        const int column = l0 >= 1 ? ColumnLabel(lines[static_cast<size_t>(l0 - 1)], c0) : 0;
        if (column >= 1 && column <= n) {
            dx = c0 - column;
        } else {
            const int width = (lastColumn - c0 - 1) / 2;
            dx = c0 - (n + 1 - width) / 2;
        }
    }

    for (int l = l0; l <= lastLine; ++l) {
        const std::u32string& line = lines[static_cast<size_t>(l)];
        const int end = std::min(lastColumn, static_cast<int>(line.size()));
        for (int i = c0; i <= end; ++i) {
            const char32_t c = line[static_cast<size_t>(i - 1)];
            const bool black = IsBlackSymbol(c);
            if (!black && !IsWhiteSymbol(c)) {
                continue;
            }
            const Point point{i - dx, l - dy};
            if (point.x < 1 || point.x > n || point.y < 1 || point.y > n) {
                ++result.dropped;
                continue;
            }
            result.stones.push_back({point, black});
        }
    }
    return result;
}

std::optional<std::string> ApplyTextBoard(GameState& game, const ParsedTextBoard& parsed) {
    if (!parsed.found) {
        return std::string(kNoTextBoardMessage);
    }
    ResetGame(game);
    game.events->repaintBoard();
    for (const TextBoardStone& stone : parsed.stones) {
        if (!game.onBoard(stone.point.x, stone.point.y) || stone.point.x > kMaxBoardSize ||
            stone.point.y > kMaxBoardSize) {
            continue;
        }
        const int code = stone.black ? BlackCode(game) : WhiteCode(game);
        const size_t x = static_cast<size_t>(stone.point.x);
        const size_t y = static_cast<size_t>(stone.point.y);
        game.board[x][y] = code;
        game.setupBoard[x][y] = code;
        game.events->drawStone(stone.point.x, stone.point.y);
    }
    return std::nullopt;
}

}  // namespace kestrow
