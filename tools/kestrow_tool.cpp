// kestrow-tool: the command line on Kestrow's core. This file holds only the dispatch; each group
// of subcommands lives in its own file (tool_records.cpp, ...).
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tool_common.h"

// Every subcommand, one entry each (adding a subcommand is adding its entry here): its function,
// defined in the group's tools/tool_<group>.cpp, its name, its arguments and purpose for the usage
// text, and the options it accepts.
#define KESTROW_TOOL_SUBCOMMANDS(X)                                                      \
    X(RunVersion, "version", "", "版を表示します", {})                                   \
    X(RunConvert, "convert", "IN OUT [--from ig1|sgf|okame]",                            \
      "棋譜を IG1 と SGF の間で変換します（傍目は入力のみ）", {"--from"})                \
    X(RunShow, "show", "FILE [--move N] [--orientation K] [--from ig1|sgf|okame]",       \
      "棋譜を読み込み、N 手目の局面を表示します", {"--move", "--orientation", "--from"}) \
    X(RunTextBoard, "textboard", "FILE [--style 1-4] [--move N] [--orientation K]",      \
      "棋譜の N 手目のテキスト碁盤を表示します", {"--style", "--move", "--orientation"}) \
    X(RunParseTextBoard, "parse-textboard", "--size N",                                  \
      "標準入力のテキスト碁盤を読み、その局面を表示します", {"--size"})                  \
    X(RunReflow, "reflow", "[--width W] [--board]", "標準入力の文章を整形します",        \
      {"--width", "--board"})                                                            \
    KESTROW_TOOL_IMAGE_SUBCOMMAND(X)

// "image" paints with the windows' board painter: there only when the windows are built.
#ifdef KESTROW_TOOL_IMAGE
#define KESTROW_TOOL_IMAGE_SUBCOMMAND(X)                                                  \
    X(RunImage, "image",                                                                  \
      "FILE [--move N] [--orientation K] [--numbers] [--size PIXELS] -o OUT.png|OUT.svg", \
      "棋譜の N 手目の碁盤を PNG か SVG の画像にします",                                  \
      {"--move", "--orientation", "--numbers", "--size", "-o"})
#else
#define KESTROW_TOOL_IMAGE_SUBCOMMAND(X)
#endif

namespace kestrow::tool {

#define KESTROW_DECLARE_SUBCOMMAND(function, name, synopsis, purpose, ...) Subcommand function;
KESTROW_TOOL_SUBCOMMANDS(KESTROW_DECLARE_SUBCOMMAND)
#undef KESTROW_DECLARE_SUBCOMMAND

int RunVersion(const Arguments& arguments, Output& output) {
    if (!arguments.positional.empty()) {
        return UsageError(output, "使い方: kestrow-tool version");
    }
    output.out = "Kestrow Ver" KESTROW_VERSION "\n";
    return kExitOk;
}

namespace {

struct Entry {
    std::string_view name;
    std::string_view synopsis;
    std::string_view purpose;
    std::set<std::string> options;
    Subcommand* run;
};

const std::vector<Entry>& subcommands() {
#define KESTROW_SUBCOMMAND_ENTRY(function, name, synopsis, purpose, ...) \
    Entry{name, synopsis, purpose, __VA_ARGS__, function},
    static const std::vector<Entry> entries = {KESTROW_TOOL_SUBCOMMANDS(KESTROW_SUBCOMMAND_ENTRY)};
#undef KESTROW_SUBCOMMAND_ENTRY
    return entries;
}

std::string usage() {
    std::string text = "使い方: kestrow-tool <コマンド> [引数...]\n";
    for (const Entry& entry : subcommands()) {
        text += "  " + std::string(entry.name);
        if (!entry.synopsis.empty()) {
            text += " " + std::string(entry.synopsis);
        }
        text += "\n      " + std::string(entry.purpose) + "\n";
    }
    return text;
}

}  // namespace
}  // namespace kestrow::tool

int main(int argc, char** argv) {
    using namespace kestrow::tool;
    if (argc < 2) {
        std::cerr << usage();
        return kExitUsage;
    }
    const std::string_view name = argv[1];
    for (const Entry& entry : subcommands()) {
        if (entry.name != name) {
            continue;
        }
        Output output;
        const std::vector<std::string> raw(argv + 2, argv + argc);
        int code = kExitUsage;
        if (const std::optional<Arguments> arguments = ParseArguments(raw, entry.options, output)) {
            code = entry.run(*arguments, output);
        }
        std::cout << output.out << std::flush;
        std::cerr << output.err;
        return code;
    }
    std::cerr << usage();
    return kExitUsage;
}
