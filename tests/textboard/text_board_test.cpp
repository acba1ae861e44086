/*
 * Checks what RenderTextBoard writes for each style. The checks cover the caption (colour, move
 * number, point of the current move, captures), the coordinate row and labels, the edge, stone,
 * current-move and star-point symbols, the colour swap of handicap games, and turned boards. They
 * also cover the header and footer lines with their %d, byte cut and right-hand placement, the
 * choice of style, and the render modes. Most checks compare whole boards joined into one string.
 */
#include "textboard/text_board.h"

#include <gtest/gtest.h>

#include "engine/orientation.h"
#include "engine/session.h"
#include "test_support.h"

namespace kestrow {
namespace {

// Every line ends in LF, so a whole board compares as one string literal.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The 5 x 5 game of the examples: black C-03 (the star point), white D-02, current move 2.
class FiveByFive : public ::testing::Test {
  protected:
    void SetUp() override {
        game.boardSize = 5;
        ASSERT_TRUE(MakeMove(game, {3, 3}, 0, MoveSource::LocalUser).played());
        ASSERT_TRUE(MakeMove(game, {4, 2}, 1, MoveSource::LocalUser).played());
    }
    std::string Render(TextBoardStyle style, const TextBoardOptions& options = {}) {
        return Joined(RenderTextBoard(game, style, options, RenderMode::RenderOnly).lines);
    }
    GameState game;
};

// In the neat style, the stone of the current move is drawn as ◇ (white) rather than ○, and each
// row ends with a full-width space.
TEST_F(FiveByFive, NeatStyle) {
    EXPECT_EQ(Render(TextBoardStyle::Neat),
              "白2手D-02まで　ハマ　黒0目　白0目\n"
              "　ＡＢＣＤＥ　\n"
              "01┌┬┬┬┐　\n"
              "02├┼┼◇┤　\n"
              "03├┼●┼┤　\n"
              "04├┼┼┼┤　\n"
              "05└┴┴┴┘　\n");
}

// The half-width style marks the current move with '<' after the stone and the star point with
// '*'.
TEST_F(FiveByFive, HalfWidthStyle) {
    EXPECT_EQ(Render(TextBoardStyle::HalfWidth),
              " W:2 Move D-02 Captured Black:0 White:0\n"
              "  A B C D E \n"
              " 1+ - - - + \n"
              " 2| + + O<| \n"
              " 3| + * + | \n"
              " 4| + + + | \n"
              " 5+ - - - + \n");
}

TEST_F(FiveByFive, ProportionalStyleHasLowerCaseCoordinatesAndTheNeatRows) {
    // The proportional style keeps the neat caption and rows, but its coordinate row is lower case
    // joined by '-'.
    const std::vector<std::string> lines =
        RenderTextBoard(game, TextBoardStyle::Proportional, {}, RenderMode::RenderOnly).lines;
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "白2手d-02まで　ハマ　黒0目　白0目");
    EXPECT_EQ(lines[1], "--a-b-c-d-e");
    EXPECT_EQ(lines[3], "02├┼┼◇┤　");
}

TEST_F(FiveByFive, PlainStyleMarksCornersAndStarWithTheDot) {
    // The black stone is removed and the current move reset to 0. The caption then has no colour
    // and reads A-00, and the plain style shows both corners and the star point as ・.
    game.board[3][3] = kEmpty;
    game.currentMove = 0;
    EXPECT_EQ(Render(TextBoardStyle::Plain),
              "　　0手A-00まで　ハマ　黒0目　白0目\n"
              "　ＡＢＣＤＥ　\n"
              "01・－－－・　\n"
              "02｜＋＋○｜　\n"
              "03｜＋・＋｜　\n"
              "04｜＋＋＋｜　\n"
              "05・－－－・　\n");
}

TEST_F(FiveByFive, CaptionsWithNoMoveYet) {
    game.currentMove = 0;
    // With no move, the half-width caption leaves a blank where the colour letter goes.
    EXPECT_EQ(RenderTextBoard(game, TextBoardStyle::HalfWidth, {}, RenderMode::RenderOnly).lines[0],
              "  :0 Move A-00 Captured Black:0 White:0");
    EXPECT_EQ(
        RenderTextBoard(game, TextBoardStyle::Proportional, {}, RenderMode::RenderOnly).lines[0],
        "　　0手a-00まで　ハマ　黒0目　白0目");
}

TEST_F(FiveByFive, PassReadsA00AndMarksNoPoint) {
    // The pass is move 3, so the caption names black and A-00. prisonersBlack shows as black's
    // captures, and no point is marked, leaving the white stone a plain ○.
    PlayPass(game);
    ASSERT_EQ(game.currentMove, 3);
    game.prisonersBlack = 12;
    const std::string text = Render(TextBoardStyle::Neat);
    EXPECT_NE(text.find("黒3手A-00まで　ハマ　黒12目　白0目\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("◆"), std::string::npos);
    EXPECT_EQ(text.find("◇"), std::string::npos);
    EXPECT_NE(text.find("02├┼┼○┤"), std::string::npos);
}

TEST_F(FiveByFive, CapturedCurrentMoveStoneLeavesNoMark) {
    // When the point of the current move is empty, no mark is drawn and the point shows as a plain
    // intersection.
    game.board[4][2] = kEmpty;
    const std::string text = Render(TextBoardStyle::Neat);
    EXPECT_NE(text.find("02├┼┼┼┤　"), std::string::npos) << text;
    EXPECT_EQ(text.find("◇"), std::string::npos);
}

TEST_F(FiveByFive, HandicapGameSwapsTheColoursOfTheCodes) {
    game.blackMovesFirst = false;  // code 2 (move 1) is white, code 1 black
    // Only the mapping of codes to colours changes: the caption names black, the current stone
    // becomes ◆, and the other stone ○.
    EXPECT_EQ(Render(TextBoardStyle::Neat),
              "黒2手D-02まで　ハマ　黒0目　白0目\n"
              "　ＡＢＣＤＥ　\n"
              "01┌┬┬┬┐　\n"
              "02├┼┼◆┤　\n"
              "03├┼○┼┤　\n"
              "04├┼┼┼┤　\n"
              "05└┴┴┴┘　\n");
}

// Turned boards name record coordinates, and the mark follows the record point of the move.
TEST_F(FiveByFive, TurnedRightNamesRecordCoordinates) {
    ApplyOrientationCommand(game, OrientationCommand::Right90);
    // After Right90, the coordinate row lists the record numbers 5 to 1, and the rows are labelled
    // A to E.
    EXPECT_EQ(Render(TextBoardStyle::Neat),
              "白2手D-02まで　ハマ　黒0目　白0目\n"
              "　 5 4 3 2 1　\n"
              "A ┌┬┬┬┐　\n"
              "B ├┼┼┼┤　\n"
              "C ├┼●┼┤　\n"
              "D ├┼┼◇┤　\n"
              "E └┴┴┴┘　\n");
    const std::vector<std::string> halfWidth =
        RenderTextBoard(game, TextBoardStyle::HalfWidth, {}, RenderMode::RenderOnly).lines;
    // The half-width style labels turned columns with two-digit numbers and rows with full-width
    // letters; the proportional style puts "--" before each number.
    EXPECT_EQ(halfWidth[1], "  0504030201");
    EXPECT_EQ(halfWidth[2], "Ａ+ - - - + ");
    EXPECT_EQ(
        RenderTextBoard(game, TextBoardStyle::Proportional, {}, RenderMode::RenderOnly).lines[1],
        "--05-04-03-02-01");
}

TEST(TextBoardStars, StarPointsFollowTheSizeTable) {
    struct Case {
        int size;
        int stars;
    };
    // The proportional style draws star points as ╋. The table reads: 3 and 7 have only the
    // centre, 8, 12 and 14 have none, 9 and 13 have five, and 15 and up have nine.
    for (const Case c : {Case{3, 1}, Case{7, 1}, Case{8, 0}, Case{9, 5}, Case{12, 0}, Case{13, 5},
                         Case{14, 0}, Case{15, 9}, Case{19, 9}, Case{25, 9}}) {
        GameState game;
        game.boardSize = c.size;
        const std::string text = Joined(
            RenderTextBoard(game, TextBoardStyle::Proportional, {}, RenderMode::RenderOnly).lines);
        size_t count = 0;
        for (size_t at = text.find("╋"); at != std::string::npos; at = text.find("╋", at + 1)) {
            ++count;
        }
        EXPECT_EQ(count, static_cast<size_t>(c.stars)) << "size " << c.size;
    }
}

// On even sizes the centre point is off the middle, so turning the board moves the star.
TEST(TextBoardStars, StarFollowsTheOrientationOnEvenSizes) {
    GameState game;
    game.boardSize = 6;                                          // centre (3, 3)
    ApplyOrientationCommand(game, OrientationCommand::Right90);  // shown at (4, 3)
    const std::vector<std::string> lines =
        RenderTextBoard(game, TextBoardStyle::Proportional, {}, RenderMode::RenderOnly).lines;
    // lines[4] is the third board row, after the caption and the coordinate row; the star shows in
    // its fourth column.
    EXPECT_EQ(lines[4], "C ├┼┼╋┼┤　");
}

class HeaderAndFooter : public ::testing::Test {
  protected:
    // A 3 × 3 game with one black move, plus the send settings the editor request is built from.
    void SetUp() override {
        game.boardSize = 3;
        game.moves[1] = {2, 2};
        game.currentMove = 1;
        game.board[2][2] = kFirstMover;
        game.settings.sendTarget = "Forum";
        game.settings.sendId = "FIGOM";
        game.settings.sendRoom = "7";
    }
    RenderedTextBoard Render(const TextBoardOptions& options, RenderMode mode = RenderMode::Full) {
        return RenderTextBoard(game, TextBoardStyle::Neat, options, mode);
    }
    GameState game;
    const std::string caption = "黒1手B-02まで　ハマ　黒0目　白0目";
    const std::string coordinates = "　ＡＢＣ　";
};

TEST_F(HeaderAndFooter, OnlyTheFirstPercentDOfHeaderLineZeroIsReplaced) {
    game.settings.headerLines = {"第%d手 %d", "h1 %d", "h2"};
    game.settings.footerLines = {"f0 %d", "", "after the empty line"};
    const RenderedTextBoard board = Render({});
    const std::vector<std::string> expected = {
        "第1手 %d", "h1 %d", "h2", caption, coordinates, "01┌┬┐　", "02├◆┤　", "03└┴┘　", "f0 %d"};
    EXPECT_EQ(board.lines, expected);
    EXPECT_EQ(board.title, "");
    ASSERT_TRUE(board.editor.has_value());
    EXPECT_EQ(*board.editor,
              (MemoEditorRequest{"ケストロウ", "Forum", "FIGOM", "7", "", "", "ﾃｷｽﾄ碁盤"}));
}

TEST_F(HeaderAndFooter, EmptyHeaderLineZeroIsSkippedButLaterLinesStay) {
    game.settings.headerLines = {"", "h1", "", "h3"};
    const std::vector<std::string> lines = Render({}).lines;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "h1");
    EXPECT_EQ(lines[1], caption);
    EXPECT_EQ(lines.size(), 6u);  // "h3" after the empty line is not written
}

TEST_F(HeaderAndFooter, BoardMailTitleTakesHeaderLineZero) {
    game.settings.headerLines = {"タイトル%d"};
    const RenderedTextBoard board = Render({.boardMailTitle = true});
    EXPECT_EQ(board.title, "タイトル1");
    EXPECT_EQ(board.lines[0], caption);
    EXPECT_EQ(board.editor->title, "タイトル1");

    game.settings.headerLines = {"", "h1"};
    const RenderedTextBoard untitled = Render({.boardMailTitle = true});
    EXPECT_EQ(untitled.editor->title, "");
    EXPECT_EQ(untitled.lines[0], "h1");
}

TEST_F(HeaderAndFooter, HeaderLineZeroIsCutToTheStoredWidthWithoutSplittingACharacter) {
    // The cut counts CP932 bytes up to 255. Here 251 + "10!" is 254 and fits. "あ" takes 2 bytes,
    // so "あ", 252 letters and "10" make 256, and the last digit goes. In the last case 252 letters
    // and "10" make 254, and the 2-byte "あ" is dropped whole rather than split.
    game.moves[10] = {2, 2};
    game.currentMove = 10;
    game.settings.headerLines = {std::string(251, 'a') + "%d!"};
    EXPECT_EQ(Render({}).lines[0], std::string(251, 'a') + "10!");  // 254 bytes
    game.settings.headerLines = {"あ" + std::string(252, 'a') + "%d"};
    EXPECT_EQ(Render({}).lines[0], "あ" + std::string(252, 'a') + "1");  // 256 cut to 255
    game.settings.headerLines = {std::string(252, 'a') + "%dあ"};
    EXPECT_EQ(Render({}).lines[0], std::string(252, 'a') + "10");  // "あ" would pass 255
}

TEST_F(HeaderAndFooter, RightHandHeaderGoesBesideTheCaptionOrTheCoordinates) {
    game.settings.headerLines = {"h0", "h1", "h2"};
    const std::vector<std::string> beside = Render({.headerRightOfBoard = true}).lines;
    EXPECT_EQ(beside[0], "h0");
    EXPECT_EQ(beside[1], caption + "h1");
    EXPECT_EQ(beside[2], coordinates + "h2");

    const std::vector<std::string> titled =
        Render({.headerRightOfBoard = true, .boardMailTitle = true}).lines;
    EXPECT_EQ(titled[0], caption);
    EXPECT_EQ(titled[1], coordinates + "h1");
    EXPECT_EQ(titled[2], "01┌┬┐　h2");
}

TEST_F(HeaderAndFooter, RightHandHeaderBeyondTheLastLineBecomesNewLinesBeforeTheFooter) {
    game.settings.headerLines = {"h0"};
    for (int k = 1; k <= 8; ++k) {
        game.settings.headerLines.push_back("h" + std::to_string(k));
    }
    game.settings.footerLines = {"footer"};
    // Header lines left over after the last board row become separate lines, written before the
    // footer.
    const std::vector<std::string> lines = Render({.headerRightOfBoard = true}).lines;
    const std::vector<std::string> expected = {
        "h0", caption + "h1", coordinates + "h2", "01┌┬┐　h3", "02├◆┤　h4", "03└┴┘　h5", "h6", "h7",
        "h8", "footer"};
    EXPECT_EQ(lines, expected);
}

TEST(TextBoardStyleChoice, BoardStyleThenDefaultThenPlain) {
    // The game's own style setting wins when it is usable; 4 gives the proportional style whatever
    // the default is. The setting 7 is not usable, so the default 2, neat, is used. A default of 0
    // or 9 gives plain.
    GameState game;
    EXPECT_EQ(EffectiveTextBoardStyle(game, 3), TextBoardStyle::HalfWidth);
    EXPECT_EQ(EffectiveTextBoardStyle(game, 0), TextBoardStyle::Plain);
    EXPECT_EQ(EffectiveTextBoardStyle(game, 9), TextBoardStyle::Plain);
    game.settings.textBoardStyle = 4;
    EXPECT_EQ(EffectiveTextBoardStyle(game, 3), TextBoardStyle::Proportional);
    game.settings.textBoardStyle = 7;  // a hand-edited record
    EXPECT_EQ(EffectiveTextBoardStyle(game, 2), TextBoardStyle::Neat);
}

TEST(TextBoardModes, RenderOnlyOpensNoEditor) {
    GameState game;
    game.boardSize = 9;
    // This overload takes its style from defaultStyle; 2 gives the neat rows. The 11 lines are the
    // caption, the coordinate row and 9 board rows. RenderOnly leaves the editor request empty.
    const RenderedTextBoard board =
        RenderTextBoard(game, TextBoardOptions{.defaultStyle = 2}, RenderMode::RenderOnly);
    EXPECT_FALSE(board.editor.has_value());
    EXPECT_EQ(board.lines.size(), 11u);
    EXPECT_EQ(board.lines[2], "01┌┬┬┬┬┬┬┬┐　");
    // ClipboardText ends every line with LF, the last one included.
    EXPECT_EQ(ClipboardText({"a", "b"}), "a\nb\n");
}

}  // namespace
}  // namespace kestrow
