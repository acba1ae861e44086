/*
 * Checks how received poke lines become calls on a LinkHost, and how received moves enter a game.
 * The table test gives each case's lines to DispatchReceivedPoke with a fresh RecordingLinkHost.
 * It then compares the recorded action lines in order, so both the calls and their sequence
 * matter. The move tests call PlayReceivedMove on a GameState directly to check the board bounds,
 * the move limit and the turned view.
 */
#include "link/received_commands.h"

#include <gtest/gtest.h>

#include "engine/orientation.h"
#include "engine/placement.h"
#include "recording_link_host.h"

namespace kestrow {
namespace {

// One table row: the lines of one poke and the action lines the host must record, left empty when
// the poke must be dropped without any call.
struct DispatchCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> actions;
};

TEST(ReceivedCommandsTest, EachCommandOfTheTable) {
    // Fewer than two lines do nothing, and lines beyond what a command needs are ignored. A
    // partner move number is kept only from 1 to 4000, and an engine move only after 0 to 3999. A
    // missing field reads as empty and fails as not an integer. Engine points skip the letter I,
    // so Q04 is 16,4 and J10 is 9,10. A first line naming no command, like Hello, gives an error
    // on its second and third characters. A first line containing Connect paints the alert red
    // before the rest is handled.
    const std::vector<DispatchCase> cases = {
        {"Open", {"Open", ""}, {"open"}},
        {"WhoAll with two members",
         {"WhoAll", "GCA01234 山田", "XYZ99999 Bob Smith"},
         {"members [GCA01234|山田] [XYZ99999|Bob Smith]"}},
        {"WhoAll with a short line", {"WhoAll", "ABC"}, {"members [ABC|]"}},
        {"Edit10 1", {"Edit10", "1"}, {"alert red"}},
        {"Edit10 other", {"Edit10", "0"}, {"alert normal"}},
        {"RTIn 1", {"RTIn", "1"}, {"room in"}},
        {"RTIn 0", {"RTIn", "0"}, {"room out"}},
        {"RTIn -3", {"RTIn", "-3"}, {"room in"}},
        {"Who", {"Who", "GCA01234 山田"}, {"member [GCA01234|山田]"}},
        {"NifID", {"NifID", "GCA01234"}, {"my id GCA01234"}},
        {"OkameStart", {"OkameStart", "@$#190PD+"}, {"spectator start", "chunk @$#190PD+"}},
        {"a later chunk", {"Okame", "@$#DP"}, {"chunk @$#DP"}},
        {"the last chunk", {"XOkameY", "@$#DP-"}, {"chunk @$#DP-", "spectator load"}},
        {"投了", {"投了", ""}, {"resigned"}},
        {"Logkame", {"Logkame", "3"}, {"log handicap 3"}},
        {"Logkame out of range", {"Logkame", "12"}, {}},
        {"Data", {"Data", "16", "4", "1", "29:40"}, {"partner 16,4 #1 29:40"}},
        {"Data without clock", {"Data", "16", "4", "1"}, {"partner 16,4 #1 "}},
        {"Data move 0", {"Data", "16", "4", "0", "1:00"}, {}},
        {"Data move 4001", {"Data", "16", "4", "4001", "1:00"}, {}},
        {"Data not a number",
         {"Data", "1６", "4", "1", "1:00"},
         {"error '1６' は整数ではありません"}},
        {"Data cut short", {"Data", "16"}, {"error '' は整数ではありません"}},
        {"engine answer", {"Q04", "10"}, {"engine 16,4 after 10"}},
        {"engine answer on J", {"J10", "0"}, {"engine 9,10 after 0"}},
        {"engine answer at move 4000", {"Q04", "3999"}, {"engine 16,4 after 3999"}},
        {"engine answer past 4000", {"Q04", "4000"}, {}},
        {"engine answer negative", {"Q04", "-1"}, {}},
        {"unknown word", {"Hello", "1"}, {"error 'el' は整数ではありません"}},
        {"empty line 1", {"", "1"}, {"error '' は整数ではありません"}},
        {"Connect paints red first",
         {"Connect", "1"},
         {"alert red", "error 'on' は整数ではありません"}},
        {"Connect inside Okame", {"OkameConnect", "x"}, {"alert red", "chunk x"}},
        {"one line", {"Open"}, {}},
        {"no line", {}, {}},
        {"more lines than needed", {"Open", "", "x", "y"}, {"open"}},
    };
    for (const DispatchCase& c : cases) {
        // Labels any failure with the row's name; a new host per row keeps earlier rows' actions
        // out of the comparison.
        SCOPED_TRACE(c.name);
        test::RecordingLinkHost host;
        DispatchReceivedPoke(c.lines, host);
        EXPECT_EQ(host.actions, c.actions);
    }
}

// On a 9-line board, coordinates above 9, at zero or negative are refused and leave lastMove at 0.
// The move number passed is the count of moves before this one, so the pass sent with 1 lands in
// moves[2] and makes currentMove 2. A taken point is refused, and so is any move at kMaxMoves.
TEST(ReceivedCommandsTest, ReceivedMovesAreRefusedOffTheBoard) {
    GameState game;
    game.boardSize = 9;
    EXPECT_FALSE(PlayReceivedMove(game, {10, 4}, 0));
    EXPECT_FALSE(PlayReceivedMove(game, {4, 0}, 0));
    EXPECT_FALSE(PlayReceivedMove(game, {-5, 3}, 0));
    EXPECT_FALSE(PlayReceivedMove(game, {1000000, 1000000}, 0));
    EXPECT_EQ(game.lastMove, 0);

    EXPECT_TRUE(PlayReceivedMove(game, {4, 4}, 0));
    EXPECT_TRUE(PlayReceivedMove(game, kPassPoint, 1));
    EXPECT_EQ(game.currentMove, 2);
    EXPECT_EQ(game.moves[2], kPassPoint);
    EXPECT_FALSE(PlayReceivedMove(game, {4, 4}, 2));  // occupied
    EXPECT_FALSE(PlayReceivedMove(game, {5, 5}, kMaxMoves));
}

// With the board turned 180 degrees, moves[1] keeps the received point, while the stone lands in
// board at the turned view point: 4,16 for 16,4.
TEST(ReceivedCommandsTest, ReceivedMoveIsTurnedLikeTheBoard) {
    GameState game;
    ApplyOrientationCommand(game, OrientationCommand::Turn180);
    ASSERT_TRUE(PlayReceivedMove(game, {16, 4}, 0));
    EXPECT_EQ(game.moves[1], (Point{16, 4}));
    const Point view = RecordToView(game, {16, 4});
    EXPECT_EQ(game.board[view.x][view.y], kFirstMover);
    EXPECT_EQ(view, (Point{4, 16}));
}

}  // namespace
}  // namespace kestrow
