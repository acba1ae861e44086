/*
 * Checks that a text board reads back into stones. Positions are drawn with RenderTextBoard, both
 * random ones and the final positions of real games. The lines are joined, read with
 * ParseTextBoard and compared with the source as diagrams. Hand-written fragments check how
 * partial boards are placed (by edge symbols, row labels and coordinate rows, or by centring),
 * which symbols count as equal, line ends, and dropping of stones that fall off the board. The
 * ApplyText fixture then checks what applying a parse result does to an existing game.
 */
#include "textboard/board_parse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/orientation.h"
#include "test_support.h"
#include "textboard/text_board.h"

namespace kestrow {
namespace {

using test::Diagram;
using test::GameFromDiagram;

// Every line, the last one included, gets the terminator. CRLF is the default.
std::string Lines(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line + end;
    }
    return text;
}

// The parsed stones as a diagram of a board of the given size.
std::string ParsedDiagram(const ParsedTextBoard& parsed, int size) {
    // Parsed points are 1-based, with x the column and y the row, so the result lines up with
    // Diagram's top-row-first rows.
    std::vector<std::string> rows(static_cast<size_t>(size), std::string(size, '.'));
    for (const TextBoardStone& stone : parsed.stones) {
        rows[static_cast<size_t>(stone.point.y - 1)][static_cast<size_t>(stone.point.x - 1)] =
            stone.colour == Colour::Black ? 'X' : 'O';
    }
    std::string text;
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

// A random position with stones of both colours, every edge keeping an empty point beside its
// corners, and a random current move among the stones (or none).
GameState RandomGame(std::mt19937& random, int size, int orientation) {
    GameState game;
    game.boardSize = size;
    game.orientation = orientation;
    // Which mover is black is drawn at random, so both mappings between mover codes and colours
    // get rendered.
    game.blackMovesFirst = random() % 2 == 0;
    std::uniform_int_distribution<int> pick(0, 9);
    // The density is drawn once per board. A roll below it places a stone: even rolls give the
    // first mover, odd rolls the second. With density 4, rolls 0 and 2 place first-mover stones, 1
    // and 3 second-mover stones, and 4 to 9 leave the point empty.
    const int density = pick(random);
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            const int roll = pick(random);
            game.board[x][y] = roll < density ? (roll % 2 == 0 ? kFirstMover : kSecondMover) : 0;
        }
    }
    // One point strictly between the corners of each edge is cleared, which is the condition
    // EveryEdgeHasAnOpenPoint checks before the reader can find all four edges.
    std::uniform_int_distribution<int> along(2, size - 1);
    game.board[along(random)][1] = kEmpty;
    game.board[along(random)][size] = kEmpty;
    game.board[1][along(random)] = kEmpty;
    game.board[size][along(random)] = kEmpty;
    std::uniform_int_distribution<int> point(1, size);
    const Point current{point(random), point(random)};
    // A current move is set only on a stone. It is stored through ViewToRecord because the board
    // is in view coordinates while moves are in record coordinates.
    if (game.board[current.x][current.y] != kEmpty) {
        game.moves[7] = ViewToRecord(current, orientation, size);
        game.currentMove = 7;
    }
    // Half the boards get header and footer lines, so the parser must skip text around the board.
    if (random() % 2 == 0) {
        game.settings.headerLines = {"今日の一局 第%d手", "header"};
        game.settings.footerLines = {"footer"};
    }
    return game;
}

TEST(TextBoardRoundTrip, EveryFullWidthStyleOrientationAndSizeReadsBackTheSameStones) {
    // The fixed seed makes every failing board reproducible.
    std::mt19937 random(20261212);
    for (const TextBoardStyle style :
         {TextBoardStyle::Plain, TextBoardStyle::Neat, TextBoardStyle::Proportional}) {
        for (int orientation = 0; orientation < 8; ++orientation) {
            for (int size = kMinBoardSize; size <= kMaxBoardSize; ++size) {
                for (int round = 0; round < 3; ++round) {
                    const GameState game = RandomGame(random, size, orientation);
                    // In the third round the header goes to the right of the board rows, so the
                    // parser must ignore text after the right edge.
                    const TextBoardOptions options{.headerRightOfBoard = round == 2};
                    const std::string text =
                        Lines(RenderTextBoard(game, style, options, RenderMode::RenderOnly).lines);
                    const ParsedTextBoard parsed = ParseTextBoard(text, size);
                    // ASSERT stops the loop at the first bad board, and the failure message
                    // carries the rendered text.
                    ASSERT_TRUE(parsed.found);
                    ASSERT_EQ(ParsedDiagram(parsed, size), Diagram(game))
                        << "style " << static_cast<int>(style) << " orientation " << orientation
                        << "\n"
                        << text;
                    // Nothing may be counted as dropped, which shows every stone was placed on the
                    // board.
                    ASSERT_EQ(parsed.dropped, 0);
                }
            }
        }
    }
}

