// The handicap memory file: reading, case-insensitive lookup, replacing lines, atomic writing.
#include "ui/core/handicap_memory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_support.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

namespace fs = std::filesystem;

class HandicapMemoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test name, so tests never share a
        // folder. Removing it first clears anything left by an earlier run.
        m_dir = fs::temp_directory_path() /
                ("kestrow_handicap_" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    void writeBytes(const fs::path& file, const std::string& bytes) {
        // Binary mode writes CR and LF bytes exactly as given.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    fs::path m_dir;
};

TEST_F(HandicapMemoryTest, WritesOneCp932LinePerOpponent) {
    HandicapMemory memory;
    memory.remember("abc", "2", "0");
    memory.remember("碁打ち", "0", "6.5");
    const fs::path file = m_dir / std::string(kHandicapMemoryFileName);
    ASSERT_FALSE(memory.save(file).has_value());
    // Lines keep the order of remembering, each written as name=handicap komi with CRLF, and the
    // whole file is encoded in CP932.
    EXPECT_EQ(test::ReadFileBytes(file), Utf8ToCp932("abc=2 0\r\n碁打ち=0 6.5\r\n").bytes);
}

TEST_F(HandicapMemoryTest, ReadsBackHandicapAndUpToFourKomiCharacters) {
    const fs::path file = m_dir / "memory.dat";
    // The line ends are mixed: CRLF, LF alone, and CR alone. "-4.5xyz" keeps only the first four
    // komi characters, and "ghi=3" has no komi at all.
    writeBytes(file, Utf8ToCp932("abc=2 0\r\nDEF=0 -4.5xyz\nghi=3\r\n名人=9 6.5\r").bytes);
    HandicapMemory memory;
    memory.load(file);
    ASSERT_EQ(memory.lines().size(), 4u);
    // Lookup ignores case, so "ABC" finds "abc". The "ab" check shows that lookup matches whole
    // names, not prefixes.
    const auto abc = memory.lookup("ABC");
    ASSERT_TRUE(abc);
    EXPECT_EQ(abc->handicap, "2");
    EXPECT_EQ(abc->komi, "0");
    const auto def = memory.lookup("def");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->komi, "-4.5");
    const auto ghi = memory.lookup("ghi");
    ASSERT_TRUE(ghi);
    EXPECT_EQ(ghi->handicap, "3");
    EXPECT_EQ(ghi->komi, "");
    const auto meijin = memory.lookup("名人");
    ASSERT_TRUE(meijin);
    EXPECT_EQ(meijin->komi, "6.5");
    EXPECT_FALSE(memory.lookup("xyz"));
    EXPECT_FALSE(memory.lookup("ab"));
}

TEST_F(HandicapMemoryTest, RememberReplacesTheLineOfTheSameNameInAnyCase) {
    HandicapMemory memory;
    memory.remember("abc", "2", "0");
    // The same name in another case replaces the existing line, and the line takes the new
    // spelling.
    memory.remember("ABC", "3", "0.5");
    ASSERT_EQ(memory.lines().size(), 1u);
    EXPECT_EQ(memory.lines()[0], "ABC=3 0.5");
}

TEST_F(HandicapMemoryTest, AnEmptyNameGivesALineStartingWithEquals) {
    HandicapMemory memory;
    memory.remember("", "0", "6.5");
    EXPECT_EQ(memory.lines()[0], "=0 6.5");
    const auto found = memory.lookup("");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->komi, "6.5");
}

TEST_F(HandicapMemoryTest, MissingFileIsEmpty) {
    HandicapMemory memory;
    memory.remember("x", "0", "0");
    // Loading a missing file clears the lines remembered earlier rather than keeping them.
    memory.load(m_dir / "missing.dat");
    EXPECT_TRUE(memory.lines().empty());
}

// Tests run as root, where a read-only folder does not stop writing; a target whose parent is a
// regular file cannot be created by anyone.
TEST_F(HandicapMemoryTest, AFailedSaveLeavesTheOldFileAndSaysWhy) {
    const fs::path file = m_dir / "memory.dat";
    writeBytes(file, "old=2 0\r\n");
    HandicapMemory memory;
    memory.remember("new", "3", "0");
    // The parent of this target is the regular file memory.dat, so the save fails, its error
    // contains that phrase, and the old file keeps its bytes.
    const auto error = memory.save(file / "child.dat");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("を作成できません"), std::string::npos);
    EXPECT_EQ(test::ReadFileBytes(file), "old=2 0\r\n");

    // A directory standing where the file should go cannot be replaced either.
    fs::create_directories(m_dir / "dir.dat" / "inside");
    EXPECT_TRUE(memory.save(m_dir / "dir.dat").has_value());
    EXPECT_TRUE(fs::is_directory(m_dir / "dir.dat" / "inside"));
    // No temporary files are left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_dir)) {
        ++entries;
    }
    // Only memory.dat and dir.dat remain in the folder.
    EXPECT_EQ(entries, 2);
}

TEST_F(HandicapMemoryTest, AnUnencodableCharacterIsNamedAndNothingIsWritten) {
    const fs::path file = m_dir / "memory.dat";
    writeBytes(file, "old=2 0\r\n");
    HandicapMemory memory;
    // The emoji has no CP932 encoding, so the save stops before touching the file, and the error
    // names the character.
    memory.remember("😀", "3", "0");
    const auto error = memory.save(file);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("😀"), std::string::npos);
    EXPECT_EQ(test::ReadFileBytes(file), "old=2 0\r\n");
}

TEST(HandicapMemoryOpponent, IsWhiteUnlessWhiteHoldsTheUsersId) {
    // White's name is the opponent unless it contains the user's ID. "me ID01" contains ID01, so
    // black's "abc" is returned instead.
    EXPECT_EQ(handicapMemoryOpponent("me", "abc", "ID01"), "abc");
    EXPECT_EQ(handicapMemoryOpponent("abc", "me ID01", "ID01"), "abc");
    // An empty ID is found in no name.
    EXPECT_EQ(handicapMemoryOpponent("abc", "xyz", ""), "xyz");
}

}  // namespace
}  // namespace kestrow
