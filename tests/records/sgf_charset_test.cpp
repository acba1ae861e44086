// SGF files in every character set the program reads, with and without CA[]: names decoded per
// value, and no "]" or "\" taken from inside a two-byte character, nor a "]" swallowed by one.
#include <gtest/gtest.h>

#include "records/sgf.h"
#include "records_test_util.h"

namespace kestrow {
namespace {

struct CharsetCase {
    const char* label;     // CA[] value
    std::string name;      // the name's bytes in that set
    const char* expected;  // the name in UTF-8
    bool readsUnlabelled;  // also right without CA[] (UTF-8, and CP932 by the guess)
};

const std::vector<CharsetCase>& charsetCases() {
    static const std::vector<CharsetCase> cases = {
        {"UTF-8", "\xE9\xBB\x92\xE7\x94\xB0", "黒田", true},
        {"Shift_JIS", "\x90\x5C\xE1\xC1\x83\x5C", "申眞ソ", true},  // "\" as second bytes
        {"MS_KANJI", "\x83\x5D\x83\x93\x83\x72", "ゾンビ", true},   // "]" as a second byte
        {"SJIS", "\xD0\xB7", "ﾐｷ", true},                           // half-width katakana
        {"EUC-JP", "\xB0\xE6\xBB\xB3\xCD\xB5\xC2\xC0", "井山裕太", false},
        {"GB2312", "\xBF\xC2\xBD\xE0", "柯洁", false},  // last byte a CP932 lead byte
        {"GBK",
         "\xE9"
         "F\xBB\xF9",
         "镕基", false},
        {"GB18030", "\xBF\xC2\xBD\xE0", "柯洁", false},
        {"EUC-KR", "\xC0\xCC\xBC\xBC\xB5\xB9", "이세돌", false},
        {"CP949",
         "\x8C"
         "c\xB9\xE6",
         "똠방", false},
        {"Big5", "\xB3\x5C\xA5\x5C\xBB\x5C", "許功蓋", false},  // "\" as second bytes
        {"ISO-8859-1", "M\xFCller", "Müller", false},
        {"iso8859_1", "M\xFCller", "Müller", false},
    };
    return cases;
}

std::string sgfWith(const std::string& ca, const std::string& name) {
    return "(;" + ca + "PB[" + name + "]PW[" + name + "]SZ[19]\n;B[pd];W[dp])";
}

GameState read(const std::string& bytes) {
    GameState game;
    const RecordResult result = ReadSgfBytes(bytes, game);
    EXPECT_TRUE(result.ok()) << result.error;
    return game;
}

TEST(SgfCharsets, EachSetWithItsLabelAndWithout) {
    for (const CharsetCase& c : charsetCases()) {
        const GameState labelled = read(sgfWith("CA[" + std::string(c.label) + "]", c.name));
        EXPECT_EQ(labelled.blackName, c.expected) << c.label;
        EXPECT_EQ(labelled.whiteName, c.expected) << c.label;
        EXPECT_EQ(test::MovesOf(labelled), (std::vector<Point>{{16, 4}, {4, 16}})) << c.label;

        // Without CA[] a set other than UTF-8 and CP932 is read as CP932: the names are wrong,
        // but the file's structure holds: the moves, and the second name ends where the first
        // did (a Big5 name whose last byte is "\" escapes its "]", as the standard says).
        const GameState unlabelled = read(sgfWith("", c.name));
        EXPECT_EQ(test::MovesOf(unlabelled), (std::vector<Point>{{16, 4}, {4, 16}})) << c.label;
        if (c.readsUnlabelled) {
            EXPECT_EQ(unlabelled.blackName, c.expected) << c.label;
            EXPECT_EQ(unlabelled.whiteName, c.expected) << c.label;
        } else if (std::string(c.label) != "Big5") {
            EXPECT_EQ(unlabelled.whiteName, unlabelled.blackName) << c.label;
            EXPECT_EQ(unlabelled.boardSize, 19) << c.label;
        }
    }
}

TEST(SgfCharsets, AGb2312NameEndingBeforeItsBracketDoesNotSwallowTheFile) {
    // Read as CP932, 0xE0 starts a two-byte character; the "]" after it still ends the value
    // because the tree goes on after it.
    const std::string bytes = "(;PB[\xBF\xC2\xBD\xE0]PW[White]SZ[9]KM[7];B[cc])";
    const GameState game = read(bytes);
    EXPECT_EQ(game.whiteName, "White");
    EXPECT_EQ(game.boardSize, 9);
    EXPECT_EQ(game.komiText, "7");
    EXPECT_EQ(test::MovesOf(game), (std::vector<Point>{{3, 3}}));
    GameState labelled;
    ASSERT_TRUE(ReadSgfBytes("(;CA[gb2312]PB[\xBF\xC2\xBD\xE0]PW[White];B[cc])", labelled).ok());
    EXPECT_EQ(labelled.blackName, "柯洁");
}

TEST(SgfCharsets, UnknownLabelsFallBackToTheGuessAndWrongLabelsToUtf8) {
    const GameState unknown = read("(;CA[KLINGON]PB[\xE9\xBB\x92];B[pd])");
    EXPECT_EQ(unknown.blackName, "黒");
    const GameState unknownCp932 = read("(;CA[ASCII]PB[\x8D\x95];B[pd])");
    EXPECT_EQ(unknownCp932.blackName, "黒");
    // A file labelled Shift_JIS whose names are UTF-8, and a UTF-8 file with one name cut in the
    // middle of a character: the other values are still right.
    const GameState mislabelled = read("(;CA[MS_KANJI]PB[\xE9\xBB\x92];B[pd])");
    EXPECT_EQ(mislabelled.blackName, "黒");
    const GameState cut = read("(;CA[UTF-8]PB[\xE9\xBB\x92]PW[\xE9\xBB];B[pd])");
    EXPECT_EQ(cut.blackName, "黒");
    EXPECT_EQ(cut.whiteName, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(SgfCharsets, ByteOrderMarksDecideTheSet) {
    EXPECT_EQ(read("\xEF\xBB\xBF(;CA[Shift_JIS]PB[\xE9\xBB\x92];B[pd])").blackName, "黒");
    using namespace std::string_literals;
    const std::string utf16 = "\xFF\xFE(\0;\0P\0B\0[\0\xD2\x9E]\0)\0"s;
    EXPECT_EQ(read(utf16).blackName, "黒");
}

TEST(SgfCharsets, TheRecordBufferShowsTheFileInItsSet) {
    EXPECT_EQ(SgfFileLines("(;CA[EUC-KR]PB[\xC0\xCC\xBC\xBC\xB5\xB9]\r\n;B[pd])"),
              (RecordText{"(;CA[EUC-KR]PB[이세돌]", ";B[pd])"}));
}

TEST(SgfCharsets, NamesCp932CannotHoldAreSavedAsUtf8AndComeBack) {
    GameState game;
    game.blackName = "이세돌";
    game.whiteName = "柯洁";
    game.moves[1] = {16, 4};
    RecordText text;
    const RecordFileForm form = RecordFileFormOf(game, {}, RecordFormat::Sgf, text);
    EXPECT_TRUE(form.utf8);
    EXPECT_EQ(form.unencodable, "洁");  // PW is written before PB
    EXPECT_EQ(form.lines.front(), "(;GM[1]FF[4]CA[UTF-8]AP[Kestrow:1.54]");
    const GameState back = read(form.bytes);
    EXPECT_EQ(back.blackName, "이세돌");
    EXPECT_EQ(back.whiteName, "柯洁");

    game.blackName = "黒田";
    game.whiteName = "ゾンビ";
    const RecordFileForm cp932 = RecordFileFormOf(game, {}, RecordFormat::Sgf, text);
    EXPECT_FALSE(cp932.utf8);
    EXPECT_NE(cp932.bytes.find("PW[\x83\x5D\x83\x93\x83\x72]"), std::string::npos);
    EXPECT_EQ(read(cp932.bytes).whiteName, "ゾンビ");
}

// A "]" second byte followed by what looks like the tree going on ends the value in a file of
// unknown origin, but the program's own file says its set truly: the character keeps its "]".
TEST(SgfCharsets, OwnFilesKeepEverySecondByteInItsCharacter) {
    GameState game;
    game.whiteName = "ゾPB[ゾ]";
    game.blackName = "ゾ;(;ゾ";
    game.moves[1] = {16, 4};
    RecordText text;
    const RecordFileForm form = RecordFileFormOf(game, {}, RecordFormat::Sgf, text);
    ASSERT_FALSE(form.utf8);
    const GameState back = read(form.bytes);
    EXPECT_EQ(back.whiteName, "ゾPB[ゾ]");
    EXPECT_EQ(back.blackName, "ゾ;(;ゾ");
    EXPECT_EQ(back.moves[1], (Point{16, 4}));
}

}  // namespace
}  // namespace kestrow
