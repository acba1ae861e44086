/*
 * Converts between the editor's text and MemoLines, and measures characters and positions in CP932
 * bytes. CharAt supplies the widths that CaretPlaceOf and the box and re-flow code count with.
 * ApplyLinesChange applies the LinesChange those commands return.
 */
#include "memo/memo_lines.h"

#include "records/record_text.h"
#include "text/cp932.h"

namespace kestrow {

MemoLines SplitMemoText(std::string_view text) {
    MemoLines lines = SplitLines(text);
    if (text.empty() || text.back() == '\n' || text.back() == '\r') {
        lines.emplace_back();
    }
    return lines;
}

std::string JoinMemoText(const MemoLines& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines[i];
    }
    return text;
}

MemoChar CharAt(std::string_view line, size_t offset) {
    // An ASCII byte is one byte long and one column wide.
    if (static_cast<unsigned char>(line[offset]) < 0x80) {
        return {1, 1};
    }
    const int length = Utf8CharLength(line, offset);
    // A non-ASCII byte reported as length 1 is taken as one byte and one column, so a caller's
    // loop still advances past it.
    if (length == 1) {
        return {1, 1};
    }
    // Half-width katakana U+FF61..U+FF9F are EF BD A1..EF BE 9F in UTF-8: one CP932 byte.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(line[offset + k]); };
    const bool halfWidthKana =
        length == 3 && byte(0) == 0xEF &&
        ((byte(1) == 0xBD && byte(2) >= 0xA1) || (byte(1) == 0xBE && byte(2) <= 0x9F));
    return {static_cast<size_t>(length), halfWidthKana ? 1 : 2};
}

MemoLines ApplyLinesChange(MemoLines text, const LinesChange& change) {
    // firstLine and replacedCount must lie within the text. The new lines go where the removed
    // ones were, so replacing 2 lines with 3 grows the text by one line.
    const auto first = text.begin() + change.firstLine;
    text.erase(first, first + change.replacedCount);
    text.insert(text.begin() + change.firstLine, change.lines.begin(), change.lines.end());
    return text;
}

std::string CaretStatusText(int line, int column) {
    return std::to_string(line) + "行" + std::to_string(column) + "桁";
}

CaretPlace CaretPlaceOf(std::string_view textBeforeCaret) {
    CaretPlace place;
    size_t lineStart = 0;
    for (size_t i = 0; i < textBeforeCaret.size(); ++i) {
        if (textBeforeCaret[i] == '\n') {
            ++place.line;
            lineStart = i + 1;
        }
    }
    place.column = 1 + Cp932Width(textBeforeCaret.substr(lineStart));
    return place;
}

}  // namespace kestrow
