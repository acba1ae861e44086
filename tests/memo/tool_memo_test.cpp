// kestrow-tool reflow, run in-process.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "tool_common.h"

namespace kestrow::tool {
// Declares the reflow subcommand that Reflow calls; it takes the parsed arguments and the output
// to fill, reads its text from standard input and returns an exit code.
Subcommand RunReflow;

namespace {

// The exit code and the captured output of one in-process run, so a test can check both.
struct ToolRun {
    int code = 0;
    Output output;
};

// Runs reflow as the command line would, but with the given strings as arguments and the given
// text as standard input.
ToolRun Reflow(const std::vector<std::string>& raw, const std::string& input) {
    ToolRun run;
    const std::optional<Arguments> arguments =
        ParseArguments(raw, {"--width", "--board"}, run.output);
    // A parse failure stops here with the usage code, so RunReflow never sees bad arguments.
    if (!arguments) {
        run.code = kExitUsage;
        return run;
    }
    std::istringstream in(input);
    // std::cin is pointed at the in-memory text, and its old buffer is saved so it can be put
    // back.
    std::streambuf* saved = std::cin.rdbuf(in.rdbuf());
    run.code = RunReflow(*arguments, run.output);
    // Restores std::cin before `in` goes out of scope; otherwise std::cin would keep pointing at a
    // destroyed buffer for later tests.
    std::cin.rdbuf(saved);
    return run;
}

TEST(ToolReflow, BreaksStandardInputAtTheWidth) {
    // With no width given, 80 ASCII letters break into 75 and 5, CRLF line ends come out as LF,
    // and a short line passes through unchanged; with a width of 4, four wide characters come out
    // as three and one, and no final newline is added when the input had none.
    const ToolRun plain = Reflow({}, std::string(80, 'a') + "\r\nあいう\r\n");
    EXPECT_EQ(plain.code, kExitOk);
    EXPECT_EQ(plain.output.out, std::string(75, 'a') + "\n" + std::string(5, 'a') + "\nあいう\n");
    const ToolRun narrow = Reflow({"--width", "4"}, "ああああ");
    EXPECT_EQ(narrow.output.out, "あああ\nあ");
}

TEST(ToolReflow, BoardModeMovesTheRestBesideTheNextRow) {
    // At width 20 the first row's text keeps "長いコメン" and the rest, "トです", moves in front of the
    // next row's text "次", while the board cells on each row stay in place.
    const std::string board = "01┌┬┐　長いコメントです\n02├┼┤　次\n03└┴┘　\n";
    const ToolRun run = Reflow({"--board", "--width", "20"}, board);
    EXPECT_EQ(run.code, kExitOk) << run.output.err;
    EXPECT_EQ(run.output.out, "01┌┬┐　長いコメン\n02├┼┤　トです次\n03└┴┘　\n");
}

TEST(ToolReflow, BadArgumentsAreUsageErrors) {
    // A zero width, a width that is not a number, a stray positional argument and a repeated flag
    // are each rejected as usage errors.
    EXPECT_EQ(Reflow({"--width", "0"}, "").code, kExitUsage);
    EXPECT_EQ(Reflow({"--width", "x"}, "").code, kExitUsage);
    EXPECT_EQ(Reflow({"file"}, "").code, kExitUsage);
    EXPECT_EQ(Reflow({"--board", "--board"}, "").code, kExitUsage);
}

}  // namespace
}  // namespace kestrow::tool
