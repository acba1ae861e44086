// The IG1 format: the written form byte for byte, reading it back field by field, the layout of
// the move lines and the reading rules that hand-made files rely on.
#include <gtest/gtest.h>

#include "case_names.h"
#include "records/ig1.h"
#include "records_test_util.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

using test::MovesOf;
using test::ReadCase;

// The record of the format's own example: five moves, the fifth a pass.
GameState exampleGame() {
    // Fills every field the written example shows; each field that is left unset is written as an
    // empty value after its key.
    GameState game;
    game.settings.headerLines = {"Sample title"};
    game.settings.recordDate = "2000/01/02";
    game.blackName = "PlayerA";
    game.blackId = "ID-A";
    game.whiteName = "PlayerB";
    game.whiteId = "ID-B";
    game.komiText = "6.5";
    game.settings.sendTarget = "なし";
    game.settings.textBoardStyle = 1;
    // Points are {column, row}, so {16, 4} is written as "Q04" and kPassPoint as "A00".
    const Point moves[] = {{16, 4}, {4, 16}, {16, 16}, {4, 4}, kPassPoint};
    for (int i = 0; i < 5; ++i) {
        // Moves are stored from index 1, so move i of the list goes to moves[i + 1].
        game.moves[i + 1] = moves[i];
    }
    return game;
}

TEST(Ig1Write, ExampleRecordIsWrittenByteForByte) {
    const std::string expected =
        "#H\r\nSample title\r\n\r\n\r\n#F\r\n\r\n\r\n\r\n#C\r\n"
        "日時:2000/01/02\r\n黒番:PlayerA\r\n黒番ID:ID-A\r\n白番:PlayerB\r\n白番ID:ID-B\r\n"
        "コミ:6.5\r\n画像:\r\n背景色:\r\n黒色:\r\n白色:\r\n回転:0\r\n送信1:なし\r\n送信2:\r\n"
        "送信3:\r\n碁盤:1\r\nA comment line\r\n\r\nINT 19 0\r\nMOV \r\n"
        " Q04 D16 Q16 D04 A00 -0\r\n";
    // The text is built as UTF-8 lines and then encoded, so the comparison is against the CP932
    // bytes of the expected text.
    const EncodedRecord written =
        EncodeRecordText(WriteIg1(exampleGame(), {"A comment line"}, true));
    ASSERT_TRUE(written.error.empty());
    EXPECT_EQ(written.bytes, Utf8ToCp932(expected).bytes);
    // The first key line right after "#C" starts with the two CP932 bytes of 日, which shows the
    // key really is encoded and not left as UTF-8.
    EXPECT_EQ(written.bytes.substr(written.bytes.find("\r\n#C") + 4, 4),
              "\r\n\x93\xfa");  // 日 in CP932
}

TEST(Ig1Write, MovesOnlyFormHasTheSizeAndMoveLinesAlone) {
    // Without the full form, the header, footer, keys and the given comment are all left out; only
    // the size line, "MOV " and the move lines remain.
    EXPECT_EQ(WriteIg1(exampleGame(), {"ignored"}, false),
              (RecordText{"INT 19 0", "MOV ", " Q04 D16 Q16 D04 A00 -0"}));
}

TEST(Ig1Write, MoveLinesHoldSixteenMovesAndEndWithMinusZero) {
    struct Case {
        int moves;
        std::vector<size_t> lineLengths;  // the move lines after "MOV "
    };
    // Each move takes 4 characters and a line holds 16 of them (64); " -0" ends the last partial
    // line, or takes a line of its own when the last line is full: 1 move gives 4 + 3 = 7, and 16
    // moves give 64 and then 3.
    const Case cases[] = {{0, {3}}, {1, {7}}, {16, {64, 3}}, {17, {64, 7}}, {32, {64, 64, 3}}};
    for (const Case& c : cases) {
        GameState game;
        for (int m = 1; m <= c.moves; ++m) {
            // Column 1 + m % 19 and row 1 + m / 19 keep the first 32 moves on the board and all
            // different from each other.
            game.moves[m] = {1 + m % 19, 1 + m / 19};
        }
        const RecordText lines = WriteIg1(game, {}, false);
        // The first two lines are the size line and "MOV ".
        ASSERT_EQ(lines.size(), 2 + c.lineLengths.size()) << c.moves << " moves";
        for (size_t i = 0; i < c.lineLengths.size(); ++i) {
            EXPECT_EQ(lines[2 + i].size(), c.lineLengths[i]) << c.moves << " moves, line " << i;
        }
        EXPECT_EQ(lines.back().substr(lines.back().size() - 3), " -0");
        GameState back;
        std::vector<std::string> comment;
        ASSERT_TRUE(ReadIg1(lines, back, comment).ok());
        EXPECT_EQ(MovesOf(back), MovesOf(game)) << c.moves << " moves";
    }
}

