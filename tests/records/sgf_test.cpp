// SGF: the written form byte for byte, the standard point encoding and the older writer's turned
// one, round trips, and reading the main line of real-world files with the tree parser.
#include <gtest/gtest.h>

#include "case_names.h"
#include "engine/handicap.h"
#include "records/sgf.h"
#include "records/sgf_tree.h"
#include "records_test_util.h"
#include "test_support.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

using test::Loaded;
using test::MovesOf;

// Moves are numbered from 1 and move 3 is a pass, which the writer puts down as an empty value,
// B[]; the first header line goes out as EV, and white's name comes before black's.
GameState exampleGame() {
    GameState game;
    game.settings.headerLines = {"Sample title"};
    game.blackName = "PlayerA";
    game.whiteName = "PlayerB";
    game.komiText = "6.5";
    game.moves[1] = {16, 4};
    game.moves[2] = {4, 16};
    game.moves[3] = kPassPoint;
    return game;
}

TEST(SgfWrite, ExampleRecordIsWrittenByteForByteAndMarkedAsTheProgramsOwn) {
    // EncodeRecordText ends each written line with CR LF; with no charset given the header
    // declares Shift_JIS, and asking for UTF-8 changes only the CA value on the first line.
    const EncodedRecord written = EncodeRecordText(WriteSgf(exampleGame()));
    EXPECT_EQ(written.bytes,
              "(;GM[1]FF[4]CA[Shift_JIS]AP[Kestrow:1.54]\r\nEV[Sample title]\r\nPW[PlayerB]\r\n"
              "PB[PlayerA]\r\nSZ[19]KM[6.5]\r\n;B[pd]\r\n;W[dp]\r\n;B[]\r\n)\r\n");
    EXPECT_EQ(WriteSgf(exampleGame(), Charset::Utf8).front(),
              "(;GM[1]FF[4]CA[UTF-8]AP[Kestrow:1.54]");
}

TEST(SgfWrite, PointsFollowTheStandardFromTheTopLeftCorner) {
    struct Case {
        Point p;
        int size;
        const char* letters;
    };
    // Letters count from a for 1, so {16, 4} gives p then d. A pass, and any point off the board
    // such as row 0 or column 30 on nine lines, gives an empty value; on 25 lines column 25 is y.
    const Case cases[] = {{{1, 1}, 19, "aa"},   {{19, 19}, 19, "ss"}, {{16, 4}, 19, "pd"},
                          {kPassPoint, 19, ""}, {kPassPoint, 9, ""},  {{5, 0}, 9, ""},
                          {{30, 3}, 9, ""},     {{25, 1}, 25, "ya"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SgfPoint(c.p, c.size), c.letters) << c.p.x << "," << c.p.y;
    }
}

// A reader written from the SGF standard alone: the first move's letters, column from the left
// and row from the top, both from 1.
Point firstMoveByTheStandard(const RecordText& lines) {
    for (const std::string& line : lines) {
        const size_t at = line.find(";B[");
        // The size check needs three characters after ";B[", the two letters and one more; with no
        // black move anywhere the answer is kNoMove.
        if (at != std::string::npos && line.size() >= at + 6) {
            return {line[at + 3] - 'a' + 1, line[at + 4] - 'a' + 1};
        }
    }
    return kNoMove;
}

TEST(SgfWrite, AnotherReaderSeesTheOpeningWhereTheProgramShowsIt) {
    GameState game;
    game.moves[1] = {16, 4};  // the upper right corner, as the board shows it
    game.moves[2] = {4, 16};
    const RecordText lines = WriteSgf(game);
    // The header takes the first five written lines, so index 5 holds the first move when no setup
    // line comes between.
    EXPECT_EQ(lines[5], ";B[pd]");
    const Point seen = firstMoveByTheStandard(lines);
    EXPECT_EQ(seen, (Point{16, 4}));
    EXPECT_GT(seen.x, 10);  // right half
    EXPECT_LT(seen.y, 10);  // upper half
    const GameState back = Loaded(lines, RecordFormat::Sgf);
    EXPECT_EQ(MovesOf(back), MovesOf(game));
    // The board is indexed [x][y], column then row, so the loaded stone sits in the same corner
    // the writer started from.
    EXPECT_EQ(back.board[16][4], BlackCode(back));
}

TEST(SgfWrite, HandicapGameWritesItsStonesAfterHa) {
    const GameState game = test::GameWithMoves(19, 2, {{16, 16}});
    const RecordText lines = WriteSgf(game);
    // The standard handicap points for k = 1 and 2 go on one line after HA, which pushes the first
    // move, {16, 16} as pp, to index 6.
    const std::string expected = "HA[2]AB[" + SgfPoint(*HandicapPoint(19, 2, 1), 19) + "][" +
                                 SgfPoint(*HandicapPoint(19, 2, 2), 19) + "]";
    EXPECT_EQ(lines[5], expected);
    EXPECT_EQ(lines[6], ";W[pp]");  // white plays first in a handicap game
    const GameState back = Loaded(lines, RecordFormat::Sgf);
    EXPECT_EQ(back.setupBoard, game.setupBoard);
    EXPECT_EQ(back.board, game.board);
}

TEST(SgfWrite, FreelyPlacedStonesAreKept) {
    GameState game = test::GameFromDiagram({
        "X....",
        ".O...",
        ".....",
        "...X.",
        ".....",
    });
    const RecordText lines = WriteSgf(game);
    // Diagram rows count from the top and characters from the left: X at (1, 1) and (4, 4) give aa
    // and dd, O at (2, 2) gives bb, black listed before white and no HA.
    EXPECT_EQ(lines[5], "AB[aa][dd]AW[bb]");
    const GameState back = Loaded(lines, RecordFormat::Sgf);
    EXPECT_EQ(test::Diagram(back), test::Diagram(game));
}

TEST(SgfRoundTrip, FieldsAndMovesComeBack) {
    GameState game = exampleGame();
    game.boardSize = 13;
    // Both names hold a closing bracket or a backslash, which must be escaped on writing and
    // unescaped on reading for the names to come back equal.
    game.blackName = "黒] \\ です";
    game.whiteName = "White [4d]";
    game.komiText = "0.5";
    game.handicap = 1;
    game.moves[1] = {13, 1};
    game.moves[2] = {4, 10};
    // Move 3 stays the pass from exampleGame, so a pass between two stones is carried too; {13, 1}
    // and {1, 13} are corners of the 13-line board.
    game.moves[4] = {1, 13};
    const GameState back = Loaded(WriteSgf(game), RecordFormat::Sgf);
    EXPECT_EQ(back.boardSize, 13);
    EXPECT_EQ(back.handicap, 1);
    EXPECT_EQ(back.komiText, "0.5");
    EXPECT_EQ(back.blackName, game.blackName);
    EXPECT_EQ(back.whiteName, game.whiteName);
    EXPECT_EQ(back.settings.headerLines, game.settings.headerLines);
    EXPECT_EQ(MovesOf(back), MovesOf(game));
}

// The older writer's layout keeps its turned points; the same moves in any other layout follow
// the standard.
TEST(SgfOldLayout, ReadsTurnedOnlyInExactlyThatLayout) {
    // The older layout has "(;" alone on the first line, no GM, and ";)" on a line of its own.
    // Here B[dp] reads as {16, 4}, column and row swapped from the standard, and tt reads as a
    // pass.
    const std::string example =
        "(;\r\nEV[Sample title]\r\nPW[PlayerB]\r\nPB[PlayerA]\r\nSZ[19]KM[6.5]\r\n"
        ";B[dp]\r\n;W[pd]\r\n;B[tt]\r\n;)\r\n";
    const GameState old = Loaded(SplitLines(example), RecordFormat::Sgf);
    EXPECT_EQ(MovesOf(old), (std::vector<Point>{{16, 4}, {4, 16}, kPassPoint}));
    EXPECT_EQ(old.blackName, "PlayerA");
    EXPECT_EQ(old.settings.headerLines, std::vector<std::string>{"Sample title"});

    struct Case {
        const char* name;
        std::string text;
        bool turned;
    };
    const std::string tail = ";B[dp]\n;W[pd]\n;)\n";
    // The black name holds an escaped bracket, so the layout check has to get past an escape
    // inside a value.
    const std::string names = "(;\nEV[]\nPW[W]\nPB[B \\] ]\nSZ[19]KM[0]\n";
    // A setup line or an empty move list still counts as the old layout; a comment, GM on the
    // first line, a variation, a missing ";)" line or the present writer's header each make the
    // text read by the standard.
    const Case cases[] = {
        {"a handicap and setup line", names + "HA[2]AB[dp][pd]AW[cc]\n" + tail, true},
        {"setup stones without a handicap", names + "AB[aa]\n" + tail, true},
        {"no moves", names + ";)", true},
        {"a comment", names + "C[hello]\n" + tail, false},
        {"GM on the first line", "(;GM[1]\nEV[]\nPW[W]\nPB[B]\nSZ[19]KM[0]\n" + tail, false},
        {"a variation", names + ";B[dp]\n(;W[pd])\n;)\n", false},
        {"no closing line", names + ";B[dp]\n;W[pd])\n", false},
        {"the present writer",
         "(;GM[1]FF[4]CA[UTF-8]AP[Kestrow:1.54]\nEV[]\nPW[W]\nPB[B]\n"
         "SZ[19]KM[0]\n" +
             tail,
         false},
    };
    for (const Case& c : cases) {
        const GameState game = Loaded(SplitLines(c.text), RecordFormat::Sgf);
        std::vector<Point> stones;
        // Passes are left out because a handicap game that opens with black gets a pass put before
        // its first move; only the stones' places are compared.
        for (const Point p : MovesOf(game)) {
            if (p != kPassPoint) {
                stones.push_back(p);
            }
        }
        const std::vector<Point> expected =
            c.turned ? std::vector<Point>{{16, 4}, {4, 16}} : std::vector<Point>{{4, 16}, {16, 4}};
        // Text without ";B[", the no-moves case, must load with no stones.
        EXPECT_EQ(stones, c.text.find(";B[") == std::string::npos ? std::vector<Point>{} : expected)
            << c.name;
    }
}

// blackName defaults to empty, so a case naming no black player also checks that none is read.
struct ReadCase {
    const char* name;
    const char* text;
    std::vector<Point> moves;
    const char* blackName = "";
};

class SgfRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SgfRead, TakesTheMainLine) {
    const ReadCase& c = GetParam();
    const GameState game = Loaded(SplitLines(c.text), RecordFormat::Sgf);
    EXPECT_EQ(MovesOf(game), c.moves);
    EXPECT_EQ(game.blackName, c.blackName);
}

// CaseName names each instance by its name field. On nine lines tt and jj, both past column 9,
// read as passes like an empty value. Two moves of one colour in a row get a pass between them; a
// white opening without HA is kept as it stands, while black first under HA gets a pass before it.
// PlayerBlack is read as PB.
INSTANTIATE_TEST_SUITE_P(
    Files, SgfRead,
    ::testing::Values(
        ReadCase{
            "NamesAfterKomiAreNotMoves", "(;SZ[9]KM[6.5]PB[Taro]PW[Jiro];B[cc])", {{3, 3}}, "Taro"},
        ReadCase{"MovesInCommentsAreNotMoves",
                 "(;SZ[9]C[B[aa]];B[cc]C[W[dd] is better];W[gg])",
                 {{3, 3}, {7, 7}}},
        ReadCase{"FirstVariationAtEveryBranch",
                 "(;SZ[9];B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee];B[ff]))",
                 {{1, 1}, {2, 2}, {3, 3}}},
        ReadCase{
            "TextBeforeTheTreeIsSkipped", "Game (see below):\n(;SZ[9]PB[X];B[aa])", {{1, 1}}, "X"},
        ReadCase{"OnlyTheFirstGame", "(;SZ[9];B[aa])(;SZ[9];B[bb];W[cc])", {{1, 1}}},
        ReadCase{"EscapedBracketInAValue", "(;SZ[9]PB[a\\]b\\\\];B[aa])", {{1, 1}}, "a]b\\"},
        ReadCase{"UnescapedBracketEndsTheValue", "(;SZ[9]PB[ab]c];B[aa])", {{1, 1}}, "ab"},
        ReadCase{"PassesOnNineByNine",
                 "(;SZ[9];B[tt];W[];B[jj];W[aa])",
                 {kPassPoint, kPassPoint, kPassPoint, {1, 1}}},
        ReadCase{"AMissingPassIsPutBetweenTwoMovesOfOneColour",
                 "(;SZ[9];B[aa];B[bb];W[cc];W[dd])",
                 {{1, 1}, kPassPoint, {2, 2}, {3, 3}, kPassPoint, {4, 4}}},
        ReadCase{
            "WhiteFirstWithoutHandicapKeepsItsColours", "(;SZ[9];W[aa];B[bb])", {{1, 1}, {2, 2}}},
        ReadCase{"BlackFirstInAHandicapGameFollowsAPass",
                 "(;SZ[9]HA[2];B[aa];W[bb])",
                 {kPassPoint, {1, 1}, {2, 2}}},
        ReadCase{"TreeOpeningWithoutSemicolon", "(\nPB[申]SZ[9]\n;B[aa])", {{1, 1}}, "申"},
        ReadCase{"LineBreaksInNamesAreBlanks", "(;SZ[9]PB[a\nb]\n;B[aa])", {{1, 1}}, "a b"},
        ReadCase{
            "LowerCaseLettersInNamesAreDropped", "(;SZ[9]PlayerBlack[Z];B[aa])", {{1, 1}}, "Z"}),
    test::CaseName());

// AB[ab:bb] is a rectangle, the points (1, 2) and (2, 2); AE in the next node clears (1, 2) again
// before black plays (5, 5), leaving three black and one white stone and the record on move 1.
TEST(SgfSetup, BlackAndWhiteStonesWhateverTheHandicap) {
    const GameState game =
        Loaded(SplitLines("(;AB[aa][ab:bb]AW[cc]SZ[5]KM[0];AE[ab];B[ee])"), RecordFormat::Sgf);
    EXPECT_EQ(test::Diagram(game),
              "X....\n"
              ".X...\n"
              "..O..\n"
              ".....\n"
              "....X\n");
    EXPECT_EQ(game.currentMove, 1);
    EXPECT_EQ(game.board[1][1], BlackCode(game));
}

// With HA[3] and its own AB stones, those three are the only black stones and white moves first;
// without AB the three standard handicap points are filled.
TEST(SgfSetup, OwnStonesReplaceTheStandardHandicapPoints) {
    const GameState own =
        Loaded(SplitLines("(;SZ[19]HA[3]AB[aa][bb][cc];W[pd])"), RecordFormat::Sgf);
    int stones = 0;
    for (int x = 1; x <= 19; ++x) {
        for (int y = 1; y <= 19; ++y) {
            stones += own.board[x][y] == BlackCode(own) ? 1 : 0;
        }
    }
    EXPECT_EQ(stones, 3);
    EXPECT_EQ(own.board[1][1], BlackCode(own));
    EXPECT_FALSE(own.blackMovesFirst);

    const GameState standard = Loaded(SplitLines("(;SZ[19]HA[3];W[pd])"), RecordFormat::Sgf);
    for (int k = 1; k <= 3; ++k) {
        const Point p = *HandicapPoint(19, 3, k);
        EXPECT_EQ(standard.board[p.x][p.y], BlackCode(standard)) << k;
    }
}

TEST(SgfReadErrors, AreRefusedWithAMessage) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each case expects one exact message: a lone '-' for SZ or HA, sizes outside 3 to 25,
    // handicaps outside 0 to 9, two different sides, text without "(;", and a value never closed
    // by ']'.
    const Case cases[] = {
        {"(;SZ[-];B[aa])", "'-' は整数ではありません"},
        {"(;SZ[9]HA[-];B[aa])", "'-' は整数ではありません"},
        {"(;SZ[2];B[aa])", "碁盤の大きさ 2 路は扱えません（3路から25路までです）"},
        {"(;SZ[26])", "碁盤の大きさ 26 路は扱えません（3路から25路までです）"},
        {"(;HA[10])", "置石 10 子は扱えません（0子から9子までです）"},
        {"(;SZ[19:13])", "縦横の違う碁盤（SZ[19:13]）は扱えません"},
        {"just text", "SGFの棋譜が見つかりません（\"(;\" がありません）"},
        {"(;SZ[9];B[aa", "SGFの値が \"]\" で閉じられていません"},
    };
    for (const Case& c : cases) {
        GameState game;
        EXPECT_EQ(ReadSgf(SplitLines(c.text), game).error, c.message) << c.text;
    }
}

TEST(SgfReadDefaults, MissingPropertiesGiveNineteenLinesAndNoHandicap) {
    // Letters where SZ and HA want numbers do not fail the read: 19 and 0 replace them,
    // overwriting the 9 set beforehand, and a missing KM gives komi "0". A size given as 13:13 is
    // a square board.
    GameState game;
    game.boardSize = 9;
    ASSERT_TRUE(ReadSgf({"(;SZ[abc]HA[x])"}, game).ok());
    EXPECT_EQ(game.boardSize, 19);
    EXPECT_EQ(game.handicap, 0);
    EXPECT_EQ(game.komiText, "0");
    GameState square;
    ASSERT_TRUE(ReadSgf({"(;SZ[13:13])"}, square).ok());
    EXPECT_EQ(square.boardSize, 13);
}

TEST(SgfTree, DeepNestingAndStrayTextDoNotStopTheParser) {
    // A hundred thousand variations are opened and never closed; following the first one each time
    // gives the root, B[aa] and every W node, 100002 in all, with no error.
    std::string text = "(;SZ[9];B[aa]";
    for (int i = 0; i < 100000; ++i) {
        text += "(;W[bb]";
    }
    const SgfMainLine line = ParseSgfMainLine(text, Charset::Utf8);
    EXPECT_TRUE(line.error.empty());
    EXPECT_EQ(line.nodes.size(), 100002u);
}

}  // namespace
}  // namespace kestrow
