// Re-flow on seeded random Japanese text: it never splits a character and changes nothing but
// where lines break (beside a board: nothing but where the text beside it stands).
#include <gtest/gtest.h>

#include <random>

#include "engine/session.h"
#include "memo/reflow.h"
#include "text/cp932.h"
#include "textboard/text_board.h"

namespace kestrow {
namespace {

// Characters of every width and kind, kinsoku ones included; no ASCII digits or capitals, which
// could read as row labels.
const std::vector<std::string> kAlphabet = {
    "a",  "z",  " ",  ".",  "-",  "あ", "ん", "漢", "字", "碁", "ｱ", "ｯ", "ｰ",  "。",
    "、", "ー", "ぁ", "ッ", "？", "!",  ",",  "Ａ", "１", "　", "●", "┼", "～", "𠮷"};

// Seeded, so a failing seed reported in a message gives the same text again. line() picks between
// 0 and maxCharacters characters uniformly from kAlphabet.
class RandomText {
  public:
    explicit RandomText(unsigned seed) : m_random(seed) {}
    int number(int low, int high) { return std::uniform_int_distribution<>(low, high)(m_random); }
    std::string line(int maxCharacters) {
        std::string text;
        const int count = number(0, maxCharacters);
        for (int i = 0; i < count; ++i) {
            text +=
                kAlphabet[static_cast<size_t>(number(0, static_cast<int>(kAlphabet.size()) - 1))];
        }
        return text;
    }

  private:
    std::mt19937 m_random;
};

// Joins the lines with no separator, so a comparison ignores where the breaks fall.
std::string Concatenated(const MemoLines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

// Over 300 seeds, with a mix of short and long lines and widths from 1 to 90. Output pieces are
// taken in order until they rebuild each input line, so no two input lines are ever joined. An
// empty line consumes one empty piece.
TEST(ReflowProperty, OnlyBreaksLinesAndNeverInsideACharacter) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RandomText random(seed);
        MemoLines lines;
        for (int i = random.number(1, 12); i > 0; --i) {
            lines.push_back(random.line(random.number(0, 1) ? 8 : 200));
        }
        const int width = random.number(1, 90);
        const MemoLines after = ReflowText(lines, width);
        size_t next = 0;
        for (const std::string& line : lines) {
            std::string joined;
            do {
                ASSERT_LT(next, after.size()) << "seed " << seed;
                const std::string& piece = after[next++];
                ASSERT_TRUE(IsValidUtf8(piece)) << "seed " << seed;
                joined += piece;
                if (joined != line) {
                    // A piece that is not a line's last ends with the character passing the width.
                    const int pieceWidth = Cp932Width(piece);
                    // The widest character is 2 bytes, so a cut piece lies between width+1 and
                    // width+2.
                    EXPECT_GT(pieceWidth, width) << "seed " << seed;
                    EXPECT_LE(pieceWidth, width + 2) << "seed " << seed;
                }
                ASSERT_EQ(line.compare(0, joined.size(), joined), 0) << "seed " << seed;
            } while (joined != line);
        }
        // Every output piece has been matched to an input line, so nothing extra was produced.
        EXPECT_EQ(next, after.size()) << "seed " << seed;
    }
}

// Without board rows, text may flow into the next line, so only the whole concatenation is kept.
// Each line stays within width+2.
TEST(ReflowProperty, WithoutABoardTheTextOnlyMovesAcrossLineBreaks) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RandomText random(seed);
        MemoLines lines;
        for (int i = random.number(1, 12); i > 0; --i) {
            lines.push_back(random.line(random.number(0, 1) ? 3 : 120));
        }
        const int width = random.number(2, 90);
        const MemoLines after = ReflowBesideBoard(lines, width);
        EXPECT_EQ(Concatenated(after), Concatenated(lines)) << "seed " << seed;
        for (const std::string& line : after) {
            ASSERT_TRUE(IsValidUtf8(line)) << "seed " << seed;
            EXPECT_LE(Cp932Width(line), width + 2) << "seed " << seed;
        }
    }
}

// The comments are appended to every board row after the two caption lines, and up to three free
// lines follow. The width starts at 2 * 19 + 6, so each row has room beside its board part.
TEST(ReflowProperty, BesideABoardTheBoardStaysAndTheCommentsKeepTheirOrder) {
    GameState game;
    game.boardSize = 19;
    ASSERT_TRUE(MakeMove(game, {4, 16}, 0, MoveSource::LocalUser).played());
    ASSERT_TRUE(MakeMove(game, {16, 4}, 1, MoveSource::LocalUser).played());
    const MemoLines board =
        RenderTextBoard(game, TextBoardStyle::Neat, {}, RenderMode::RenderOnly).lines;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        RandomText random(seed);
        MemoLines lines = board;
        std::string comments;
        for (size_t row = 2; row < lines.size(); ++row) {
            const std::string comment = random.line(random.number(0, 1) ? 4 : 60);
            lines[row] += comment;
            comments += comment;
        }
        for (int i = random.number(0, 3); i > 0; --i) {
            lines.push_back(random.line(50));
            comments += lines.back();
        }
        const int width = random.number(2 * 19 + 6, 120);
        const MemoLines after = ReflowBesideBoard(lines, width);
        ASSERT_GE(after.size(), board.size()) << "seed " << seed;
        std::string afterComments;
        for (size_t i = 0; i < after.size(); ++i) {
            ASSERT_TRUE(IsValidUtf8(after[i])) << "seed " << seed;
            EXPECT_LE(Cp932Width(after[i]), width + 2) << "seed " << seed;
            // The two caption lines must come out unchanged, each board row must still start with
            // its board text, and reading the comment parts in order must give back the original
            // comments.
            if (i < 2) {
                EXPECT_EQ(after[i], board[i]) << "seed " << seed;
            } else if (i < board.size()) {
                ASSERT_EQ(after[i].compare(0, board[i].size(), board[i]), 0)
                    << "seed " << seed << " line " << i;
                afterComments += after[i].substr(board[i].size());
            } else {
                afterComments += after[i];
            }
        }
        EXPECT_EQ(afterComments, comments) << "seed " << seed;
    }
}

}  // namespace
}  // namespace kestrow