TEST(Ig1Write, HeaderIsPaddedToThreeLinesAndEndsAtTheFirstEmptyLine) {
    GameState game;
    game.settings.headerLines = {"one"};
    // The empty line is where the footer ends, so "after the end" and everything after the empty
    // line are dropped.
    game.settings.footerLines = {"a", "b", "c", "d", "e", "", "after the end"};
    const RecordText lines = WriteIg1(game, {}, true);
    // The one header line is padded with two empty lines, while the footer keeps its five lines
    // before "#C".
    EXPECT_EQ(RecordText(lines.begin(), lines.begin() + 11),
              (RecordText{"#H", "one", "", "", "#F", "a", "b", "c", "d", "e", "#C"}));
    GameState back;
    std::vector<std::string> comment;
    ASSERT_TRUE(ReadIg1(lines, back, comment).ok());
    // The padding is read back as real header lines, and writing again yields the same lines, so
    // the form is stable after one save.
    EXPECT_EQ(back.settings.headerLines, (std::vector<std::string>{"one", "", ""}));
    EXPECT_EQ(WriteIg1(back, {}, true), lines);
}

class Ig1RoundTrip : public ::testing::Test {
  protected:
    static GameState readBack(const GameState& game, const std::vector<std::string>& comment,
                              std::vector<std::string>& commentBack) {
        GameState back;
        // The 7 is a value no record here uses, so the size check below proves the record's size
        // replaced it.
        back.boardSize = 7;  // must be replaced by the record's size
        const RecordResult result = ReadIg1(WriteIg1(game, comment, true), back, commentBack);
        EXPECT_TRUE(result.ok()) << result.error;
        return back;
    }
};

TEST_F(Ig1RoundTrip, EveryFieldComesBack) {
    GameState game = exampleGame();
    game.boardSize = 13;
    game.handicap = 4;
    game.orientation = 5;
    game.settings.footerLines = {"foot 1", "ｶﾀｶﾅ と 漢字", "foot 3", "foot 4"};
    game.settings.pictureFile = "/home/u/盤.jpg";
    game.settings.backgroundColour = "12345";
    game.settings.blackColour = "0";
    game.settings.whiteColour = "16777215";
    game.settings.sendId = "ABC01234";
    game.settings.sendRoom = "7";
    game.settings.textBoardStyle = 4;
    const std::vector<std::string> comment = {"first", "", "  indented", "last line"};
    std::vector<std::string> commentBack;
    const GameState back = readBack(game, comment, commentBack);
    BoardSettings expected = game.settings;
    // The single header line comes back padded to three.
    expected.headerLines = {"Sample title", "", ""};
    EXPECT_EQ(back.settings, expected);
    EXPECT_EQ(back.blackName, game.blackName);
    EXPECT_EQ(back.blackId, game.blackId);
    EXPECT_EQ(back.whiteName, game.whiteName);
    EXPECT_EQ(back.whiteId, game.whiteId);
    EXPECT_EQ(back.komiText, game.komiText);
    EXPECT_EQ(back.orientation, 5);
    EXPECT_EQ(back.boardSize, 13);
    EXPECT_EQ(back.handicap, 4);
    EXPECT_EQ(MovesOf(back), MovesOf(game));
    EXPECT_EQ(commentBack, comment);
}

// Lines a reader would take for a section head or the size line are written with one leading
// blank, so nothing after them is lost and they read back as they were.
TEST_F(Ig1RoundTrip, LinesThatLookLikeMarkersSurvive) {
    GameState game = exampleGame();
    game.settings.headerLines = {"INT 9 0 is a size line", "#F not a footer", "  #C indented"};
    game.settings.footerLines = {"#H", "INT"};
    const std::vector<std::string> comment = {"#C again", "#F", "after"};
    const RecordText lines = WriteIg1(game, comment, true);
    for (const std::string& line : lines) {
        // Escaped marker lines start with a blank, so only the real size line begins with "INT".
        if (line.rfind("INT", 0) == 0) {
            EXPECT_EQ(line, "INT 19 0");
        }
    }
    std::vector<std::string> commentBack;
    const GameState back = readBack(game, comment, commentBack);
    EXPECT_EQ(back.settings.headerLines, game.settings.headerLines);
    // The two footer lines come back with one empty line of padding added.
    EXPECT_EQ(back.settings.footerLines, (std::vector<std::string>{"#H", "INT", ""}));
    EXPECT_EQ(commentBack, comment);
    EXPECT_EQ(back.boardSize, 19);
    EXPECT_EQ(MovesOf(back), MovesOf(game));
}

