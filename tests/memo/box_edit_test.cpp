/*
 * Tests column-box editing of memo text, plus the memo's line and caret helpers. BoxOfSelection
 * turns a start and an end into a Box, and BoxCopy, BoxCut and BoxPaste work on MemoLines with it.
 * Cut and paste return a LinesChange, which ApplyLinesChange puts into the text. Columns count a
 * full-width character as two and a half-width katakana as one. A box edge through a double-byte
 * character leaves it out on the left and takes it whole on the right.
 */
#include "memo/box_edit.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

// Columns of the fixture (1-based bytes): "あいうえ" has あ 1-2, い 3-4, う 5-6, え 7-8.
const MemoLines kText = {"abcdef", "あいうえ", "ab"};

// Variant 0 gives neither flag, 1 the right side only, 2 quoting only and 5 both.
TEST(BoxVariant, OddTakesTheRightSideAndRemainderTwoQuotes) {
    const struct {
        int variant;
        bool rightSideAll;
        bool quote;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {5, true, true}};
    for (const auto& c : cases) {
        const BoxVariant v = BoxVariantOf(c.variant);
        EXPECT_EQ(v.rightSideAll, c.rightSideAll) << c.variant;
        EXPECT_EQ(v.quote, c.quote) << c.variant;
    }
}

TEST(BoxCopy, ColumnsInBytesAndTheDoubleByteRuleAtBothEdges) {
    const struct {
        const char* name;
        TextPoint start;
        TextPoint end;
        bool rightSideAll;
        std::vector<std::string> copied;
    } cases[] = {
        {"left edge through あ leaves it out", {0, 1}, {1, 4}, false, {"bcd", "い"}},
        {"edges on character starts", {0, 2}, {1, 4}, false, {"cd", "い"}},
        {"right edge through い takes it whole", {0, 0}, {1, 3}, false, {"abc", "あい"}},
        {"end column left of the start copies empty lines", {0, 4}, {1, 2}, false, {"", ""}},
        {"a line shorter than the box gives what it has", {0, 3}, {2, 5}, false, {"de", "う", ""}},
        {"right side all runs to every line's end", {0, 3}, {2, 0}, true, {"def", "うえ", ""}},
        {"right side all from the middle", {1, 2}, {2, 1}, true, {"いうえ", ""}},
        {"one line", {1, 2}, {1, 6}, false, {"いう"}},
    };
    for (const auto& c : cases) {
        const Box box = BoxOfSelection(c.start, c.end, c.rightSideAll);
        EXPECT_EQ(BoxCopy(kText, box, false), c.copied) << c.name;
    }
}

TEST(BoxCopy, RightSideAllTakesALastLineLongerThanTheOthersWhole) {
    const MemoLines text = {"ab", "abcdefgh"};
    EXPECT_EQ(BoxCopy(text, BoxOfSelection({0, 0}, {1, 1}, true), false),
              (std::vector<std::string>{"ab", "abcdefgh"}));
}

TEST(BoxCopy, QuotingPutsAMarkBeforeEveryLineEvenAnEmptyOne) {
    const Box box = BoxOfSelection({0, 4}, {2, 6}, false);
    EXPECT_EQ(BoxCopy(kText, box, true), (std::vector<std::string>{">ef", ">う", ">"}));
}

// ｷ is column 1 and あ starts at column 2, so the box over columns 1 and 2 takes あ whole by the
// right-edge rule.
TEST(BoxCopy, HalfWidthKatakanaAreOneColumn) {
    const MemoLines text = {"ｱｲｳｴｵ", "ｶｷあｸｹ"};
    const Box box = BoxOfSelection({0, 1}, {1, 3}, false);
    EXPECT_EQ(BoxCopy(text, box, false), (std::vector<std::string>{"ｲｳ", "ｷあ"}));
}

