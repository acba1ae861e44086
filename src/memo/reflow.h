// Re-flowing the editor's text to a line width in CP932 bytes: "文書整形(&B)" breaks long lines of
// ordinary text, "文書整形碁盤用(&G)" moves what stands right of a text board down beside it.
#pragma once

#include <string>
#include <string_view>

#include "memo/memo_lines.h"

namespace kestrow {

// The default line width ("折返し").
constexpr int kDefaultLineWidth = 74;

// True for the characters that may not begin a line ("、", "。", small kana, "ー", ...).
bool IsKinsoku(std::string_view character);

// "文書整形(&B)": a line breaks after the character that takes its width beyond `width`, unless
// that character ends the line already; short lines are never joined.
MemoLines ReflowText(const MemoLines& lines, int width);

// The board a text holds, found by its row labels (" 1 2 3", "010203", "A B C ", either way up)
// among the first two bytes of its lines: its number of rows and the label of its last row.
struct TextBoardRows {
    int rows = 0;
    std::string lastRowLabel;
    friend bool operator==(const TextBoardRows&, const TextBoardRows&) = default;
};
TextBoardRows DetectTextBoardRows(const MemoLines& lines);

// "文書整形碁盤用(&G)": a line longer than `width` is cut (never inside a character, a kinsoku
// character after the cut staying on the line) and the rest continues on the next line: beside
// the board after that line's board part (2 × rows + 4 bytes), below the board at its start. An
// empty line stays a paragraph break: the rest goes on a new line before it.
MemoLines ReflowBesideBoard(const MemoLines& lines, int width);

}  // namespace kestrow