// A one-blank escape cannot both keep other writers' blanks and undo every escape of its own: a
// line that begins with a marker not followed by a blank keeps the writer's blank, and one blank
// before a marker word is taken for the writer's. Such a line changes once, at its first save, and
// stays as it is from then on; nothing after it is lost.
TEST_F(Ig1RoundTrip, MarkerLinesSettleAfterTheirFirstSave) {
    const GameState game = exampleGame();
    const std::vector<std::string> comment = {"INTERESTING game", " #C x", "#Fnotes", "after"};
    std::vector<std::string> once;
    const GameState first = readBack(game, comment, once);
    // "INTERESTING" begins with a marker word and so gains the writer's blank, " #C x" loses its
    // blank because one blank before a marker is taken as an escape, and "#Fnotes" gains a blank
    // as well; "after" is unchanged.
    EXPECT_EQ(once, (std::vector<std::string>{" INTERESTING game", "#C x", " #Fnotes", "after"}));
    EXPECT_EQ(MovesOf(first), MovesOf(game));
    std::vector<std::string> twice;
    const GameState second = readBack(game, once, twice);
    // The second save reads back exactly what the first gave.
    EXPECT_EQ(twice, once);
    EXPECT_EQ(MovesOf(second), MovesOf(game));
}

// Only one blank directly before a marker word is the writer's; other writers' blanks stay.
TEST(Ig1Read, LeadingBlanksOfOtherWritersStay) {
    GameState game;
    std::vector<std::string> comment;
    // Only " INT 9 0" loses its blank: "  INT. title" has two blanks, and "#F-line" has no blank
    // after its marker. The empty line before the size line is dropped as the last line before it.
    ASSERT_TRUE(ReadIg1({"#H", "  INT. title", " #F-line", " INT 9 0", "#C", " #C note", "",
                         "INT 19 0", "MOV ", " -0"},
                        game, comment)
                    .ok());
    EXPECT_EQ(game.settings.headerLines,
              (std::vector<std::string>{"  INT. title", " #F-line", "INT 9 0"}));
    EXPECT_EQ(comment, (std::vector<std::string>{"#C note"}));
}

TEST_F(Ig1RoundTrip, CommentLineBeginningWithAKeyIsReadAsThatKey) {
    std::vector<std::string> commentBack;
    // "コミ:7.5" is taken as the komi key and replaces 6.5, so it does not show up among the comment
    // lines.
    const GameState back = readBack(exampleGame(), {"コミ:7.5", "text"}, commentBack);
    EXPECT_EQ(back.komiText, "7.5");
    EXPECT_EQ(commentBack, (std::vector<std::string>{"text"}));
}

// Reading hand-made files.
class Ig1Read : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Ig1Read, GivesSizeHandicapAndMoves) {
    const ReadCase& c = GetParam();
    GameState game;
    std::vector<std::string> comment;
    const RecordResult result = ReadIg1(c.text, game, comment);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(game.boardSize, c.size);
    EXPECT_EQ(game.handicap, c.handicap);
    // Each case gives its text and the expected size, handicap and moves; the reader starts from
    // the defaults of a fresh GameState.
    EXPECT_EQ(MovesOf(game), c.moves);
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, Ig1Read,
    ::testing::Values(
        ReadCase{"NineByNine", {"INT 9 0", "MOV ", " C03 G07 -0"}, 9, 0, {{3, 3}, {7, 7}}},
        ReadCase{"Handicap", {"INT 19 4", "MOV ", " Q04 -0"}, 19, 4, {{16, 4}}},
        ReadCase{"PassReadsAsOneZero",
                 {"INT 19 0", "MOV ", " A00 T19 -0"},
                 19,
                 0,
                 {kPassPoint, {19, 19}}},
        ReadCase{"DollarLine",
                 {"INT 19 0", "MOV ", "$Q04 D16", " Q16 -0"},
                 19,
                 0,
                 {{16, 4}, {4, 16}, {16, 16}}},
        ReadCase{"SecondSizeLineWins",
                 {"INT 19 0", "MOV ", " Q04 -0", "INT 9 2", "MOV ", " E05 -0"},
                 9,
                 2,
                 {{5, 5}}},
        ReadCase{"LineAfterSizeLineIsAlwaysSkipped",
                 {"INT 19 0", " Q04 D16", " Q16 -0"},
                 19,
                 0,
                 {{16, 16}}},
        ReadCase{"NoSizeLineKeepsSizeAndHasNoMoves", {"#C", "hello"}, 19, 0, {}},
        ReadCase{
            "MovesStopAtMinusZero", {"INT 19 0", "MOV ", " Q04 -0", " D16 -0"}, 19, 0, {{16, 4}}},
        ReadCase{"TrailingBlanksAndTabs",
                 {"INT 13 0", "MOV ", "\t K10 C03  \t", " -0"},
                 13,
                 0,
                 {{10, 10}, {3, 3}}}),
    test::CaseName());

