// Box (rectangular) copy, cut and paste on the editor's lines in CP932 byte columns, with the
// right-side-all and ">" quote variants; a box never splits a double-byte character.
#pragma once

#include <string>
#include <vector>

#include "memo/memo_lines.h"

namespace kestrow {

// The variant number of a box command read as its two flags: an odd number takes each line to its
// end, a number whose remainder by 3 is 2 puts ">" in front of each copied line.
struct BoxVariant {
    bool rightSideAll = false;
    bool quote = false;
};
BoxVariant BoxVariantOf(int variant);

// A box: lines firstLine..lastLine, byte columns firstColumn..lastColumn (from 1, both included).
// A character belongs to the box when its first byte lies in the columns, so a character cut by
// the left edge is left out and one cut by the right edge is taken whole.
struct Box {
    int firstLine = 0;
    int lastLine = 0;
    int firstColumn = 1;
    int lastColumn = 0;
};

// The box of a selection from `start` to `end` (end after start): it starts at the first selected
// byte and ends at the last byte before the selection end, or at the line ends.
Box BoxOfSelection(TextPoint start, TextPoint end, bool rightSideAll);

// The box's part of each of its lines, with ">" in front when quoting. A box whose last column
// lies left of its first gives empty lines.
std::vector<std::string> BoxCopy(const MemoLines& lines, const Box& box, bool quote);

// The box's lines with the box taken out of each.
LinesChange BoxCut(const MemoLines& lines, const Box& box);

// Pastes the clipboard's lines as a box with its top-left corner at the caret: the k-th line goes
// into the k-th line below the caret at the caret's column (moved past a double-byte character it
// would split), a short line padded with spaces up to it; lines beyond the text are added.
LinesChange BoxPaste(const MemoLines& lines, TextPoint caret,
                     const std::vector<std::string>& clipboardLines, bool quote);

}  // namespace kestrow