// True when every edge has an empty point between its corners, which is what lets the reader
// find all four edges.
bool EveryEdgeHasAnOpenPoint(const GameState& game) {
    // k runs from 2 to n-1, so the corners themselves never count as the open point.
    const int n = game.boardSize;
    bool top = false, bottom = false, left = false, right = false;
    for (int k = 2; k < n; ++k) {
        top = top || game.board[k][1] == kEmpty;
        bottom = bottom || game.board[k][n] == kEmpty;
        left = left || game.board[1][k] == kEmpty;
        right = right || game.board[n][k] == kEmpty;
    }
    return top && bottom && left && right;
}

TEST(TextBoardRoundTrip, FinalPositionsOfRealGamesReadBack) {
    const std::optional<std::filesystem::path> shared = test::SharedDataDir();
    // The test is skipped, not failed, when the folder is absent.
    if (!shared) {
        GTEST_SKIP() << "the shared folder with real game records is not beside the project";
    }
    const std::filesystem::path sample = *shared / "sgf-sample";
    int checked = 0;
    for (const std::string& name : test::ReferenceGameNames(sample)) {
        const std::optional<test::ReferencePosition> position =
            test::ReadReferencePosition(sample / "refs" / (name + ".final.txt"));
        // Positions whose row count is outside the supported board sizes are skipped.
        if (!position || position->rows.size() < kMinBoardSize ||
            position->rows.size() > kMaxBoardSize) {
            continue;
        }
        const GameState game = GameFromDiagram(position->rows);
        // Positions with a fully occupied edge are skipped, since the reader could not locate that
        // edge.
        if (!EveryEdgeHasAnOpenPoint(game)) {
            continue;
        }
        for (const TextBoardStyle style :
             {TextBoardStyle::Plain, TextBoardStyle::Neat, TextBoardStyle::Proportional}) {
            const std::string text =
                Lines(RenderTextBoard(game, style, {}, RenderMode::RenderOnly).lines);
            EXPECT_EQ(ParsedDiagram(ParseTextBoard(text, game.boardSize), game.boardSize),
                      Diagram(game))
                << name << " style " << static_cast<int>(style);
        }
        ++checked;
    }
    // More than 100 games must actually be compared, so an empty or misplaced folder cannot pass
    // unnoticed.
    EXPECT_GT(checked, 100);
}

// The half-width style draws with ASCII symbols, which the reader does not accept as a board.
TEST(TextBoardParse, HalfWidthBoardIsNotABoard) {
    GameState game = GameFromDiagram({".X.", "O..", "..."});
    const std::string text =
        Lines(RenderTextBoard(game, TextBoardStyle::HalfWidth, {}, RenderMode::RenderOnly).lines);
    EXPECT_FALSE(ParseTextBoard(text, 3).found);
}

TEST(TextBoardParse, AnyLineEndWorks) {
    const std::vector<std::string> board = {"01┌┬●", "02├○┼", "03└┴┴"};
    // The same three rows must read the same with CRLF, LF or a bare CR between them.
    for (const char* end : {"\r\n", "\n", "\r"}) {
        EXPECT_EQ(ParsedDiagram(ParseTextBoard(Lines(board, end), 3), 3), "..X\n.O.\n...\n")
            << "line end " << static_cast<int>(end[0]);
    }
}

// ■ reads as black and □ as white, the same as ● and ○.
TEST(TextBoardParse, SquaresReadLikeCircles) {
    const ParsedTextBoard parsed = ParseTextBoard("┌■┐\n□┼┤\n└┴┘\n", 3);
    EXPECT_EQ(ParsedDiagram(parsed, 3), ".X.\nO..\n...\n");
}

