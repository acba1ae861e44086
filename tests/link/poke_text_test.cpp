/*
 * Checks the text layer of the link. SendToLinkData wraps a word and value in CP932 lines followed
 * by a NUL, and LinkBytes converts UTF-8 to CP932. PokeLines and ReceivedPokeLines turn received
 * bytes back into UTF-8 lines. MoveMessageText and HandToEngineLines build the message for a move
 * and the lines handed to an engine. Outgoing bytes are pinned exactly; the incoming tests cover
 * line ends, NUL, undecodable bytes and the 255-byte cut.
 */
#include "link/poke_text.h"

#include <gtest/gtest.h>

#include "engine/session.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

TEST(PokeTextTest, SendToLinkPokesKestrowWordValueAndNul) {
    // Kestrow, the word and the value each end in CR LF, then one NUL: 9 + 4 + 3 + 1 = 17 bytes
    // here, and 18 for Open with an empty value.
    EXPECT_EQ(SendToLinkData("RT", "1"), std::string("Kestrow\r\nRT\r\n1\r\n\0", 17));
    EXPECT_EQ(SendToLinkData("Open", ""), std::string("Kestrow\r\nOpen\r\n\r\n\0", 18));
    // Shift-JIS on the wire: 黒 is 0x8D 0x95.
    EXPECT_EQ(SendToLinkData("Data", "黒"), std::string("Kestrow\r\nData\r\n\x8D\x95\r\n\0", 20));
}

TEST(PokeTextTest, CharacterOutsideCp932BecomesQuestionMark) {
    // Each character with no CP932 form becomes a single ?, however many UTF-8 bytes it took.
    EXPECT_EQ(LinkBytes("a😀b한c"), "a?b?c");
    EXPECT_EQ(LinkBytes("😀"), "?");
    EXPECT_EQ(LinkBytes(""), "");
}

struct SplitCase {
    const char* name;
    std::string data;
    std::vector<std::string> lines;
};

TEST(PokeTextTest, PokeSplitsAtLineEndsAndStopsAtNul) {
    // Lone LF and lone CR end lines too. A final line end adds no empty line, but an empty line
    // between two ends is kept. Bytes after a NUL are ignored, and bytes that are not valid CP932
    // are replaced rather than dropped.
    const std::vector<SplitCase> cases = {
        {"CR LF", "Data\r\n16\r\n4\r\n", {"Data", "16", "4"}},
        {"LF and CR", "a\nb\rc", {"a", "b", "c"}},
        {"empty lines kept", "Open\r\n\r\n", {"Open", ""}},
        {"NUL ends the text", std::string("RTIn\r\n1\r\n\0junk\r\n", 15), {"RTIn", "1"}},
        {"nothing", "", {}},
        {"only NUL", std::string(1, '\0'), {}},
        {"CP932 decoded", "\x93\x8A\x97\xB9\r\n0\r\n", {"投了", "0"}},
        {"not CP932", "\x81\r\n\xFF\r\n", {"\xEF\xBF\xBD", "\xEF\xBF\xBD"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PokeLines(c.data), c.lines);
    }
}

TEST(PokeTextTest, ReceivedLinesOneAndTwoAreCutTo255Bytes) {
    // The three lines are 400, 258 and 400 bytes before cutting.
    const std::string wide(200, 'x');
    const std::string kanji = std::string(254, 'a') + "碁碁";  // byte 255 is half of a 碁
    const std::vector<std::string> lines =
        ReceivedPokeLines(wide + wide + "\r\n" + LinkBytes(kanji) + "\r\n" + wide + wide);
    ASSERT_EQ(lines.size(), 3U);
    // The first line is cut at 255 bytes.
    EXPECT_EQ(lines[0], std::string(255, 'x'));
    // The 254 letters stay; the first 碁 would need bytes 255 and 256, so both 碁 are dropped.
    EXPECT_EQ(Cp932Width(lines[1]), 254);  // a full-width character is never split
    // Only the first two lines are cut; the third keeps all 400 bytes.
    EXPECT_EQ(lines[2].size(), 400U);
}

TEST(PokeTextTest, MoveMessageNamesColourNumberPointAndClock) {
    GameState game;
    game.yourName = "abc";
    game.moves[15] = {16, 16};
    // Odd move 15 is black and even move 16 white. The point prints as column letter, dash and
    // row, and a non-empty greeting goes right after the partner's name.
    EXPECT_EQ(MoveMessageText(game, 15, "", "30:00"), "abcさん、次の手は黒15:Q-16です。(30:00-)");
    game.moves[16] = {4, 4};
    EXPECT_EQ(MoveMessageText(game, 16, "よろしく", "29:10"),
              "abcさん、よろしく次の手は白16:D-4です。(29:10-)");
}

// The whole text board follows the four lines: its caption and coordinate row tell the engine how
// the board is turned, which the row labels alone cannot for a mirrored view.
TEST(PokeTextTest, HandToEngineIsFourLinesAndTheWholeTextBoard) {
    GameState game;
    game.boardSize = 9;
    game.externalColour = Colour::White;
    // One stone, so the board text is not empty.
    ASSERT_TRUE(MakeMove(game, {3, 3}, 0, MoveSource::Other).played());
    const TextBoardOptions options;
    const std::vector<std::string> board =
        RenderTextBoard(game, options, RenderMode::RenderOnly).lines;
    // The first two lines echo the arguments 1 and C3, followed by the board size and the external
    // player's colour.
    const std::vector<std::string> lines = HandToEngineLines(game, 1, "C3", options);
    ASSERT_EQ(lines.size(), board.size() + 4);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "C3");
    EXPECT_EQ(lines[2], "9");
    EXPECT_EQ(lines[3], "白");
    // The remaining lines match the render of the same game and options, line for line.
    EXPECT_TRUE(std::equal(board.begin(), board.end(), lines.begin() + 4));
}

}  // namespace
}  // namespace kestrow
