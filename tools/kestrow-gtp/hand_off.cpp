// A hand-off is four lines (move number, ko text, size, colour) and a text board. The board is
// found as N consecutive rows whose labels name the record rows or columns; the coordinate row
// above them, when the text still has it, settles the orientation completely.
#include "hand_off.h"

#include "engine/orientation.h"
#include "records/record_text.h"
#include "text/cp932.h"
#include "text/forms.h"

namespace kestrow {

namespace {

// A coordinate label: a record column (letter) or a record row (number).
struct Label {
    bool letter = false;
    int value = 0;
    friend bool operator==(const Label&, const Label&) = default;
};

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiCapital(char32_t c) {
    return c >= U'A' && c <= U'Z';
}

Label LetterLabel(char32_t capital) {
    return {true, ColumnFromLetter(static_cast<char>(capital), "Goban")};
}

// One label of two display columns at text[pos]: a full-width letter, a letter and a blank, or a
// number of two characters (a leading zero or blank). Advances pos past it.
std::optional<Label> ReadWideOrNarrowLabel(std::u32string_view text, size_t& pos) {
    if (pos < text.size() && text[pos] >= U'Ａ' && text[pos] <= U'Ｚ') {
        const char32_t capital = text[pos] - U'Ａ' + U'A';
        ++pos;
        return LetterLabel(capital);
    }
    if (pos + 1 >= text.size()) {
        return std::nullopt;
    }
    const char32_t first = text[pos];
    const char32_t second = text[pos + 1];
    if (IsAsciiCapital(first) && second == U' ') {
        pos += 2;
        return LetterLabel(first);
    }
    if ((first == U' ' || IsAsciiDigit(first)) && IsAsciiDigit(second)) {
        pos += 2;
        const int tens = first == U' ' ? 0 : static_cast<int>(first - U'0');
        return Label{false, tens * 10 + static_cast<int>(second - U'0')};
    }
    return std::nullopt;
}

enum class Cell { Empty, Black, White, BlackMarked, WhiteMarked };

std::optional<Cell> FullWidthCell(char32_t c) {
    switch (c) {
        case U'●':
        case U'■':
            return Cell::Black;
        case U'○':
        case U'□':
            return Cell::White;
        case U'◆':
            return Cell::BlackMarked;
        case U'◇':
            return Cell::WhiteMarked;
        case U'・':
        case U'｜':
        case U'－':
        case U'＋':
        case U'┌':
        case U'└':
        case U'┐':
        case U'┘':
        case U'├':
        case U'┤':
        case U'┬':
        case U'┴':
        case U'┼':
        case U'╋':
            return Cell::Empty;
        default:
            return std::nullopt;
    }
}

// One point of a board row: a full-width symbol, or two half-width characters ("* ", "O<", "+ ").
std::optional<Cell> ReadCell(std::u32string_view text, size_t& pos) {
    if (pos >= text.size()) {
        return std::nullopt;
    }
    if (const std::optional<Cell> cell = FullWidthCell(text[pos])) {
        ++pos;
        return cell;
    }
    if (pos + 1 >= text.size()) {
        return std::nullopt;
    }
    const char32_t first = text[pos];
    const char32_t second = text[pos + 1];
    const bool marked = second == U'<';
    if (second != U' ' && !marked) {
        return std::nullopt;
    }
    std::optional<Cell> cell;
    if (first == U'*') {
        cell = marked ? Cell::BlackMarked : Cell::Black;
    } else if (first == U'O') {
        cell = marked ? Cell::WhiteMarked : Cell::White;
    } else if (!marked && (first == U'+' || first == U'|' || first == U'-')) {
        cell = Cell::Empty;
    }
    if (cell) {
        pos += 2;
    }
    return cell;
}

struct BoardRow {
    Label label;
    std::vector<Cell> cells;
};

// A row label and N points; whatever follows them (the row end, header text) is not read.
std::optional<BoardRow> ReadBoardRow(std::u32string_view text, int size) {
    size_t pos = 0;
    const std::optional<Label> label = ReadWideOrNarrowLabel(text, pos);
    if (!label) {
        return std::nullopt;
    }
    BoardRow row{*label, {}};
    for (int x = 1; x <= size; ++x) {
        const std::optional<Cell> cell = ReadCell(text, pos);
        if (!cell) {
            return std::nullopt;
        }
        row.cells.push_back(*cell);
    }
    return row;
}

// The column labels of a coordinate row in any style: "　ＡＢ…", "  A B …", "--a-b-…".
std::optional<std::vector<Label>> ReadCoordinateRow(std::u32string_view text, int size) {
    std::vector<Label> labels;
    size_t pos = 0;
    if (text.starts_with(U"-")) {
        pos = 1;
        for (int x = 1; x <= size; ++x) {
            if (pos >= text.size() || text[pos] != U'-') {
                return std::nullopt;
            }
            ++pos;
            if (pos < text.size() && text[pos] >= U'a' && text[pos] <= U'z') {
                labels.push_back(LetterLabel(text[pos] - U'a' + U'A'));
                ++pos;
            } else if (pos + 1 < text.size() && IsAsciiDigit(text[pos]) &&
                       IsAsciiDigit(text[pos + 1])) {
                labels.push_back(Label{false, static_cast<int>(text[pos] - U'0') * 10 +
                                                  static_cast<int>(text[pos + 1] - U'0')});
                pos += 2;
            } else {
                return std::nullopt;
            }
        }
        return labels;
    }
    if (text.starts_with(U"　")) {
        pos = 1;
    } else if (text.starts_with(U"  ")) {
        pos = 2;
    } else {
        return std::nullopt;
    }
    for (int x = 1; x <= size; ++x) {
        const std::optional<Label> label = ReadWideOrNarrowLabel(text, pos);
        if (!label) {
            return std::nullopt;
        }
        labels.push_back(*label);
    }
    return labels;
}

// The label the renderer writes beside view row y (or above view column x) under a code: the
// record coordinate that stays the same along that row or column.
Label RowLabelOf(int code, int y, int size) {
    const Point first = ViewToRecord({1, y}, code, size);
    const Point second = ViewToRecord({2, y}, code, size);
    return first.y == second.y ? Label{false, first.y} : Label{true, first.x};
}

Label ColumnLabelOf(int code, int x, int size) {
    const Point first = ViewToRecord({x, 1}, code, size);
    const Point second = ViewToRecord({x, 2}, code, size);
    return first.x == second.x ? Label{true, first.x} : Label{false, first.y};
}

// Plain turns come before mirrored views when the labels cannot tell them apart.
constexpr int kCodesByLikelihood[8] = {0, 2, 4, 6, 1, 3, 5, 7};

std::vector<int> MatchingOrientations(const std::vector<BoardRow>& rows,
                                      const std::optional<std::vector<Label>>& columns, int size) {
    std::vector<int> codes;
    for (const int code : kCodesByLikelihood) {
        bool matches = true;
        for (int y = 1; y <= size && matches; ++y) {
            matches = rows[static_cast<size_t>(y - 1)].label == RowLabelOf(code, y, size);
        }
        for (int x = 1; columns && x <= size && matches; ++x) {
            matches = (*columns)[static_cast<size_t>(x - 1)] == ColumnLabelOf(code, x, size);
        }
        if (matches) {
            codes.push_back(code);
        }
    }
    return codes;
}

// "D4", "Q16": a column letter and a row number of the view.
std::optional<Point> ReadKoText(const std::string& text, int size) {
    if (text.size() < 2 || !IsAsciiCapital(static_cast<unsigned char>(text[0])) || text[0] == 'I') {
        return std::nullopt;
    }
    const Point point{ColumnFromLetter(text[0], "Goban"), IntOrDefault(text.substr(1), 0)};
    if (point.x < 1 || point.x > size || point.y < 1 || point.y > size) {
        return std::nullopt;
    }
    return point;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

HandOffReading Refused(std::string reason) {
    return HandOffReading{std::nullopt, std::move(reason)};
}

}  // namespace

HandOffReading ReadHandOff(std::string_view text) {
    const RecordText lines = SplitLines(text);
    if (lines.size() < 5) {
        return Refused("局面の行が足りません");
    }
    HandOff handOff;
    const std::string moveText = Trimmed(lines[0]);
    handOff.moveNumber = IntOrDefault(moveText, -1);
    if (handOff.moveNumber < 0 || handOff.moveNumber >= kMaxMoves) {
        return Refused("手数 '" + moveText + "' が読めません");
    }
    const std::string sizeText = Trimmed(lines[2]);
    handOff.size = IntOrDefault(sizeText, 0);
    if (handOff.size < kMinBoardSize || handOff.size > kMaxBoardSize) {
        return Refused("碁盤の大きさ '" + sizeText + "' が読めません");
    }
    const std::string colour = Trimmed(lines[3]);
    if (colour != "黒" && colour != "白") {
        return Refused("手番の色 '" + colour + "' が読めません");
    }
    handOff.engineBlack = colour == "黒";
    const std::string koText = Trimmed(lines[1]);
    if (!koText.empty()) {
        handOff.koPoint = ReadKoText(koText, handOff.size);
        if (!handOff.koPoint) {
            return Refused("コウの点 '" + koText + "' が読めません");
        }
    }

    const int size = handOff.size;
    std::vector<std::u32string> board;
    for (size_t k = 4; k < lines.size(); ++k) {
        board.push_back(Utf8ToCodePoints(lines[k]));
    }
    for (size_t first = 0; first + static_cast<size_t>(size) <= board.size(); ++first) {
        std::vector<BoardRow> rows;
        for (size_t k = first; k < first + static_cast<size_t>(size); ++k) {
            std::optional<BoardRow> row = ReadBoardRow(board[k], size);
            if (!row) {
                break;
            }
            rows.push_back(std::move(*row));
        }
        if (rows.size() != static_cast<size_t>(size)) {
            continue;
        }
        const std::optional<std::vector<Label>> columns =
            first > 0 ? ReadCoordinateRow(board[first - 1], size) : std::nullopt;
        handOff.orientations = MatchingOrientations(rows, columns, size);
        if (handOff.orientations.empty() && columns) {
            handOff.orientations = MatchingOrientations(rows, std::nullopt, size);
        }
        if (handOff.orientations.empty()) {
            continue;
        }
        for (int y = 1; y <= size; ++y) {
            for (int x = 1; x <= size; ++x) {
                const Cell cell =
                    rows[static_cast<size_t>(y - 1)].cells[static_cast<size_t>(x - 1)];
                Stone& stone = handOff.view[static_cast<size_t>(x)][static_cast<size_t>(y)];
                if (cell == Cell::Black || cell == Cell::BlackMarked) {
                    stone = Stone::Black;
                } else if (cell == Cell::White || cell == Cell::WhiteMarked) {
                    stone = Stone::White;
                }
                if (cell == Cell::BlackMarked || cell == Cell::WhiteMarked) {
                    handOff.currentMark = Point{x, y};
                }
            }
        }
        if (handOff.koPoint &&
            handOff.view[static_cast<size_t>(handOff.koPoint->x)]
                        [static_cast<size_t>(handOff.koPoint->y)] != Stone::None) {
            return Refused("コウの点 '" + koText + "' に石があります");
        }
        return HandOffReading{std::move(handOff), {}};
    }
    return Refused(std::to_string(size) + "路のテキスト碁盤が見つかりません");
}

RecordPosition ToRecordPosition(const HandOff& handOff, int orientation) {
    RecordPosition position;
    position.size = handOff.size;
    for (int x = 1; x <= handOff.size; ++x) {
        for (int y = 1; y <= handOff.size; ++y) {
            const Point record = ViewToRecord({x, y}, orientation, handOff.size);
            position.stones[static_cast<size_t>(record.x)][static_cast<size_t>(record.y)] =
                handOff.view[static_cast<size_t>(x)][static_cast<size_t>(y)];
        }
    }
    if (handOff.koPoint) {
        position.koPoint = ViewToRecord(*handOff.koPoint, orientation, handOff.size);
    }
    if (handOff.currentMark) {
        position.lastMove = ViewToRecord(*handOff.currentMark, orientation, handOff.size);
    }
    return position;
}

}  // namespace kestrow