// The ┤ column is x = 19 and the ┘ row is y = 19. So ●, two columns left of ┤ and two rows above
// ┘, lands at (17, 17). The trailing full-width space is the padding the renderer adds.
TEST(TextBoardParse, CornerCutFromTheLowerRightFindsItsPlaceByTheEdges) {
    const ParsedTextBoard parsed = ParseTextBoard(Lines({
                                                      "┼┼●┼┤　",
                                                      "┼○┼┼┤　",
                                                      "┴┴┴┴┘　",
                                                  }),
                                                  19);
    const std::vector<TextBoardStone> expected = {{{17, 17}, Colour::Black},
                                                  {{16, 18}, Colour::White}};
    EXPECT_EQ(parsed.stones, expected);
}

// "‖" is CP932's "∥", not the edge "｜"; "−" (U+2212) is CP932's "－".
TEST(TextBoardParse, OnlyCharactersOfTheSameCp932ByteCountAsTheSameSymbol) {
    // With ｜ as the right edge and two －, then ・, as the bottom row, the fragment is anchored at
    // the lower right. The expected results show that − counts as － but ‖ does not count as ｜, so
    // with ‖ the stones land elsewhere.
    const auto parse = [](const std::string& edge, const std::string& bottom) {
        return ParseTextBoard(Lines({"＋＋●＋" + edge, "＋○＋＋" + edge, bottom + bottom + "・"}),
                              19)
            .stones;
    };
    const std::vector<TextBoardStone> byTheEdges = parse("｜", "－－");
    EXPECT_EQ(parse("｜", "−−"), byTheEdges);
    EXPECT_NE(parse("‖", "－－"), byTheEdges);
}

TEST(TextBoardParse, CornerCutFromTheUpperLeftFindsItsPlaceByTheEdges) {
    // ┌ fixes the top-left corner, so ● in the third column of the second row is (3, 2).
    const ParsedTextBoard parsed = ParseTextBoard(Lines({"┌┬┬┬", "├┼●┼", "├○┼┼", "├┼┼┼"}), 19);
    const std::vector<TextBoardStone> expected = {{{3, 2}, Colour::Black}, {{2, 3}, Colour::White}};
    EXPECT_EQ(parsed.stones, expected);
}

TEST(TextBoardParse, SectionFromTheMiddleIsPlacedByItsRowLabelAndCoordinateRow) {
    // The row labels give y and the coordinate row gives x. The first column is D = 4, so ●, in
    // the third column, is x = 6 on row 4.
    const ParsedTextBoard parsed = ParseTextBoard(Lines({
                                                      "　ＤＥＦＧ",
                                                      "04┼┼●┼",
                                                      "05┼○┼┼",
                                                  }),
                                                  19);
    const std::vector<TextBoardStone> expected = {{{6, 4}, Colour::Black}, {{5, 5}, Colour::White}};
    EXPECT_EQ(parsed.stones, expected);
}

TEST(TextBoardParse, SectionWithoutLabelsIsCentred) {
    // With neither edges nor labels, the four-column, three-row fragment is centred on the 19
    // board. The expected stones put its first column and first row at 8, so ● in column 3 of row
    // 1 is (10, 8).
    const ParsedTextBoard parsed = ParseTextBoard(Lines({"┼┼●┼", "┼○┼┼", "┼┼┼┼"}), 19);
    const std::vector<TextBoardStone> expected = {{{10, 8}, Colour::Black},
                                                  {{9, 9}, Colour::White}};
    EXPECT_EQ(parsed.stones, expected);
}

TEST(TextBoardParse, DecoratedHeaderLineStartsTheBoardAndTheEdgesStillPlaceIt) {
    GameState game = GameFromDiagram({"X....", ".O...", "..X..", ".....", "....O"});
    std::vector<std::string> lines =
        RenderTextBoard(game, TextBoardStyle::Neat, {}, RenderMode::RenderOnly).lines;
    // The inserted line is made of ・, a symbol the plain style uses for corners, so the reader
    // takes it as the start of the board; the edges below must still put the stones where they
    // belong.
    lines.insert(lines.begin(), "・・・ 詰碁 ・・・");
    const ParsedTextBoard parsed = ParseTextBoard(Lines(lines), 5);
    EXPECT_EQ(ParsedDiagram(parsed, 5), Diagram(game));
}