TEST(Ig1ReadComment, LastLineBeforeTheSizeLineIsDroppedAndKeysAreTaken) {
    GameState game;
    std::vector<std::string> comment = {"already there"};
    // Comment lines are appended after "already there", keys are read into their fields, and "c2",
    // the last line before the size line, is dropped.
    const RecordText text = {"#C", "黒番:Taro", "回転:3", "碁盤:9", "c1",
                             "c2", "INT 19 0",  "MOV ",   " -0"};
    ASSERT_TRUE(ReadIg1(text, game, comment).ok());
    EXPECT_EQ(comment, (std::vector<std::string>{"already there", "c1"}));
    EXPECT_EQ(game.blackName, "Taro");
    EXPECT_EQ(game.orientation, 3);
    EXPECT_EQ(game.settings.textBoardStyle, 0);  // no style 9: the default style is used
}

// In hand-made files a section head may stand inside another section.
TEST(Ig1ReadSections, HeadInsideASectionStartsItAgainFromTheFirstLine) {
    GameState game;
    std::vector<std::string> comment;
    // The second "#H" restarts the header, and the header comes out as "b", "c" twice; the last
    // "#F" leaves the footer as "g" and "", and the comment holds every line from "x" to "g",
    // markers included, but not the final empty line.
    const RecordText text = {"#H", "a",  "#H", "b",  "c", "#F", "f1",      "#C",
                             "x",  "#C", "y",  "#F", "g", "",   "INT 19 0"};
    ASSERT_TRUE(ReadIg1(text, game, comment).ok());
    EXPECT_EQ(game.settings.headerLines, (std::vector<std::string>{"b", "c", "b", "c"}));
    EXPECT_EQ(game.settings.footerLines, (std::vector<std::string>{"g", ""}));
    // Each comment line is taken once, also when a "#C" line stands among them.
    EXPECT_EQ(comment, (std::vector<std::string>{"x", "#C", "y", "#F", "g"}));
}

TEST(Ig1ReadComment, LongLinesAreCutOnlyWhereTheyAreStored) {
    const std::string longText(300, 'a');
    GameState game;
    std::vector<std::string> comment;
    // Each of the three 300-letter lines goes to a different place: the header, the white name
    // after its key, and the comment.
    ASSERT_TRUE(ReadIg1({"#H", longText, "#C", "白番:" + longText, longText}, game, comment).ok());
    EXPECT_EQ(game.settings.headerLines.front().size(), 255u);
    // The stored limit covers the key as well, so the name keeps 255 - 5 = 250 letters, while
    // comment lines are never cut.
    EXPECT_EQ(game.whiteName.size(), 255u - 5);  // the key takes 5 of the 255 bytes
    EXPECT_EQ(comment, (std::vector<std::string>{longText}));
}

TEST(Ig1ReadErrors, BadNumbersAndValuesAreRefusedWithAMessage) {
    struct Case {
        RecordText text;
        std::string message;
    };
    // The messages say that a token is not an integer, that a board size is outside 3 to 25, or
    // that a rotation is outside 0 to 7; in "QA4" the column is Q and the two characters after it,
    // "A4", are read as the row.
    const Case cases[] = {
        {{"INT x9 0"}, "'x9' は整数ではありません"},
        {{"INT 19 a"}, "'a' は整数ではありません"},
        {{"INT"}, "'' は整数ではありません"},
        {{"INT 19 0", "MOV ", " QA4 -0"}, "'A4' は整数ではありません"},
        {{"#C", "回転:-"}, "'-' は整数ではありません"},
        {{"#C", "回転:8"}, "回転 8 は扱えません（0から7までです）"},
        {{"INT 26 0"}, "碁盤の大きさ 26 路は扱えません（3路から25路までです）"},
        {{"INT 2 0"}, "碁盤の大きさ 2 路は扱えません（3路から25路までです）"},
        {{"INT -19 0"}, "碁盤の大きさ -19 路は扱えません（3路から25路までです）"},
    };
    for (const Case& c : cases) {
        GameState game;
        std::vector<std::string> comment;
        EXPECT_EQ(ReadIg1(c.text, game, comment).error, c.message) << c.text.front();
    }
}

TEST(Ig1ReadErrors, MoreThanTheListHoldsIsNotRead) {
    RecordText text = {"INT 19 0", "MOV "};
    // 300 lines of 16 moves give 4800 moves; reading stops at kMaxMoves and still succeeds.
    for (int i = 0; i < 300; ++i) {
        text.push_back(" A01 B01 C01 D01 E01 F01 G01 H01 J01 K01 L01 M01 N01 O01 P01 Q01");
    }
    text.push_back(" -0");
    GameState game;
    std::vector<std::string> comment;
    ASSERT_TRUE(ReadIg1(text, game, comment).ok());
    EXPECT_EQ(MovesOf(game).size(), static_cast<size_t>(kMaxMoves));
}

}  // namespace
}  // namespace kestrow
