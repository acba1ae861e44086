/*
 * Implements box copy, cut and paste on MemoLines by mapping CP932 byte columns to UTF-8 offsets
 * with CharAt. BoxOfSelection turns a selection into a Box. BoxSpan finds the box's slice of each
 * line for BoxCopy and BoxCut, and InsertionOffset finds where BoxPaste puts each clipboard line.
 * Cut and paste return a LinesChange instead of editing, so the caller applies it with
 * ApplyLinesChange as one edit.
 */
#include "memo/box_edit.h"

#include <algorithm>
#include <limits>

#include "text/cp932.h"

namespace kestrow {
namespace {

// The UTF-8 offsets of a box's part of a line: from the first character whose first byte is at
// or after `firstColumn` to the end of the last one whose first byte is at or before
// `lastColumn`.
struct LineSpan {
    size_t begin = 0;
    size_t end = 0;
};

LineSpan BoxSpan(const std::string& line, int firstColumn, int lastColumn) {
    // Starting both offsets at the line's end makes a line that ends before firstColumn give an
    // empty span there.
    LineSpan span{line.size(), line.size()};
    int column = 1;
    size_t offset = 0;
    bool started = false;
    // The loop stops once a character would start past lastColumn. For "aあb" with columns 2..2,
    // 'a' is skipped, 'あ' starts at column 2 and sets begin to 1, and column becomes 4, which ends
    // the loop; the span is "あ".
    while (offset < line.size() && column <= lastColumn) {
        const MemoChar c = CharAt(line, offset);
        if (!started && column >= firstColumn) {
            span.begin = offset;
            started = true;
        }
        offset += c.length;
        column += c.width;
    }
    // If no character reached firstColumn, end equals begin and the span is empty.
    span.end = started ? offset : span.begin;
    return span;
}

// The UTF-8 offset at which text is inserted `bytesBefore` CP932 bytes into a line, moved past a
// character the place would split; the line's end when the line is shorter.
size_t InsertionOffset(const std::string& line, int bytesBefore) {
    int column = 0;
    size_t offset = 0;
    // Whole characters are walked, so a place inside a double-byte character moves to its end: for
    // "あb" with bytesBefore 1, 'あ' is taken and offset 3 is returned.
    while (offset < line.size() && column < bytesBefore) {
        const MemoChar c = CharAt(line, offset);
        offset += c.length;
        column += c.width;
    }
    return offset;
}

}  // namespace

BoxVariant BoxVariantOf(int variant) {
    // Variant 5 gives both flags (5 % 2 = 1 and 5 % 3 = 2); variant 4 gives neither.
    return {variant % 2 != 0, variant % 3 == 2};
}

Box BoxOfSelection(TextPoint start, TextPoint end, bool rightSideAll) {
    Box box;
    box.firstLine = start.line;
    box.lastLine = std::max(start.line, end.line);
    box.firstColumn = 1 + start.bytesBefore;
    // end.bytesBefore counts the bytes before the selection end, which is also the 1-based column
    // of the last selected byte.
    box.lastColumn = rightSideAll ? std::numeric_limits<int>::max() : end.bytesBefore;
    return box;
}

std::vector<std::string> BoxCopy(const MemoLines& lines, const Box& box, bool quote) {
    std::vector<std::string> copied;
    // Lines past the text's end are skipped, and a negative firstLine starts at 0.
    const int last = std::min(box.lastLine, static_cast<int>(lines.size()) - 1);
    for (int i = std::max(box.firstLine, 0); i <= last; ++i) {
        const std::string& line = lines[i];
        const LineSpan span = BoxSpan(line, box.firstColumn, box.lastColumn);
        copied.push_back((quote ? ">" : "") + line.substr(span.begin, span.end - span.begin));
    }
    return copied;
}

LinesChange BoxCut(const MemoLines& lines, const Box& box) {
    LinesChange change;
    // firstLine is clamped to 0..size so that the change stays inside the text. Each produced line
    // replaces one line, as replacedCount records.
    change.firstLine = std::clamp(box.firstLine, 0, static_cast<int>(lines.size()));
    const int last = std::min(box.lastLine, static_cast<int>(lines.size()) - 1);
    for (int i = change.firstLine; i <= last; ++i) {
        const std::string& line = lines[i];
        const LineSpan span = BoxSpan(line, box.firstColumn, box.lastColumn);
        change.lines.push_back(line.substr(0, span.begin) + line.substr(span.end));
    }
    change.replacedCount = static_cast<int>(change.lines.size());
    return change;
}

LinesChange BoxPaste(const MemoLines& lines, TextPoint caret,
                     const std::vector<std::string>& clipboardLines, bool quote) {
    LinesChange change;
    const int lineCount = static_cast<int>(lines.size());
    change.firstLine = std::clamp(caret.line, 0, lineCount);
    for (size_t k = 0; k < clipboardLines.size(); ++k) {
        const std::string insert = (quote ? ">" : "") + clipboardLines[k];
        const int target = change.firstLine + static_cast<int>(k);
        // Clipboard lines past the text's end are appended without padding and do not count in
        // replacedCount, so ApplyLinesChange inserts them after the replaced lines.
        if (target >= lineCount) {
            change.lines.push_back(insert);
            continue;
        }
        std::string line = lines[target];
        const int width = Cp932Width(line);
        // A line shorter than the caret column is padded: width 3 and bytesBefore 5 add 2 spaces
        // before the inserted text.
        if (caret.bytesBefore > width) {
            line.append(static_cast<size_t>(caret.bytesBefore - width), ' ');
            line += insert;
        } else {
            line.insert(InsertionOffset(line, caret.bytesBefore), insert);
        }
        change.lines.push_back(std::move(line));
        ++change.replacedCount;
    }
    return change;
}

}  // namespace kestrow
