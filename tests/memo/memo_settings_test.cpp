/*
 * Tests reading, writing and window-state storing of the memo editor's settings. ParseMemoSettings
 * starts from the MemoSettings defaults and overwrites only keys whose values pass its checks.
 * FormatMemoSettings writes every key in a fixed order. SaveMemoSettings and LoadMemoSettings
 * carry that text through CP932 on disk.
 */
#include "memo/memo_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "text/cp932.h"

namespace kestrow {
namespace {

TEST(MemoSettings, AMissingFileGivesTheDesignDefaults) {
    const MemoSettings s = LoadMemoSettings("/nonexistent/MemoComp.Ini");
    EXPECT_EQ(s, MemoSettings{});
    EXPECT_EQ(s.left, 246);
    EXPECT_EQ(s.top, 145);
    EXPECT_EQ(s.width, 544);
    EXPECT_EQ(s.height, 395);
    EXPECT_EQ(s.fontName, "ＭＳ 明朝");
    EXPECT_EQ(s.lineWidth, 74);
    EXPECT_TRUE(s.namesFromDate());
}

// Key names match in any case. A value that isn't a whole number, like x or 1.5, keeps the
// default, while -5 is taken for Width. A font size of 0, an empty font name and a negative colour
// are not taken either. FileName 7 is kept but does not name files by date.
TEST(MemoSettings, ValuesThatAreNoNumberKeepTheirDefaults) {
    const MemoSettings s = ParseMemoSettings(
        "top=12\r\nLEFT=x\r\nWidth=-5\r\nHeight=1.5\r\nStatus=wsMaximized\r\nFontName=\r\n"
        "FontSize=0\r\nFontColor=255\r\nColor=-2147483643\r\nFontStyle=11\r\n折返し=60\r\n"
        "DefFolder=/home/u/メモ\r\nFileName=7\r\n");
    EXPECT_EQ(s.top, 12);
    EXPECT_EQ(s.left, 246);
    EXPECT_EQ(s.width, -5);
    EXPECT_EQ(s.height, 395);
    EXPECT_EQ(s.status, "wsMaximized");
    EXPECT_EQ(s.fontName, "ＭＳ 明朝");  // an empty name is ignored
    EXPECT_EQ(s.fontSize, 10);
    EXPECT_EQ(s.fontColor, 255);
    EXPECT_EQ(s.color, 0xFFFFFF);  // a system colour number is no colour here
    EXPECT_EQ(s.fontStyle, 11);
    EXPECT_EQ(s.lineWidth, 60);
    EXPECT_EQ(s.defFolder, "/home/u/メモ");
    EXPECT_EQ(s.fileName, 7);
    EXPECT_FALSE(s.namesFromDate());
}

TEST(MemoSettings, ALineWidthBelowOneCharacterKeepsTheDefault) {
    // Even the smallest int is refused, so no width below one survives.
    for (const char* value : {"0", "-3", "-2147483648"}) {
        const MemoSettings s = ParseMemoSettings(std::string("折返し=") + value + "\r\n");
        EXPECT_EQ(s.lineWidth, 74) << value;
    }
}

// Each decimal digit is one flag, ones digit first, so 1010 sets the second and fourth. The values
// 2 and -1 give no flags.
TEST(MemoSettings, FontStyleDigitsAreFlags) {
    const struct {
        int value;
        FontStyleFlags flags;
    } cases[] = {{0, {}},
                 {1, {true, false, false, false}},
                 {11, {true, true, false, false}},
                 {1010, {false, true, false, true}},
                 {1111, {true, true, true, true}},
                 {2, {}},
                 {-1, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(FontStyleOf(c.value), c.flags) << c.value;
    }
    EXPECT_EQ(FontStyleValue({true, false, true, false}), 101);
}

TEST(MemoSettings, WrittenInTheFixedOrder) {
    MemoSettings s;
    s.fontStyle = 1100;
    s.defFolder = "/tmp";
    // Keys come in this order with CR LF after each, and the colour is written as a decimal
    // number.
    EXPECT_EQ(FormatMemoSettings(s),
              "Top=145\r\nLeft=246\r\nWidth=544\r\nHeight=395\r\nStatus=wsNormal\r\n"
              "FontName=ＭＳ 明朝\r\nFontSize=10\r\nFontColor=0\r\nFontStyle=1100\r\n"
              "Color=16777215\r\n折返し=74\r\nDefFolder=/tmp\r\nFileName=1\r\n");
}

TEST(MemoSettings, AMaximisedWindowKeepsTheBoundsReadAtStartUp) {
    MemoSettings startUp;
    startUp.top = 10;
    startUp.left = 20;
    MemoSettings s = startUp;
    // A maximised window records only its status and keeps startUp's bounds. A normal one stores
    // the bounds passed, here left 2 and height 200 among them.
    StoreMemoWindowState(s, startUp, MemoWindowState::Maximized, 0, 0, 1280, 1024);
    EXPECT_EQ(s.status, "wsMaximized");
    EXPECT_EQ(s.top, 10);
    EXPECT_EQ(s.width, 544);
    StoreMemoWindowState(s, startUp, MemoWindowState::Normal, 1, 2, 300, 200);
    EXPECT_EQ(s.status, "wsNormal");
    EXPECT_EQ(s.left, 2);
    EXPECT_EQ(s.height, 200);
}

// Saving creates the missing sub folder and writes CP932 bytes; loading the file gives back equal
// settings.
TEST(MemoSettings, SavedInCp932AndReadBack) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("kestrow-memo-settings-" + std::to_string(::getpid()));
    const std::filesystem::path file = folder / "sub" / "MemoComp.Ini";
    MemoSettings s;
    s.defFolder = "/home/u/碁";
    s.lineWidth = 40;
    ASSERT_TRUE(SaveMemoSettings(s, file).ok());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(bytes.find(Utf8ToCp932("折返し=40\r\n").bytes), std::string::npos);
    EXPECT_EQ(LoadMemoSettings(file), s);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrow
