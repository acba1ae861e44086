// The memo editor's box commands and re-flows on any text at any place and width: every line
// they give is whole characters, a box cut keeps what the copy did not take, and re-flowing only
// moves text across lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "memo/box_edit.h"
#include "memo/reflow.h"
#include "text/cp932.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void CheckWholeCharacters(const kestrow::MemoLines& lines) {
    for (const std::string& line : lines) {
        Check(kestrow::IsValidUtf8(line));
    }
}

std::string Concatenated(const kestrow::MemoLines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kestrow;
    // The first six bytes choose the place, the box variant and the width. The text is only the
    // bytes after them.
    if (size < 6) {
        return 0;
    }
    const std::string text =
        DecodeExternalText(std::string_view(reinterpret_cast<const char*>(data) + 6, size - 6));
    const MemoLines lines = SplitMemoText(text);
    const int count = static_cast<int>(lines.size());
    const TextPoint start{data[0] % count, data[1] % 90};
    // The end line is never above the start line, but the end column may be left of the start
    // column.
    const TextPoint end{std::max(start.line, data[2] % count), data[3] % 90};
    const BoxVariant variant = BoxVariantOf(data[4] % 6);
    // The width runs from 1 to 100, so a reflow is never asked for width 0.
    const int width = 1 + data[5] % 100;

    const Box box = BoxOfSelection(start, end, variant.rightSideAll);
    const std::vector<std::string> copied = BoxCopy(lines, box, false);
    CheckWholeCharacters(copied);
    const LinesChange cut = BoxCut(lines, box);
    CheckWholeCharacters(cut.lines);
    Check(cut.lines.size() == copied.size());
    // What a cut keeps and what the copy took must add up to the line's full width, line by line
    // from cut.firstLine.
    for (size_t i = 0; i < copied.size(); ++i) {
        const std::string& line = lines[static_cast<size_t>(cut.firstLine) + i];
        Check(Cp932Width(cut.lines[i]) + Cp932Width(copied[i]) == Cp932Width(line));
    }

    const LinesChange pasted = BoxPaste(lines, start, copied, variant.quote);
    CheckWholeCharacters(pasted.lines);
    const MemoLines afterPaste = ApplyLinesChange(lines, pasted);
    // A paste may add lines below the end but never removes any.
    Check(afterPaste.size() >=
          std::max(lines.size(), static_cast<size_t>(start.line) + copied.size()));

    const MemoLines reflowed = ReflowText(lines, width);
    CheckWholeCharacters(reflowed);
    // The joined text must be unchanged byte for byte.
    Check(Concatenated(reflowed) == Concatenated(lines));

    const MemoLines beside = ReflowBesideBoard(lines, width);
    CheckWholeCharacters(beside);
    // Beside the board only the byte count must stay the same.
    Check(Concatenated(beside).size() == Concatenated(lines).size());
    return 0;
}
