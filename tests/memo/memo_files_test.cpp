/*
 * Tests how memo files are named, encoded, found and read. Name lookups go through a callback that
 * says whether a name exists. DateFileName can therefore be fed an in-memory set or
 * FileExistsIgnoringCase on a real folder. Message files are written as CP932 with CR LF unless
 * some character has no CP932 code.
 */
#include "memo/memo_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "text/cp932.h"

namespace kestrow {
namespace {

// The name is YYMMDD followed by a two-digit counter, tried from 01 to 99 and then 00; the
// callback is asked about the lower-case .txt form. With all hundred taken it returns 00, the last
// one tried.
TEST(SaveNames, TheDateNameTakesTheFirstFreeCounter) {
    const CalendarDate day{2026, 3, 7};
    std::set<std::string> present;
    const auto exists = [&present](const std::string& name) { return present.count(name) > 0; };
    EXPECT_EQ(DateFileName(day, exists), "26030701.TXT");
    present = {"26030701.txt", "26030702.txt"};
    EXPECT_EQ(DateFileName(day, exists), "26030703.TXT");
    for (int n = 1; n <= 99; ++n) {
        present.insert("260307" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".txt");
    }
    EXPECT_EQ(DateFileName(day, exists), "26030700.TXT");
    present.insert("26030700.txt");
    EXPECT_EQ(DateFileName(day, exists), "26030700.TXT");  // nothing free: the last one tried
}

// Backslash, slash, colon, asterisk, question mark, double quote, both angle brackets and bar each
// become one space, then .Txt is appended, so the six in a row before x give six spaces.
TEST(SaveNames, TheTitleNameHasNoForbiddenCharacter) {
    EXPECT_EQ(TitleFileName("a/b"), "a b.Txt");
    EXPECT_EQ(TitleFileName("対局\\1:2*3?\"<>|/x/"), "対局 1 2 3      x .Txt");
}

// A caption that names a file is kept. The text-board title and an empty caption name none, and
// then setting 1 gives the date name, while 2 and 5 give the title name.
TEST(SaveNames, TheProposalIsTheCaptionsFileOrANewName) {
    const auto none = [](const std::string&) { return false; };
    const CalendarDate day{2002, 5, 12};
    EXPECT_EQ(ProposedSaveName("/m/x.TXT", 1, "t", day, none), "/m/x.TXT");
    EXPECT_EQ(ProposedSaveName("ﾃｷｽﾄ碁盤", 1, "t", day, none), "02051201.TXT");
    EXPECT_EQ(ProposedSaveName("", 2, "t", day, none), "t.Txt");
    EXPECT_EQ(ProposedSaveName("", 5, "t", day, none), "t.Txt");
    EXPECT_FALSE(CaptionNamesFile("ﾃｷｽﾄ碁盤"));
    EXPECT_FALSE(CaptionNamesFile(""));
}

// Only the extension after the file name's last dot is replaced, so a.b.c keeps a.b, and a dot in
// a folder name is ignored.
TEST(SaveNames, EverySavedNameEndsInUpperCaseTxt) {
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {{"memo", "memo.TXT"},      {"memo.txt", "memo.TXT"},
                 {"memo.TXT", "memo.TXT"},  {"memo.Txt", "memo.TXT"},
                 {"a.b.c", "a.b.TXT"},      {"/dir.x/memo", "/dir.x/memo.TXT"},
                 {"/d/碁.log", "/d/碁.TXT"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ForceTxtExtension(c.chosen), c.saved) << c.chosen;
    }
}

TEST(SaveNames, AFileIsFoundInAnyCase) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("kestrow-memo-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "26030701.TXT") << "x";
    EXPECT_TRUE(FileExistsIgnoringCase(folder, "26030701.txt"));
    EXPECT_FALSE(FileExistsIgnoringCase(folder, "26030702.txt"));
    EXPECT_FALSE(FileExistsIgnoringCase(folder / "missing", "x"));
    const auto exists = [&folder](const std::string& name) {
        return FileExistsIgnoringCase(folder, name);
    };
    // 26030701.TXT exists in upper case, so the lower-case probe still finds it and 02 is chosen.
    EXPECT_EQ(DateFileName({2026, 3, 7}, exists), "26030702.TXT");
    std::filesystem::remove_all(folder);
}

// A line break follows every line, the last one too. 𠮷 has no CP932 code, so that file stays
// UTF-8, still with CR LF, and the character is reported.
TEST(MessageFile, Cp932WithCrLfOrUtf8NamingTheCharacter) {
    const MessageFileBytes plain = EncodeMessageFile({"碁盤", "", "end"});
    EXPECT_EQ(plain.bytes, Utf8ToCp932("碁盤\r\n\r\nend\r\n").bytes);
    EXPECT_TRUE(plain.unencodable.empty());
    const MessageFileBytes wide = EncodeMessageFile({"a𠮷b"});
    EXPECT_EQ(wide.bytes, "a𠮷b\r\n");
    EXPECT_EQ(wide.unencodable, "𠮷");
}

// CP932 bytes come back as UTF-8 and UTF-8 comes back as it is, each keeping its line ends. A
// missing file's error names the file, and a folder is refused.
TEST(MessageFile, OpenedAsCp932OrUtf8AndRefusedWhenNoFile) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("kestrow-memo-open-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sjis.txt", std::ios::binary) << Utf8ToCp932("碁盤\r\n").bytes;
    std::ofstream(folder / "utf8.txt", std::ios::binary) << "碁盤\n";
    EXPECT_EQ(ReadMessageFile(folder / "sjis.txt").text, "碁盤\r\n");
    EXPECT_EQ(ReadMessageFile(folder / "utf8.txt").text, "碁盤\n");
    const MessageFileText missing = ReadMessageFile(folder / "missing.txt");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("missing.txt"), std::string::npos);
    EXPECT_FALSE(ReadMessageFile(folder).ok());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrow
