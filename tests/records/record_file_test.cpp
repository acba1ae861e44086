// Record files on disk: line splitting, decoding, and writes that never leave a broken file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "records/record_text.h"
#include "test_support.h"

namespace kestrow {
namespace {

// Fixture that gives each test its own empty folder, so the tests can count the files a write
// leaves behind without other tests or runs getting in the way.
class TempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name make the folder unique per run and per test, for
        // example "records-1234-ReadingAFileGivesItsLines" under the gtest temp folder.
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("records-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears anything left by an earlier run with the same pid and test name,
        // so entries() starts at zero.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path file(const std::string& name) const { return m_folder / name; }
    static void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
        // Binary mode keeps "\r\n" exactly as given. The temporary stream is flushed and closed at
        // the end of the statement, before the file is read back.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Counts every entry in the folder, files and folders alike. The write tests use it to show
    // that the target is the only entry left, with nothing beside it.
    size_t entries() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(m_folder),
                                                 std::filesystem::directory_iterator()));
    }

    std::filesystem::path m_folder;
};

// Any of "\r\n", a lone "\r" or a lone "\n" ends a line. A final line end adds no empty line
// ("a\r\n" gives one line), and empty input gives no lines. In "a\r\r\n" the lone "\r" ends "a",
// and the "\r\n" then ends an empty line.
TEST(SplitLines, EveryKindOfLineEndEndsALine) {
    struct Case {
        const char* text;
        RecordText lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\r\n\rb", {"a", "", "", "b"}},
        {"\r\n", {""}},
        {"a\r\r\n", {"a", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
    }
}

TEST_F(TempFolder, ReadingAFileGivesItsLines) {
    writeBytes(file("a.IG1"), "#C\r\n\x8d\x95\x94\xd4:Taro\r\nINT 19 0\r\n");
    const RecordFile read = ReadRecordFile(file("a.IG1"));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.lines, (RecordText{"#C", "黒番:Taro", "INT 19 0"}));
}

TEST_F(TempFolder, MissingFileOrFolderCannotBeOpened) {
    EXPECT_EQ(ReadRecordFile(file("none.IG1")).error,
              "ファイル " + file("none.IG1").string() + " は開けません");
    // A path that names a folder gets the same message as a missing file.
    EXPECT_EQ(ReadRecordFile(m_folder).error, "ファイル " + m_folder.string() + " は開けません");
}

TEST_F(TempFolder, WritingGivesCp932WithCrLf) {
    ASSERT_TRUE(WriteRecordFile(file("b.IG1"), {"黒番:ﾀﾛｳ", "", "end"}).ok());
    EXPECT_EQ(test::ReadFileBytes(file("b.IG1")), "\x8d\x95\x94\xd4:\xc0\xdb\xb3\r\n\r\nend\r\n");
    // Only the target remains, so the write leaves no second file next to it.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(TempFolder, UnencodableCharacterIsNamedAndTheOldFileStays) {
    writeBytes(file("c.IG1"), "old\r\n");
    const RecordResult result = WriteRecordFile(file("c.IG1"), {"fine", "bad 😀 here"});
    EXPECT_EQ(result.error, "'😀' はShift-JISで表せない文字なので保存できません");
    // Encoding fails before the target is touched, so the old bytes stay as they were.
    EXPECT_EQ(test::ReadFileBytes(file("c.IG1")), "old\r\n");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(TempFolder, FailedWriteReportsAndLeavesNothingBehind) {
    const std::filesystem::path target = file("missing/d.IG1");
    EXPECT_EQ(WriteRecordFile(target, {"x"}).error,
              "ファイル " + target.string() + " を作成できません");
    std::filesystem::create_directories(file("e.IG1"));  // a folder where the file should go
    EXPECT_FALSE(WriteRecordFile(file("e.IG1"), {"x"}).ok());
    // The folder made at e.IG1 is the only entry, so neither failed write left a file behind.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(TempFolder, ReplacingAFileKeepsItsPermissions) {
    writeBytes(file("f.SGF"), "old");
    std::filesystem::permissions(file("f.SGF"), std::filesystem::perms(0640));
    ASSERT_TRUE(WriteRecordFile(file("f.SGF"), {"new"}).ok());
    EXPECT_EQ(test::ReadFileBytes(file("f.SGF")), "new\r\n");
    // The new file keeps the 0640 mode of the file it replaced.
    EXPECT_EQ(std::filesystem::status(file("f.SGF")).permissions(), std::filesystem::perms(0640));
}

}  // namespace
}  // namespace kestrow
