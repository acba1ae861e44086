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
// The colour of a stone symbol; nothing for any other character.
std::optional<Colour> StoneSymbolColour(char32_t c) {
    static constexpr std::u32string_view kBlack = U"●◆■";
    static constexpr std::u32string_view kWhite = U"○◇□";
    if (kBlack.find(c) != std::u32string_view::npos) {
        return Colour::Black;
    }
    if (kWhite.find(c) != std::u32string_view::npos) {
        return Colour::White;
    }
    return std::nullopt;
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

bool IsTopOrBottomEdge(char32_t c, char32_t corner) {
    return c == U'－' || c == corner;
}
bool IsSideEdge(char32_t c, char32_t corner) {
    return c == U'｜' || c == corner;
}

// The first board symbol and the edges met after it. Positions are 1-based characters, lines
// 0-based.
struct BoardEdges {
    int firstLine = 0;
    int firstColumn = 0;
    bool top = false, left = false, bottom = false, right = false;
    int bottomLine = 0;   // where the bottom edge was met
    int rightColumn = 0;  // where the right edge was met
};

std::optional<BoardEdges> FindEdges(const std::vector<std::u32string>& lines) {
    std::optional<BoardEdges> edges;
    for (int l = 0; l < static_cast<int>(lines.size()); ++l) {
        const std::u32string& line = lines[static_cast<size_t>(l)];
        for (int i = 1; i <= static_cast<int>(line.size()); ++i) {
            const char32_t c = line[static_cast<size_t>(i - 1)];
            if (!edges) {
                if (!IsBoardSymbol(c)) {
                    continue;
                }
                edges = BoardEdges{.firstLine = l, .firstColumn = i};
            }
            if (!edges->top && l == edges->firstLine && IsTopOrBottomEdge(c, U'┬')) {
                edges->top = true;
            }
            if (!edges->left && i == edges->firstColumn && IsSideEdge(c, U'├')) {
                edges->left = true;
                continue;
            }
            if (!edges->bottom && l != edges->firstLine && IsTopOrBottomEdge(c, U'┴')) {
                edges->bottom = true;
                edges->bottomLine = l;
                continue;
            }
            if (!edges->right && i != edges->firstColumn && IsSideEdge(c, U'┤')) {
                edges->right = true;
                edges->rightColumn = i;
            }
        }
    }
    return edges;
}

// The lines and characters that hold the board, and the offsets from them to points: the
// character i of line l stands for the point (i - dx, l - dy).
struct BoardRows {
    int firstLine = 0, lastLine = 0;
    int firstColumn = 0, lastColumn = 0;
    int dx = 0, dy = 0;
};

// The vertical placement: by the top or bottom edge, else by the row label of the first line,
// else centred on the lines from the first one on.
void PlaceRows(const BoardEdges& edges, const std::vector<std::u32string>& lines, int n,
               BoardRows& rows) {
    const int count = static_cast<int>(lines.size());
    const int l0 = edges.firstLine;
    rows.lastLine = edges.bottom ? edges.bottomLine : count - 1;
    if (edges.top) {
        rows.dy = l0 - 1;
    } else if (edges.bottom) {
        rows.dy = rows.lastLine - n;
    } else {
        const int row = RowLabel(lines[static_cast<size_t>(l0)]);
        rows.dy = row >= 1 && row <= n ? l0 - row : l0 - (n + 1 - (count - l0)) / 2;
    }
}

// The horizontal placement: by the left or right edge, else by the coordinate row above the
// first line, else centred on the first line.
void PlaceColumns(const BoardEdges& edges, const std::vector<std::u32string>& lines, int n,
                  BoardRows& rows) {
    const int c0 = edges.firstColumn;
    const std::u32string& firstLine = lines[static_cast<size_t>(edges.firstLine)];
    if (edges.left) {
        rows.dx = c0 - 1;
        rows.lastColumn = edges.right ? edges.rightColumn : static_cast<int>(firstLine.size());
    } else if (edges.right) {
        rows.lastColumn = edges.rightColumn;
        rows.dx = rows.lastColumn - n;
    } else {
        rows.lastColumn = ByteLength(firstLine);
        const int l0 = edges.firstLine;
        const int column = l0 >= 1 ? ColumnLabel(lines[static_cast<size_t>(l0 - 1)], c0) : 0;
        if (column >= 1 && column <= n) {
            rows.dx = c0 - column;
        } else {
            const int width = (rows.lastColumn - c0 - 1) / 2;
            rows.dx = c0 - (n + 1 - width) / 2;
        }
    }
}

// Where the board stands in the lines; nothing when no line holds a board symbol.
std::optional<BoardRows> FindBoardRows(const std::vector<std::u32string>& lines, int n) {
    const std::optional<BoardEdges> edges = FindEdges(lines);
    if (!edges) {
        return std::nullopt;
    }
    BoardRows rows{.firstLine = edges->firstLine, .firstColumn = edges->firstColumn};
    PlaceRows(*edges, lines, n, rows);
    PlaceColumns(*edges, lines, n, rows);
    return rows;
}

// The stones one board row shows, at the points they stand for, on the board or not.
std::vector<TextBoardStone> ReadRowStones(const std::u32string& line, int l,
                                          const BoardRows& rows) {
    std::vector<TextBoardStone> stones;
    const int end = std::min(rows.lastColumn, static_cast<int>(line.size()));
    for (int i = rows.firstColumn; i <= end; ++i) {
        const char32_t c = line[static_cast<size_t>(i - 1)];
        if (const std::optional<Colour> colour = StoneSymbolColour(c)) {
            stones.push_back({{i - rows.dx, l - rows.dy}, *colour});
        }
    }
    return stones;
}

}  // namespace

ParsedTextBoard ParseTextBoard(std::string_view text, int boardSize) {
    ParsedTextBoard result;
    const int n = std::clamp(boardSize, kMinBoardSize, kMaxBoardSize);
    const std::vector<std::u32string> lines = SplitLines(text);
    const std::optional<BoardRows> rows = FindBoardRows(lines, n);
    if (!rows) {
        return result;
    }
    result.found = true;
    for (int l = rows->firstLine; l <= rows->lastLine; ++l) {
        for (const TextBoardStone& stone : ReadRowStones(lines[static_cast<size_t>(l)], l, *rows)) {
            const Point& p = stone.point;
            if (p.x < 1 || p.x > n || p.y < 1 || p.y > n) {
                ++result.dropped;
            } else {
                result.stones.push_back(stone);
            }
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
        const int code = StoneCode(game, stone.colour);
        const size_t x = static_cast<size_t>(stone.point.x);
        const size_t y = static_cast<size_t>(stone.point.y);
        game.board[x][y] = code;
        game.setupBoard[x][y] = code;
        game.events->drawStone(stone.point.x, stone.point.y);
    }
    return std::nullopt;
}

}  // namespace kestrow
