// kestrow-tool as scripts see it: exit codes, one Japanese line on standard error, the output of
// "show", and "convert" writing whole files only.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "test_support.h"

namespace {

// code stays -1 unless the tool exited normally; err holds everything it wrote to standard error.
struct ToolRun {
    int code = -1;
    std::string out;
    std::string err;
};

class Tool : public ::testing::Test {
  protected:
    // Each test gets its own folder named by process id and test name, emptied first, so leftovers
    // from an earlier or parallel run cannot reach it.
    void SetUp() override {
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("tool-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    // Binary mode lets the bytes, CR LF and CP932 included, reach the tool unchanged; the file's
    // path is returned for use as an argument.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    // Runs the tool with the arguments (quoted for the shell); standard error goes to a file.
    ToolRun run(const std::vector<std::string>& arguments) const {
        std::string command = "'" KESTROW_TOOL_PATH "'";
        for (const std::string& argument : arguments) {
            command += " '" + argument + "'";
        }
        // Standard error goes to a file because popen reads only standard output.
        command += " 2>'" + path("stderr.txt") + "'";
        ToolRun result;
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        size_t n = 0;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            result.out.append(buffer.data(), n);
        }
        // pclose returns the wait status, from which WEXITSTATUS takes the exit code.
        const int status = pclose(pipe);
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = kestrow::test::ReadFileBytes(path("stderr.txt"));
        return result;
    }

    std::filesystem::path m_folder;
};

TEST_F(Tool, ShowPrintsLabelPrisonersAndTheBoard) {
    // Six moves on five lines with no capture; rows print from the top, and the label names the
    // last move by column letter and row, (3, 1) as C1.
    const std::string sgf = write("g.sgf", "(;SZ[5];B[cc];W[dc];B[bb];W[cb];B[ab];W[ca])");
    const ToolRun all = run({"show", sgf});
    EXPECT_EQ(all.code, 0) << all.err;
    EXPECT_EQ(all.out, "白6手：C1まで\nprisoners 0 0\n..O..\nXXO..\n..XO.\n.....\n.....\n");
    const ToolRun early = run({"show", sgf, "--move", "1"});
    EXPECT_EQ(early.out, "黒1手：C3まで\nprisoners 0 0\n.....\n.....\n..X..\n.....\n.....\n");
    const ToolRun turned = run({"show", sgf, "--move", "1", "--orientation", "2"});
    EXPECT_EQ(turned.out, early.out);  // the centre stays the centre
    const ToolRun start = run({"show", sgf, "--move", "0", "--orientation", "1"});
    // --move 0 shows the empty board under a label naming no move.
    EXPECT_EQ(start.out, "0手まで\nprisoners 0 0\n.....\n.....\n.....\n.....\n.....\n");
}

TEST_F(Tool, SpectatorTextIsReadWithFrom) {
    const std::string okame = write("watch.txt", "@$#090CCDD+\r\n@$#A@EE-\r\n");
    const ToolRun shown = run({"show", okame, "--from", "okame", "--orientation", "4"});
    EXPECT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(shown.out,
              "白4手：E5まで\nprisoners 0 0\n.........\n.........\n.........\n.........\n"
              "....O....\n.....O...\n......X..\n.........\n.........\n");
}

TEST_F(Tool, ConvertGoesThroughIg1AndSgf) {
    const std::string sgf = write("in.sgf", "(;PB[黒太郎]SZ[9]KM[6.5];B[cc];W[gg];B[])");
    // Converting to IG1 and back must give the present writer's SGF with its Shift_JIS header, the
    // name's bytes unchanged and the pass written as B[].
    ASSERT_EQ(run({"convert", sgf, path("out.IG1")}).code, 0);
    const std::string ig1 = kestrow::test::ReadFileBytes(path("out.IG1"));
    EXPECT_NE(ig1.find("INT 9 0\r\nMOV \r\n C03 G07 A00 -0\r\n"), std::string::npos);
    EXPECT_NE(ig1.find("\x8d\x95\x91\xbe\x98\x59"), std::string::npos);  // 黒太郎 in CP932
    ASSERT_EQ(run({"convert", path("out.IG1"), path("back.sgf")}).code, 0);
    EXPECT_EQ(kestrow::test::ReadFileBytes(path("back.sgf")),
              "(;GM[1]FF[4]CA[Shift_JIS]AP[Kestrow:1.54]\r\nEV[]\r\nPW[]\r\n"
              "PB[\x8d\x95\x91\xbe\x98\x59]\r\nSZ[9]KM[6.5]\r\n;B[cc]\r\n;W[gg]\r\n;B[]\r\n)\r\n");
}

TEST_F(Tool, BadInputExitsOneWithOneLineAndWritesNothing) {
    const std::string bad = write("bad.IG1", "INT 19 0\r\nMOV \r\n QXX -0\r\n");
    write("out.SGF", "previous");
    // A bad value in the input gives exit code 1, one message line ending in a newline, and leaves
    // an existing output file as it was.
    const ToolRun converted = run({"convert", bad, path("out.SGF")});
    EXPECT_EQ(converted.code, 1);
    EXPECT_EQ(converted.err, "'XX' は整数ではありません\n");
    EXPECT_EQ(kestrow::test::ReadFileBytes(path("out.SGF")), "previous");
    // A missing input file is also exit code 1, with nothing on standard output.
    const ToolRun missing = run({"show", path("none.SGF")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "ファイル " + path("none.SGF") + " は開けません\n");
    EXPECT_EQ(missing.out, "");
}

TEST_F(Tool, UsageErrorsExitTwo) {
    const std::string sgf = write("g.sgf", "(;SZ[9])");
    // notes.txt is never written, so its extension is refused as a usage error before any opening
    // is tried; orientation 8, an unknown option and convert with one path are usage errors too.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"no-such-command"},
        {"show"},
        {"show", sgf, "--move", "x"},
        {"show", sgf, "--move", "-1"},
        {"show", sgf, "--orientation", "8"},
        {"show", sgf, "--colour", "1"},
        {"show", sgf, "--move"},
        {"show", path("notes.txt")},
        {"show", sgf, "--from", "kif"},
        {"convert", sgf},
        {"convert", sgf, path("out.txt")},
    };
    for (const auto& arguments : cases) {
        const ToolRun result = run(arguments);
        EXPECT_EQ(result.code, 2) << (arguments.empty() ? "" : arguments.front());
        EXPECT_FALSE(result.err.empty());
        EXPECT_EQ(result.out, "");
    }
    // version is not a usage error and prints to standard output.
    EXPECT_EQ(run({"version"}).out, "Kestrow Ver1.54\n");
}

}  // namespace
