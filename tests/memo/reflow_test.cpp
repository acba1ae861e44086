/*
 * Example tests for re-flow, with widths counted in CP932 bytes: half-width characters count 1,
 * full-width characters 2. ReflowText breaks after the character that passes the width.
 * ReflowBesideBoard fills each text-board row only up to the width and carries the rest to the
 * next row, or after the board to the next line. The file also checks the table of characters that
 * may not begin a line and how a board is recognised by its row labels.
 */
#include "memo/reflow.h"

#include <gtest/gtest.h>

#include "engine/session.h"
#include "text/cp932.h"
#include "textboard/text_board.h"

namespace kestrow {
namespace {

std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// With width 74: 37 あ make 74 bytes and do not pass it, so the break comes after the 38th (76
// bytes). After one 'a', 1 + 37 * 2 = 75 already passes. Short lines are never joined.
TEST(Reflow, BreaksAfterTheCharacterThatPassesTheWidth) {
    const struct {
        const char* name;
        MemoLines lines;
        int width;
        MemoLines after;
    } cases[] = {
        {"80 half-width characters break after the 75th",
         {Repeat("a", 80)},
         74,
         {Repeat("a", 75), Repeat("a", 5)}},
        {"full-width text breaks at 76 bytes",
         {Repeat("あ", 40)},
         74,
         {Repeat("あ", 38), Repeat("あ", 2)}},
        {"full-width text after one half-width breaks at 75",
         {"a" + Repeat("あ", 40)},
         74,
         {"a" + Repeat("あ", 37), Repeat("あ", 3)}},
        {"a long line breaks again and again",
         {Repeat("b", 25)},
         9,
         {Repeat("b", 10), Repeat("b", 10), Repeat("b", 5)}},
        {"a line just past the width gains no empty line",
         {Repeat("c", 75), "d"},
         74,
         {Repeat("c", 75), "d"}},
        {"short lines are not joined, empty lines stay", {"ab", "", "cd"}, 1, {"ab", "", "cd"}},
        {"half-width katakana count one", {Repeat("ｱ", 6)}, 4, {Repeat("ｱ", 5), "ｱ"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReflowText(c.lines, c.width), c.after) << c.name;
    }
}

// Punctuation, small kana and the long-vowel mark may not begin a line, in both their full-width
// and half-width forms.
TEST(Kinsoku, TheTableHoldsTheCharactersThatMayNotBeginALine) {
    for (const char* c : {"、", "。", "？", "！", "､", "｡", "?", "!", ",", "ぁ", "っ", "ー", "ｧ",
                          "ｰ", "ァ", "ッ"}) {
        EXPECT_TRUE(IsKinsoku(c)) << c;
    }
    for (const char* c : {"あ", "a", ".", "ア", "」", "…"}) {
        EXPECT_FALSE(IsKinsoku(c)) << c;
    }
}

// Two heading lines, then one row per label, each followed by a board part and a comment.
MemoLines RowsLabelled(const std::vector<std::string>& labels) {
    MemoLines lines = {"caption", "coordinates"};
    for (const std::string& label : labels) {
        lines.push_back(label + "┼┼┼　comment");
    }
    return lines;
}

// Detection gives the number of labelled rows and the label of the last row, for labels counting
// up or down.
TEST(TextBoardRows, FoundByTheLabelsOfItsRows) {
    const struct {
        const char* name;
        MemoLines lines;
        TextBoardRows rows;
    } cases[] = {
        {"zero-padded", RowsLabelled({"01", "02", "03", "04", "05"}), {5, "05"}},
        {"space-padded", RowsLabelled({" 1", " 2", " 3"}), {3, " 3"}},
        {"zero-padded upside down", RowsLabelled({"04", "03", "02", "01"}), {4, "01"}},
        {"letters", RowsLabelled({"A ", "B ", "C "}), {3, "C "}},
        {"letters upside down", RowsLabelled({"C ", "B ", "A "}), {3, "A "}},
        {"no board", {"これは", "ただの文章"}, {0, ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DetectTextBoardRows(c.lines), c.rows) << c.name;
    }
}

TEST(TextBoardRows, AFullWidthCharacterNeverPassesForALabel) {
    // "ア" is 83 41 in CP932: its second byte is the letter A.
    EXPECT_EQ(DetectTextBoardRows({"ア", " x"}).rows, 0);
}

// A 19 x 19 board in the neat style with a few stones, as the text board command writes it.
MemoLines NeatBoard() {
    GameState game;
    game.boardSize = 19;
    EXPECT_TRUE(MakeMove(game, {4, 4}, 0, MoveSource::LocalUser).played());
    EXPECT_TRUE(MakeMove(game, {16, 17}, 1, MoveSource::LocalUser).played());
    EXPECT_TRUE(MakeMove(game, {17, 4}, 2, MoveSource::LocalUser).played());
    return RenderTextBoard(game, TextBoardStyle::Neat, {}, RenderMode::RenderOnly).lines;
}

constexpr size_t kCaptionLines = 2;
// Two bytes for each of the 19 points plus 4 bytes, as the test below checks against a rendered
// row.
constexpr int kBoardPart = 2 * 19 + 4;

// 74 - 42 leaves 32 bytes, room for 16 あ per row. The 60 あ spread over rows 2 to 4 (16 each), with
// the last 12 on row 5, so no line is added.
TEST(ReflowBesideBoard, AnOverlongCommentContinuesBesideTheNextRows) {
    MemoLines lines = NeatBoard();
    ASSERT_EQ(lines.size(), kCaptionLines + 19);
    ASSERT_EQ(Cp932Width(lines[kCaptionLines]), kBoardPart);
    const std::string comment = Repeat("あ", 60);  // 120 bytes, 16 fit beside each row
    lines[kCaptionLines + 2] += comment;
    const MemoLines after = ReflowBesideBoard(lines, 74);
    ASSERT_EQ(after.size(), lines.size());
    const MemoLines board = NeatBoard();
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].substr(0, board[i].size()), board[i]) << i;
    }
    for (size_t row = 2; row <= 4; ++row) {
        EXPECT_EQ(after[kCaptionLines + row], board[kCaptionLines + row] + Repeat("あ", 16)) << row;
    }
    EXPECT_EQ(after[kCaptionLines + 5], board[kCaptionLines + 5] + Repeat("あ", 12));
}

// Row 17 keeps 16 い and row 18, the last, takes 16 う. The remaining 16 え are prepended to the next
// line, so the count stays the same.
TEST(ReflowBesideBoard, BelowTheLastRowTheRestStartsTheNextLine) {
    MemoLines lines = NeatBoard();
    const MemoLines board = lines;
    lines[kCaptionLines + 17] += Repeat("い", 16) + Repeat("う", 16) + Repeat("え", 16);
    lines.push_back("footer");
    const MemoLines after = ReflowBesideBoard(lines, 74);
    ASSERT_EQ(after.size(), lines.size());
    EXPECT_EQ(after[kCaptionLines + 17], board[kCaptionLines + 17] + Repeat("い", 16));
    // The last row (label 19) takes the next part beside its board part ...
    EXPECT_EQ(after[kCaptionLines + 18], board[kCaptionLines + 18] + Repeat("う", 16));
    // ... and what is left starts the line below the board.
    EXPECT_EQ(after[kCaptionLines + 19], Repeat("え", 16) + "footer");
}

// With no line after the board, the 4 お that do not fit beside the last row become a new line.
TEST(ReflowBesideBoard, TheLastLinesRestBecomesANewLine) {
    MemoLines lines = NeatBoard();
    lines.back() += Repeat("お", 20);
    const MemoLines after = ReflowBesideBoard(lines, 74);
    ASSERT_EQ(after.size(), lines.size() + 1);
    EXPECT_EQ(after.back(), Repeat("お", 4));
}

// 37 あ reach exactly 74, but "。" may not begin a line, so it stays on the cut line at 76 bytes.
// The rest is joined in front of "次".
TEST(ReflowBesideBoard, AKinsokuCharacterStaysAtTheEndOfTheCutLine) {
    const MemoLines lines = {Repeat("あ", 37) + "。" + "いう", "次"};
    const MemoLines after = ReflowBesideBoard(lines, 74);
    EXPECT_EQ(after, (MemoLines{Repeat("あ", 37) + "。", "いう次"}));
    EXPECT_EQ(Cp932Width(after[0]), 76);
}

// Unlike ReflowText, this fills only up to the width: "aあ" is 3 bytes and another あ would make 5,
// so the cut comes before it.
TEST(ReflowBesideBoard, ACutNeverSplitsACharacter) {
    const MemoLines after = ReflowBesideBoard({"a" + Repeat("あ", 5)}, 4);
    EXPECT_EQ(after, (MemoLines{"aあ", "ああ", "ああ"}));
}

// An empty line is never filled, so the x's end in a short "xx" line of their own.
TEST(ReflowBesideBoard, AnEmptyLineStaysAParagraphBreak) {
    const MemoLines lines = {Repeat("x", 12), "", "next"};
    EXPECT_EQ(ReflowBesideBoard(lines, 5),
              (MemoLines{Repeat("x", 5), Repeat("x", 5), "xx", "", "next"}));
}

// Without a board, the cut-off "789" is joined in front of the following line.
TEST(ReflowBesideBoard, WithoutABoardTheRestStartsTheNextLine) {
    const MemoLines lines = {"0123456789", "abc"};
    EXPECT_EQ(ReflowBesideBoard(lines, 7), (MemoLines{"0123456", "789abc"}));
}

}  // namespace
}  // namespace kestrow
