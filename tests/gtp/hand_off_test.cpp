// Reading hand-offs: every style, size and orientation gives back the record position; broken
// texts are refused with a reason.
#include "hand_off.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/orientation.h"
#include "gtp_test_util.h"

namespace kestrow {
namespace {

// Moves that make every turn and mirror of the position look different.
std::vector<Point> LopsidedMoves(int n) {
    // Five moves fill both colours; for n = 9 they are (2,1), (9,2), (3,8), (8,9), (2,3), so the
    // last move checked below is (2,3) and the move number is 5 whatever the size.
    return {{2, 1}, {n, 2}, {3, n - 1}, {n - 1, n}, {2, 3}};
}

TEST(HandOffTest, EveryStyleSizeAndOrientationReadsBackTheRecordPosition) {
    for (const int size : {5, 9, 13, 19, 25}) {
        GameState game = test::PlayedGame(size, LopsidedMoves(size));
        const StoneGrid record = test::RecordStones(game);
        // Codes 0 to 7 cover the eight turns and mirrors that TurnTo can apply before the hand-off
        // text is written.
        for (int code = 0; code < 8; ++code) {
            test::TurnTo(game, code);
            for (int style = 1; style <= 4; ++style) {
                for (const bool coordinates : {true, false}) {
                    SCOPED_TRACE("size " + std::to_string(size) + " code " + std::to_string(code) +
                                 " style " + std::to_string(style) +
                                 (coordinates ? " with" : " without") + " coordinate row");
                    const HandOffReading reading =
                        ReadHandOff(test::HandOffText(game, "", style, coordinates));
                    ASSERT_TRUE(reading.handOff) << reading.error;
                    const HandOff& handOff = *reading.handOff;
                    EXPECT_EQ(handOff.moveNumber, 5);
                    EXPECT_EQ(handOff.size, size);
                    EXPECT_FALSE(handOff.engineBlack);
                    const auto& codes = handOff.orientations;
                    // Without the coordinate row, the text leaves two orientations possible and
                    // both codes come back. With it, exactly one remains. Either way the code the
                    // game was turned to must be among them.
                    EXPECT_EQ(codes.size(), coordinates ? 1U : 2U);
                    ASSERT_NE(std::find(codes.begin(), codes.end(), code), codes.end());
                    // Mapping back with the true code must rebuild the record stones and the
                    // record last move, whatever view the text was written in.
                    const RecordPosition position = ToRecordPosition(handOff, code);
                    EXPECT_TRUE(position.stones == record);
                    EXPECT_EQ(position.lastMove, (Point{2, 3}));
                }
            }
        }
    }
}

TEST(HandOffTest, KoTextNamesAViewPoint) {
    GameState game = test::PlayedGame(9, {{5, 5}});
    test::TurnTo(game, 2);
    const HandOffReading reading = ReadHandOff(test::HandOffText(game, "D4", 2, true));
    ASSERT_TRUE(reading.handOff) << reading.error;
    // The hand-off keeps the ko point as read from the view, here D4 = (4,4). Only
    // ToRecordPosition maps it back with the orientation code, giving the same point as
    // ViewToRecord.
    EXPECT_EQ(reading.handOff->koPoint, (Point{4, 4}));
    EXPECT_EQ(ToRecordPosition(*reading.handOff, 2).koPoint, ViewToRecord({4, 4}, 2, 9));
}

TEST(HandOffTest, BrokenTextsAreRefusedWithAReason) {
    const GameState game = test::PlayedGame(9, {{3, 3}});
    const std::string good = test::HandOffText(game, "", 2, false);
    // Skips `index` CR LF separators and replaces the text up to the next one, so index 0 is the
    // first line. The cases below use 0 for the move number, 1 for the ko text, 2 for the size, 3
    // for the colour and 8 for a board row.
    const auto replaceLine = [&](int index, const std::string& text) {
        std::string changed = good;
        size_t start = 0;
        for (int k = 0; k < index; ++k) {
            start = changed.find("\r\n", start) + 2;
        }
        changed.replace(start, changed.find("\r\n", start) - start, text);
        return changed;
    };
    struct Case {
        std::string name;
        std::string text;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"empty", "", "足りません"},
        {"move number", replaceLine(0, "x1"), "手数"},
        {"move number too large", replaceLine(0, "4000"), "手数"},
        {"size", replaceLine(2, "26"), "大きさ"},
        {"size not matching the board", replaceLine(2, "13"), "13路"},
        {"colour", replaceLine(3, "赤"), "色"},
        {"ko text", replaceLine(1, "I5"), "コウ"},
        {"ko on a stone", replaceLine(1, "C3"), "石があります"},
        {"a row cut short", replaceLine(8, "05├┼┼"), "9路"},
    };
    // Each case checks only that the reading is refused and that the expected word appears
    // somewhere in the error text.
    for (const Case& c : cases) {
        const HandOffReading reading = ReadHandOff(c.text);
        EXPECT_FALSE(reading.handOff) << c.name;
        EXPECT_NE(reading.error.find(c.reason), std::string::npos)
            << c.name << ": " << reading.error;
    }
}

}  // namespace
}  // namespace kestrow