TEST(TextBoardParse, LargerBoardOnASmallerOneDropsWhatFallsOutside) {
    GameState big =
        GameFromDiagram({"X......O.", ".........", ".........", ".........", "....X....",
                         ".........", ".........", ".........", "O.......X"});
    const std::string text =
        Lines(RenderTextBoard(big, TextBoardStyle::Neat, {}, RenderMode::RenderOnly).lines);
    // A 9 × 9 board read as 5 × 5 is anchored at the top left. The stones at (1, 1) and (5, 5)
    // stay, and the three at (8, 1), (1, 9) and (9, 9) fall outside and are counted in dropped.
    const ParsedTextBoard parsed = ParseTextBoard(text, 5);
    EXPECT_EQ(ParsedDiagram(parsed, 5), "X....\n.....\n.....\n.....\n....X\n");
    EXPECT_EQ(parsed.dropped, 3);
}

TEST(TextBoardParse, StrayTextNeverWritesOutsideTheBoard) {
    // Each text puts stones beside labels, edges or blank lines that would place them off a 3 × 3
    // board. Every stone returned must still lie within 1 to 3 on both axes.
    for (const char* text : {"●", "○\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n●",
                             "99●", "-9●●●●", "┤┤┤●", "\n\n｜\n－\n●", "Ｚ\n●"}) {
        const ParsedTextBoard parsed = ParseTextBoard(text, 3);
        for (const TextBoardStone& stone : parsed.stones) {
            EXPECT_TRUE(stone.point.x >= 1 && stone.point.x <= 3 && stone.point.y >= 1 &&
                        stone.point.y <= 3)
                << text;
        }
    }
}

class ApplyText : public ::testing::Test {
  protected:
    // The fixture game has a move, komi and a player name, so tests can see what applying a text
    // board resets.
    void SetUp() override {
        game.boardSize = 5;
        game.komiText = "6.5";
        game.blackName = "kuro";
        game.moves[1] = {3, 3};
        game.lastMove = 1;
        game.currentMove = 1;
        game.board[3][3] = kFirstMover;
    }
    GameState game;
};

// Applying replaces the game with a setup position: board and setupBoard become equal, moves and
// move counters are cleared, komi becomes "0" and the name is emptied. The board size is kept.
TEST_F(ApplyText, PlacesSetupStonesOnAFreshGame) {
    const ParsedTextBoard parsed = ParseTextBoard("┌┬●┬┐\n├○┼┼┤\n└┴┴┴┘\n", 5);
    EXPECT_EQ(ApplyTextBoard(game, parsed), std::nullopt);
    EXPECT_EQ(Diagram(game), "..X..\n.O...\n.....\n.....\n.....\n");
    EXPECT_EQ(game.setupBoard, game.board);
    EXPECT_EQ(game.currentMove, 0);
    EXPECT_EQ(game.lastMove, 0);
    EXPECT_EQ(game.moves[1], kNoMove);
    EXPECT_EQ(game.komiText, "0");
    EXPECT_EQ(game.blackName, "");
    EXPECT_EQ(game.boardSize, 5);
}

// After a handicap game black is the second mover, so ● must become kSecondMover. The handicap and
// the mover flag are kept.
TEST_F(ApplyText, BlackSymbolsStayBlackAfterAHandicapGame) {
    game.handicap = 3;
    game.blackMovesFirst = false;
    ASSERT_EQ(ApplyTextBoard(game, ParseTextBoard("┌┬●┬┐\n├○┼┼┤\n└┴┴┴┘\n", 5)), std::nullopt);
    EXPECT_EQ(game.board[3][1], kSecondMover);  // black is the second mover here
    EXPECT_EQ(game.board[2][2], kFirstMover);
    EXPECT_EQ(game.handicap, 3);
    EXPECT_FALSE(game.blackMovesFirst);
}

TEST_F(ApplyText, TextWithoutABoardChangesNothing) {
    const GameState before = game;
    // The third text is the half-width style, which is not read as a board. Each text must return
    // the not-found message and leave the board, the current move and the komi untouched.
    for (const char* text : {"", "hello\nworld", " 1+ - + \n 2| * | \n"}) {
        const std::optional<std::string> message = ApplyTextBoard(game, ParseTextBoard(text, 5));
        ASSERT_TRUE(message.has_value());
        EXPECT_NE(message->find("テキスト碁盤が見つかりません。"), std::string::npos);
        EXPECT_EQ(Diagram(game), Diagram(before));
        EXPECT_EQ(game.currentMove, 1);
        EXPECT_EQ(game.komiText, "6.5");
    }
}

}  // namespace
}  // namespace kestrow
