// The editor's text as lines of UTF-8 without line ends, and the CP932 byte columns that the box
// and re-flow commands count in (a half-width character one column, any other character two).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

using MemoLines = std::vector<std::string>;

// The lines of the editor's text: CR LF, CR and LF each end a line, and a line end at the very end
// leaves an empty last line, as the editor shows it. An empty text is one empty line.
MemoLines SplitMemoText(std::string_view text);

// The lines joined with LF, the editor's own line end.
std::string JoinMemoText(const MemoLines& lines);

// One character of a line: its length in UTF-8 bytes and its width in CP932 bytes.
struct MemoChar {
    size_t length = 0;
    int width = 0;
};

// The character starting at line[offset] (offset < line.size()).
MemoChar CharAt(std::string_view line, size_t offset);

// A place in the text: a line (from 0) and the CP932 bytes before the place in that line.
struct TextPoint {
    int line = 0;
    int bytesBefore = 0;
    friend bool operator==(const TextPoint&, const TextPoint&) = default;
};

// Lines [firstLine, firstLine + replacedCount) of a text replaced by `lines`: how every box
// command and re-flow changes the text, so that the editor makes it one undoable edit.
struct LinesChange {
    int firstLine = 0;
    int replacedCount = 0;
    MemoLines lines;
    friend bool operator==(const LinesChange&, const LinesChange&) = default;
};

// The text after the change.
MemoLines ApplyLinesChange(MemoLines text, const LinesChange& change);

// The status bar's caret position: line and byte column, e.g. "3行12桁".
std::string CaretStatusText(int line, int column);

// The caret's line (from 1) and byte column (from 1) for the text before the caret.
struct CaretPlace {
    int line = 1;
    int column = 1;
    friend bool operator==(const CaretPlace&, const CaretPlace&) = default;
};
CaretPlace CaretPlaceOf(std::string_view textBeforeCaret);

}  // namespace kestrow
