// kestrow-tool's memo subcommand: "reflow" re-flows standard input as the memo editor's
// "文書整形(&B)" does, or as "文書整形碁盤用(&G)" with --board.
#include <iostream>
#include <iterator>

#include "memo/reflow.h"
#include "text/cp932.h"
#include "tool_common.h"

namespace kestrow::tool {

// Any positional argument is a usage error, reported before standard input is read. The only
// inputs are the two options and the text on standard input.
int RunReflow(const Arguments& arguments, Output& output) {
    if (!arguments.positional.empty()) {
        return UsageError(output, "使い方: kestrow-tool reflow [--width W] [--board] < 文章");
    }
    // The width starts at kDefaultLineWidth. A given --width must parse as a number of at least 1,
    // so "0" or "abc" stops with a usage error.
    int width = kDefaultLineWidth;
    if (const std::optional<std::string> text = arguments.option("--width")) {
        const std::optional<int> number = ParseNumber(*text);
        if (!number || *number < 1) {
            return UsageError(output, "--width には 1 以上の数を指定してください: " + *text);
        }
        width = *number;
    }
    // All of standard input is read to end of file as raw bytes, then decoded and split into lines
    // in one step.
    const std::string input{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    const MemoLines lines = SplitMemoText(DecodeExternalText(input));
    // The --board flag picks ReflowBesideBoard, otherwise ReflowText. Both get the same lines and
    // width, and the joined result becomes the whole of stdout.
    output.out = JoinMemoText(arguments.flag("--board") ? ReflowBesideBoard(lines, width)
                                                        : ReflowText(lines, width));
    return kExitOk;
}

}  // namespace kestrow::tool
