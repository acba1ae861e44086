// The text board subcommands of kestrow-tool, run in-process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "tool_common.h"

namespace kestrow::tool {
// Runs the text-board subcommands in-process against a small record written into a temporary
// folder, checking their printed boards, exit codes and error text. SetUp writes the record and
// TearDown deletes the whole folder, so each test starts from the same file. Run parses the raw
// arguments against the options the subcommand accepts, then runs it with the given text as
// standard input. One test prints a board in style 1 and parses it back, expecting the grid that
// show prints.
Subcommand RunShow;
Subcommand RunTextBoard;
Subcommand RunParseTextBoard;

namespace {

class ToolTextBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes running at the same time from
        // sharing or deleting each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("kestrow-tool-textboard-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        record = (folder / "five.IG1").string();
        // Binary mode keeps the CRLF line endings exactly as written on every platform.
        std::ofstream(record, std::ios::binary) << "#H\r\n#F\r\n#C\r\n\r\nINT 5 0\r\nMOV \r\n"
                                                   " C03 D02 -0\r\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int Run(Subcommand* run, const std::vector<std::string>& raw,
            const std::set<std::string>& known, const std::string& input = "") {
        // Cleared on each call, so a test's checks see only the most recent run's out and err.
        output = {};
        const std::optional<Arguments> arguments = ParseArguments(raw, known, output);
        if (!arguments) {
            // A parse failure returns before standard input is redirected or the subcommand is
            // called.
            return kExitUsage;
        }
        std::istringstream in(input);
        // Standard input is redirected only for this call and restored right after, so later runs
        // read their own text.
        std::streambuf* saved = std::cin.rdbuf(in.rdbuf());
        const int code = run(*arguments, output);
        std::cin.rdbuf(saved);
        return code;
    }
    int TextBoard(const std::vector<std::string>& raw) {
        return Run(RunTextBoard, raw, {"--style", "--move", "--orientation"});
    }
    int Parse(const std::vector<std::string>& raw, const std::string& input) {
        return Run(RunParseTextBoard, raw, {"--size"}, input);
    }

    std::filesystem::path folder;
    std::string record;
    Output output;
};

TEST_F(ToolTextBoard, PrintsTheRecordsPositionInTheChosenStyle) {
    ASSERT_EQ(TextBoard({record, "--style", "2"}), kExitOk) << output.err;
    EXPECT_EQ(output.out,
              "白2手D-02まで　ハマ　黒0目　白0目\n"
              "　ＡＢＣＤＥ　\n"
              "01┌┬┬┬┐　\n"
              "02├┼┼◇┤　\n"
              "03├┼●┼┤　\n"
              "04├┼┼┼┤　\n"
              "05└┴┴┴┘　\n");
    ASSERT_EQ(TextBoard({record, "--move", "1", "--orientation", "2", "--style", "3"}), kExitOk);
    EXPECT_EQ(output.out,
              " B:1 Move C-03 Captured Black:0 White:0\n"
              "  0504030201\n"
              "Ａ+ - - - + \n"
              "Ｂ| + + + | \n"
              "Ｃ| + *<+ | \n"
              "Ｄ| + + + | \n"
              "Ｅ+ - - - + \n");
}

TEST_F(ToolTextBoard, ParsedBoardPrintsAsShowDoes) {
    ASSERT_EQ(Run(RunShow, {record}, {"--move", "--orientation", "--from"}), kExitOk);
    const std::string shown = output.out;
    ASSERT_EQ(TextBoard({record, "--style", "1"}), kExitOk);
    const std::string board = output.out;
    ASSERT_EQ(Parse({"--size", "5"}, board), kExitOk) << output.err;
    EXPECT_EQ(output.out, "0手まで\nprisoners 0 0\n.....\n...O.\n..X..\n.....\n.....\n");
    // Compares only the grid, from the first line that starts with a dot, since the two headers
    // differ.
    EXPECT_EQ(output.out.substr(output.out.find("\n.")), shown.substr(shown.find("\n.")));
}

TEST_F(ToolTextBoard, BadInputAndUsage) {
    EXPECT_EQ(Parse({"--size", "5"}, "no board here\n"), kExitBadInput);
    EXPECT_EQ(output.err, "テキスト碁盤が見つかりません。\n");
    EXPECT_EQ(Parse({}, ""), kExitUsage);
    EXPECT_EQ(Parse({"--size", "26"}, ""), kExitUsage);
    EXPECT_EQ(TextBoard({record, "--style", "5"}), kExitUsage);
    EXPECT_EQ(TextBoard({record, "--orientation", "8"}), kExitUsage);
    EXPECT_EQ(TextBoard({(folder / "missing.IG1").string()}), kExitBadInput);
    // Per this expectation, a path without the record suffix is a usage error, while a missing
    // record file counts as bad input.
    EXPECT_EQ(TextBoard({(folder / "notes.txt").string()}), kExitUsage);
}

}  // namespace
}  // namespace kestrow::tool