// The change starts at the start line and replaces one line per box line, even when the box is
// empty, with what is left after the cut.
TEST(BoxCut, TakesTheBoxOutOfEachLine) {
    const struct {
        const char* name;
        TextPoint start;
        TextPoint end;
        bool rightSideAll;
        std::vector<std::string> left;
    } cases[] = {
        {"middle", {0, 1}, {1, 4}, false, {"aef", "あうえ"}},
        {"from column 1", {0, 0}, {1, 3}, false, {"def", "うえ"}},
        {"right side all", {0, 2}, {2, 1}, true, {"ab", "あ", "ab"}},
        {"end left of start removes nothing", {0, 4}, {1, 1}, false, {"abcdef", "あいうえ"}},
    };
    for (const auto& c : cases) {
        const Box box = BoxOfSelection(c.start, c.end, c.rightSideAll);
        const LinesChange change = BoxCut(kText, box);
        EXPECT_EQ(change.firstLine, c.start.line) << c.name;
        EXPECT_EQ(change.replacedCount, static_cast<int>(c.left.size())) << c.name;
        EXPECT_EQ(change.lines, c.left) << c.name;
    }
}

// A caret column through the second byte of い inserts after it. Lines shorter than the column are
// padded with spaces, clipboard lines past the text's end become new lines without padding, and
// quoting puts > before each pasted piece.
TEST(BoxPaste, InsertsAtTheCaretColumnLineByLine) {
    const struct {
        const char* name;
        TextPoint caret;
        std::vector<std::string> clipboard;
        bool quote;
        MemoLines after;
    } cases[] = {
        {"column inside the lines", {0, 2}, {"XY", "Z"}, false, {"abXYcdef", "あZいうえ", "ab"}},
        {"a column through い moves past it",
         {0, 3},
         {"X", "Y"},
         false,
         {"abcXdef", "あいYうえ", "ab"}},
        {"a short line is padded with spaces",
         {0, 3},
         {"X", "Y", "Z"},
         false,
         {"abcXdef", "あいYうえ", "ab Z"}},
        {"caret before the last byte keeps it after the paste",
         {0, 5},
         {"XY"},
         false,
         {"abcdeXYf", "あいうえ", "ab"}},
        {"column 1 goes in front", {1, 0}, {"X", "Y"}, false, {"abcdef", "Xあいうえ", "Yab"}},
        {"more lines than remain are added",
         {1, 8},
         {"X", "Y", "Z"},
         false,
         {"abcdef", "あいうえX", "ab      Y", "Z"}},
        {"quoted", {0, 6}, {"X", "Y"}, true, {"abcdef>X", "あいう>Yえ", "ab"}},
        {"nothing to paste", {0, 1}, {}, false, {"abcdef", "あいうえ", "ab"}},
    };
    for (const auto& c : cases) {
        const LinesChange change = BoxPaste(kText, c.caret, c.clipboard, c.quote);
        EXPECT_EQ(change.firstLine, c.caret.line) << c.name;
        EXPECT_EQ(ApplyLinesChange(kText, change), c.after) << c.name;
    }
}

// CR LF, a lone CR and LF each end a line, and a final line break leaves an empty last line.
// Joining uses LF, so LF text round-trips.
TEST(MemoLines, SplitAndJoinKeepTheEditorsLines) {
    EXPECT_EQ(SplitMemoText(""), MemoLines{""});
    EXPECT_EQ(SplitMemoText("a\r\nb\rc\n"), (MemoLines{"a", "b", "c", ""}));
    EXPECT_EQ(JoinMemoText(SplitMemoText("a\nb\n")), "a\nb\n");
}

TEST(MemoLines, CaretPlaceCountsLinesAndBytes) {
    const struct {
        const char* before;
        int line;
        int column;
    } cases[] = {{"", 1, 1}, {"ab", 1, 3}, {"x\n\nあいabc", 3, 8}, {"x\nｱｲ", 2, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(CaretPlaceOf(c.before), (CaretPlace{c.line, c.column})) << c.before;
    }
    EXPECT_EQ(CaretStatusText(3, 12), "3行12桁");
}

}  // namespace
}  // namespace kestrow
