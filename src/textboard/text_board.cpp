// Rendering the position as a text board: symbols of each style, the caption, the coordinate row,
// the board rows and the header and footer lines around them.
#include "textboard/text_board.h"

#include <algorithm>
#include <cctype>

#include "engine/handicap.h"
#include "engine/orientation.h"
#include "text/cp932.h"

namespace kestrow {

// Every line gets its LF, the last one too: an empty list gives empty text and three lines give
// three LFs.
std::string ClipboardText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

namespace {

// One symbol per kind of point; a row is its label followed by one symbol per point and then
// rowEnd.
struct StyleSymbols {
    const char* black;
    const char* white;
    const char* blackCurrent;
    const char* whiteCurrent;
    const char* topLeft;
    const char* bottomLeft;
    const char* topRight;
    const char* bottomRight;
    const char* star;
    const char* left;
    const char* right;
    const char* top;
    const char* bottom;
    const char* other;
    const char* rowEnd;
};

constexpr StyleSymbols kPlain{"●",  "○",  "◆",  "◇",  "・", "・", "・", "・",
                              "・", "｜", "｜", "－", "－", "＋", "　"};
constexpr StyleSymbols kNeat{"●",  "○", "◆", "◇", "┌", "└", "┐", "┘",
                             "・", "├", "┤", "┬", "┴", "┼", "　"};
// The half-width style uses two ASCII characters per point and no row end.
constexpr StyleSymbols kHalfWidth{"* ", "O ", "*<", "O<", "+ ", "+ ", "+ ", "+ ",
                                  "+ ", "| ", "| ", "- ", "- ", "+ ", ""};
constexpr StyleSymbols kProportional{"●", "○", "◆", "◇", "┌", "└", "┐", "┘",
                                     "╋", "├", "┤", "┬", "┴", "┼", "　"};

// Plain and any value outside the enum fall through to kPlain.
const StyleSymbols& SymbolsOf(TextBoardStyle style) {
    switch (style) {
        case TextBoardStyle::Neat:
            return kNeat;
        case TextBoardStyle::HalfWidth:
            return kHalfWidth;
        case TextBoardStyle::Proportional:
            return kProportional;
        case TextBoardStyle::Plain:
            break;
    }
    return kPlain;
}

std::string AsciiLower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Only spaces are removed; empty or all-space text gives an empty string.
std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The column letter of a caption; a point that names no column prints "?" rather than a byte
// that is not text.
std::string CaptionColumn(int column) {
    if (column < 0 || column > 26) {
        return "?";
    }
    return ColumnLetter(column, "Goban");
}

// The last two characters of "0" followed by the row.
std::string CaptionRow(int row) {
    // Row 5 gives "05" and 12 gives "12"; 123 is cut to "23", and -1 gives "-1".
    const std::string text = "0" + std::to_string(row);
    return text.substr(text.size() - 2);
}

std::string Caption(const GameState& game, TextBoardStyle style, int n) {
    // A move number outside 1..kMaxMoves, such as 0 before the first move, gets a fixed caption
    // with zero counts in each style.
    if (n <= 0 || n > kMaxMoves) {
        switch (style) {
            case TextBoardStyle::HalfWidth:
                return "  :0 Move A-00 Captured Black:0 White:0";
            case TextBoardStyle::Proportional:
                return "　　0手a-00まで　ハマ　黒0目　白0目";
            default:
                return "　　0手A-00まで　ハマ　黒0目　白0目";
        }
    }
    // The move is read in record coordinates, not turned to the view. The prisoner counts are the
    // game's current ones.
    const Point move = game.moves[static_cast<size_t>(n)];
    std::string column = CaptionColumn(move.x);
    const std::string row = CaptionRow(move.y);
    const std::string black = std::to_string(game.prisonersBlack);
    const std::string white = std::to_string(game.prisonersWhite);
    const Colour mover = ColourOfMove(game, n);
    // E.g. black's move 37 on row 4 gives " B:37 Move <letter>-04 Captured Black:2 White:1".
    if (style == TextBoardStyle::HalfWidth) {
        return std::string(mover == Colour::Black ? " B:" : " W:") + std::to_string(n) + " Move " +
               column + "-" + row + " Captured Black:" + black + " White:" + white;
    }
    if (style == TextBoardStyle::Proportional) {
        column = AsciiLower(column);
    }
    return std::string(ColourName(mover)) + std::to_string(n) + "手" + column + "-" + row +
           "まで　ハマ　黒" + black + "目　白" + white + "目";
}

std::string CoordinateRow(const GameState& game, TextBoardStyle style, int n) {
    // Labels are taken along the top edge with the board's orientation code, so they follow the
    // turned view. Half-width leads with two spaces; proportional joins trimmed lowered labels
    // with "-"; the others frame wide labels with full-width spaces.
    const int code = game.orientation;
    std::string row;
    switch (style) {
        case TextBoardStyle::HalfWidth:
            row = "  ";
            for (int a = 1; a <= n; ++a) {
                row += EdgeLabel(Edge::Top, a, LabelStyle::Narrow, code, n);
            }
            break;
        case TextBoardStyle::Proportional:
            row = "-";
            for (int a = 1; a <= n; ++a) {
                row += "-" +
                       AsciiLower(TrimBlanks(EdgeLabel(Edge::Top, a, LabelStyle::Narrow, code, n)));
            }
            break;
        default:
            row = "　";
            for (int a = 1; a <= n; ++a) {
                row += EdgeLabel(Edge::Top, a, LabelStyle::Wide, code, n);
            }
            row += "　";
            break;
    }
    return row;
}

// The number of handicap points drawn as star points on a board of this size.
int StarPointCount(int boardSize) {
    // Sizes up to 7 give 1, 8 and 14 give 0, other sizes up to 13 give 5, and larger ones give 9
    // (19 gives 9).
    if (boardSize <= 7) {
        return 1;
    }
    if (boardSize == 8 || boardSize == 14) {
        return 0;
    }
    return boardSize <= 13 ? 5 : 9;
}

bool IsStarPoint(const GameState& game, Point view, int n) {
    // The view point is turned back to record coordinates because HandicapPoint is asked in record
    // terms, so stars stay in place under any orientation. Each k that yields no point is skipped.
    const Point record = ViewToRecord(view, game.orientation, n);
    const int count = StarPointCount(n);
    for (int k = 1; k <= count; ++k) {
        const std::optional<Point> star = HandicapPoint(n, count, k);
        if (star && *star == record) {
            return true;
        }
    }
    return false;
}

const char* PointSymbol(const GameState& game, const StyleSymbols& symbols, int n, int x, int y,
                        Point currentMove) {
    // The board is read at view coordinates, while the last move is compared after ViewToRecord
    // turns the point into record terms.
    const int code = game.board[static_cast<size_t>(x)][static_cast<size_t>(y)];
    if (code >= 1) {
        // Any positive code is a stone: the one equal to BlackCode is black, and every other
        // positive code is drawn white.
        const bool black = code == BlackCode(game);
        const bool current = ViewToRecord({x, y}, game.orientation, n) == currentMove;
        if (current) {
            return black ? symbols.blackCurrent : symbols.whiteCurrent;
        }
        return black ? symbols.black : symbols.white;
    }
    // Order matters: corners come before star points, and star points before edges, so a star on
    // an edge line gets the star symbol.
    if (x == 1 && y == 1) {
        return symbols.topLeft;
    }
    if (x == 1 && y == n) {
        return symbols.bottomLeft;
    }
    if (x == n && y == 1) {
        return symbols.topRight;
    }
    if (x == n && y == n) {
        return symbols.bottomRight;
    }
    if (IsStarPoint(game, {x, y}, n)) {
        return symbols.star;
    }
    if (x == 1) {
        return symbols.left;
    }
    if (x == n) {
        return symbols.right;
    }
    if (y == 1) {
        return symbols.top;
    }
    if (y == n) {
        return symbols.bottom;
    }
    return symbols.other;
}

// Header line 0 with its first "%d" replaced by the move number, cut to the stored width.
std::string FirstHeaderLine(const std::string& line, int n) {
    std::string text = line;
    const size_t mark = text.find("%d");
    if (mark != std::string::npos) {
        text.replace(mark, 2, std::to_string(n));
    }
    return StoredText(text);
}

// Lines first..last of a list, up to (not including) its first empty line.
std::vector<std::string> LinesUpToEmpty(const std::vector<std::string>& list, size_t first) {
    std::vector<std::string> lines;
    // No more than kMaxRecordLines entries are read; a start at or past that limit gives no lines.
    const size_t end = std::min(list.size(), static_cast<size_t>(kMaxRecordLines));
    for (size_t k = first; k < end && !list[k].empty(); ++k) {
        lines.push_back(list[k]);
    }
    return lines;
}

}  // namespace

TextBoardStyle EffectiveTextBoardStyle(const GameState& game, int defaultStyle) {
    const int own = game.settings.textBoardStyle;
    // A board value outside 1..4, for example 0, falls back to the default.
    if (own >= 1 && own <= 4) {
        return static_cast<TextBoardStyle>(own);
    }
    if (defaultStyle >= 1 && defaultStyle <= 4) {
        return static_cast<TextBoardStyle>(defaultStyle);
    }
    return TextBoardStyle::Plain;
}

RenderedTextBoard RenderTextBoard(const GameState& game, const TextBoardOptions& options,
                                  RenderMode mode) {
    return RenderTextBoard(game, EffectiveTextBoardStyle(game, options.defaultStyle), options,
                           mode);
}

RenderedTextBoard RenderTextBoard(const GameState& game, TextBoardStyle style,
                                  const TextBoardOptions& options, RenderMode mode) {
    RenderedTextBoard result;
    std::vector<std::string>& lines = result.lines;
    const StyleSymbols& symbols = SymbolsOf(style);
    const int n = game.currentMove;
    // Clamping keeps the loops and symbol choices within the supported sizes even if boardSize is
    // out of range.
    const int size = std::clamp(game.boardSize, kMinBoardSize, kMaxBoardSize);
    const BoardSettings& settings = game.settings;

    if (!settings.headerLines.empty() && !settings.headerLines[0].empty()) {
        std::string first = FirstHeaderLine(settings.headerLines[0], n);
        if (options.boardMailTitle) {
            result.title = std::move(first);
        } else {
            lines.push_back(std::move(first));
        }
    }
    const std::vector<std::string> laterHeader = LinesUpToEmpty(settings.headerLines, 1);
    if (!options.headerRightOfBoard) {
        lines.insert(lines.end(), laterHeader.begin(), laterHeader.end());
    }

    lines.push_back(Caption(game, style, n));
    lines.push_back(CoordinateRow(game, style, size));

    // Outside 1..kMaxMoves the moves array is not read, and kNoMove is compared instead.
    const Point currentMove =
        n >= 1 && n <= kMaxMoves ? game.moves[static_cast<size_t>(n)] : kNoMove;
    // Row labels take the opposite width to the coordinate row: wide in half-width, narrow
    // elsewhere.
    const LabelStyle rowLabels =
        style == TextBoardStyle::HalfWidth ? LabelStyle::Wide : LabelStyle::Narrow;
    for (int y = 1; y <= size; ++y) {
        std::string row = EdgeLabel(Edge::Left, y, rowLabels, game.orientation, size);
        for (int x = 1; x <= size; ++x) {
            row += PointSymbol(game, symbols, size, x, y, currentMove);
        }
        row += symbols.rowEnd;
        lines.push_back(std::move(row));
    }

    if (options.headerRightOfBoard) {
        for (size_t k = 1; k <= laterHeader.size(); ++k) {
            if (k < lines.size()) {
                lines[k] += laterHeader[k - 1];
            } else {
                lines.push_back(laterHeader[k - 1]);
            }
        }
    }
    const std::vector<std::string> footer = LinesUpToEmpty(settings.footerLines, 0);
    lines.insert(lines.end(), footer.begin(), footer.end());

    if (mode == RenderMode::Full) {
        result.editor = MemoEditorRequest{
            kMainWindowCallerTag, settings.sendTarget,    settings.sendId, settings.sendRoom, "",
            result.title,         kTextBoardEditorCaption};
    }
    return result;
}

}  // namespace kestrow
