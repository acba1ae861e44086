/*
 * Drives the game through user input: typed coordinates, modifier keys, cursor keys that wrap,
 * Enter and shift arrows, mouse clicks, counting, free placement, nigiri, resignation, pass and
 * komi text. The fixture wires RecordingEvents into the game so tests can read back record
 * changes, link texts, messages and questions. It also holds the KeyEntry that keeps a half-typed
 * coordinate between HandleKey calls and the CountingState that clicks use. A last test feeds
 * random input and checks that dead counts, the cursor and the board border stay in range.
 */
#include "engine/play_input.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/navigation.h"
#include "engine/orientation.h"
#include "engine/session.h"
#include "recording_events.h"
#include "test_support.h"

namespace kestrow {
namespace {

using test::RecordingEvents;

class PlayInputTest : public ::testing::Test {
  protected:
    // Points the game at the recording events so each test can read back what its input reported.
    PlayInputTest() { game.events = &events; }

    // Modifiers default to none. entry keeps the column and first digit between calls, so a
    // coordinate is built one key at a time.
    KeyOutcome type(int key, KeyModifiers modifiers = {}) {
        return HandleKey(game, entry, key, modifiers);
    }
    void typeText(std::string_view text) {
        for (const char c : text) {
            type(c);
        }
    }

    RecordingEvents events;
    GameState game;
    KeyEntry entry;
    CountingState counting;
};

TEST_F(PlayInputTest, TypedCoordinatesPlayTheRecordPoint) {
    typeText("D0");
    // The move is played on the key that completes the coordinate, here '4' after "D0", and that
    // key returns FocusMoveLabel. The stored point is the record point (4, 4).
    EXPECT_EQ(type('4'), KeyOutcome::FocusMoveLabel);
    EXPECT_EQ(game.currentMove, 1);
    EXPECT_EQ(game.moves[1], (Point{4, 4}));
    EXPECT_EQ(game.cursorX, 4);
    EXPECT_EQ(events.recordChanges, 1);

    // The record point is turned into the view like any move.
    game.orientation = 2;
    typeText("Q16");
    EXPECT_EQ(game.moves[2], (Point{16, 16}));
    const Point view = RecordToView(game, {16, 16});
    EXPECT_EQ(game.board[view.x][view.y], WhiteCode(game));
    EXPECT_EQ((Point{game.cursorX, game.cursorY}), view);
}

TEST_F(PlayInputTest, TypedCoordinatesOutsideTheBoardAreDropped) {
    type('Z');  // column 25 on a 19 board
    EXPECT_EQ(entry.column, 0);
    // Row 25 is beyond 19, so entry is cleared and nothing is played.
    typeText("Q25");
    EXPECT_EQ(game.currentMove, 0);
    EXPECT_EQ(entry.column, 0);
    EXPECT_EQ(entry.firstDigit, 0);
    typeText("QX");  // a letter where a digit belongs clears the column too
    EXPECT_EQ(entry.column, 0);
    typeText("Q1X");  // a second key that is no digit: row N + 2, nothing played
    EXPECT_EQ(game.currentMove, 0);
    EXPECT_EQ(entry.column, 0);
    type(0x01000030);  // a key code far outside the letters
    EXPECT_EQ(entry.column, 0);

    game.boardSize = 5;
    // On a 5 board no row starts with 6, so that digit clears entry at once, while E05 reaches (5,
    // 5).
    typeText("E6");  // a first digit above N
    EXPECT_EQ(entry.column, 0);
    typeText("E05");
    EXPECT_EQ(game.moves[1], (Point{5, 5}));
}

TEST_F(PlayInputTest, CtrlOrAltSwallowsTheNextKey) {
    // After Control or Alt, the next key is swallowed and modifierPending cleared, so only the
    // second C starts a column.
    type(keys::kControl);
    type('C');
    EXPECT_EQ(entry.column, 0);
    EXPECT_FALSE(entry.modifierPending);
    type('C');
    EXPECT_EQ(entry.column, 'C');
    type(keys::kAlt);
    type('0');
    EXPECT_EQ(entry.firstDigit, 0);
    type(keys::kShift);  // Shift alone types nothing
    typeText("03");
    EXPECT_EQ(game.moves[1], (Point{3, 3}));
    // Escape returns FocusMoveLabel, and with a column half-typed it also clears that column.
    EXPECT_EQ(type(keys::kEscape), KeyOutcome::FocusMoveLabel);
    type('D');
    EXPECT_EQ(type(keys::kEscape), KeyOutcome::FocusMoveLabel);
    EXPECT_EQ(entry.column, 0);
}

TEST_F(PlayInputTest, CursorWrapsOnEveryEdge) {
    struct Case {
        Point from;
        int key;
        Point to;
    };
    const Case cases[] = {
        {{19, 5}, keys::kRight, {1, 5}},    {{1, 5}, keys::kLeft, {19, 5}},
        {{5, 1}, keys::kUp, {5, 19}},       {{5, 19}, keys::kDown, {5, 1}},
        {{1, 1}, keys::kLeft, {19, 1}},     {{19, 19}, keys::kDown, {19, 1}},
        {{10, 10}, keys::kRight, {11, 10}}, {{0, 0}, keys::kRight, {1, 19}},
    };
    for (const Case& c : cases) {
        game.cursorX = c.from.x;
        game.cursorY = c.from.y;
        EXPECT_EQ(type(c.key), KeyOutcome::Handled);
        EXPECT_EQ((Point{game.cursorX, game.cursorY}), c.to) << c.from.x << "," << c.from.y;
    }
    MoveCursorTo(game, {0, 30});  // a click beside the board lands on it
    EXPECT_EQ((Point{game.cursorX, game.cursorY}), (Point{19, 11}));
    // Arrow keys with the second modifier flag set are left unhandled here.
    EXPECT_EQ(type(keys::kRight, {false, true, false}), KeyOutcome::NotHandled);
}

TEST_F(PlayInputTest, EnterAndShiftArrows) {
    game.cursorX = 4;
    game.cursorY = 4;
    // Enter plays at the cursor, so three Enters with Right between them play (4, 4), (5, 4) and
    // (6, 4).
    EXPECT_EQ(type(keys::kEnter), KeyOutcome::FocusMoveLabel);
    type(keys::kRight);
    type(keys::kEnter);
    type(keys::kRight);
    type(keys::kEnter);
    ASSERT_EQ(game.currentMove, 3);
    // Shift with arrows navigates: Left goes one back, Down to move 0, Up to the last move, and
    // Right one forward, stopping at the end. None of this counts as a record change.
    type(keys::kLeft, {true, false, false});
    EXPECT_EQ(game.currentMove, 2);
    type(keys::kDown, {true, false, false});
    EXPECT_EQ(game.currentMove, 0);
    type(keys::kUp, {true, false, false});
    EXPECT_EQ(game.currentMove, 3);
    type(keys::kRight, {true, false, false});
    EXPECT_EQ(game.currentMove, 3);
    EXPECT_EQ(events.recordChanges, 3);
}

TEST_F(PlayInputTest, BoardClicksPlayTakeBackAndMarkOnlyRealMoves) {
    // A left click plays at the point and moves the cursor there. The refused second click adds no
    // record change.
    BoardClick(game, counting, {4, 4}, MouseButton::Left);
    BoardClick(game, counting, {4, 4}, MouseButton::Left);  // occupied: refused
    EXPECT_EQ(game.currentMove, 1);
    EXPECT_EQ(events.recordChanges, 1);
    EXPECT_EQ((Point{game.cursorX, game.cursorY}), (Point{4, 4}));
    // A button other than left or right does nothing. A right click takes back the current move
    // but keeps it in the record (lastMove 1).
    BoardClick(game, counting, {5, 5}, MouseButton::Other);
    EXPECT_EQ(game.currentMove, 1);
    BoardClick(game, counting, {5, 5}, MouseButton::Right);
    EXPECT_EQ(game.currentMove, 0);
    EXPECT_EQ(game.lastMove, 1);
    BoardClick(game, counting, {5, 5}, MouseButton::Right);  // nothing to take back
    EXPECT_EQ(game.currentMove, 0);
    BoardClick(game, counting, {40, 90}, MouseButton::Left);  // beyond the board
    EXPECT_EQ(game.currentMove, 0);
}

TEST_F(PlayInputTest, ClicksGoToTheOverlayWhileCounting) {
    MakeMove(game, {4, 4}, 0, MoveSource::LocalUser);
    // While counting, left clicks mark a stone dead and right clicks unmark it, counted per colour
    // in deadCount. Moves, passes, placement mode, nigiri and resign are all refused, and nothing
    // is sent on the link.
    StartCounting(game, counting);
    BoardClick(game, counting, {4, 4}, MouseButton::Left);
    EXPECT_EQ(game.deadCount[BlackCode(game)], 1);
    EXPECT_EQ(game.currentMove, 1);
    BoardClick(game, counting, {4, 4}, MouseButton::Right);
    EXPECT_EQ(game.deadCount[BlackCode(game)], 0);
    BoardClick(game, counting, {30, 30}, MouseButton::Left);
    game.cursorX = 5;
    game.cursorY = 5;
    type(keys::kEnter);
    typeText("E05");
    EXPECT_EQ(game.currentMove, 1) << "no moves while counting";
    EXPECT_FALSE(PassCommand(game));
    EXPECT_EQ(CyclePlacementMode(game), 0);
    EXPECT_FALSE(Nigiri(game, [] { return 5; }).has_value());
    EXPECT_FALSE(Resign(game).has_value());
    EXPECT_TRUE(events.linkTexts.empty());
}

// Free placement writes the starting position, which going back to the first move keeps.
TEST_F(PlayInputTest, FreePlacementIsKeptByGoingToTheFirstMove) {
    // Placement mode cycles 0, 1, 2; mode 1 places black and mode 2 white, and both write
    // setupBoard as well as the board.
    EXPECT_EQ(CyclePlacementMode(game), 1);
    EXPECT_EQ(CyclePlacementMode(game), 2);
    BoardClick(game, counting, {3, 3}, MouseButton::Left);
    EXPECT_EQ(game.board[3][3], kSecondMover) << "mode 2 is white, code 1 when black is first";
    EXPECT_EQ(game.setupBoard[3][3], kSecondMover);
    BoardClick(game, counting, {3, 3}, MouseButton::Right);
    EXPECT_EQ(game.board[3][3], kSecondMover) << "other buttons do nothing";
    EXPECT_EQ(game.currentMove, 0);
    game.placementMode = 1;
    game.cursorX = game.cursorY = 7;
    type(keys::kEnter);
    EXPECT_EQ(game.board[7][7], BlackCode(game));
    game.placementMode = 0;
    PlayLocalMove(game, {10, 10});
    PlayLocalMove(game, {11, 10});
    // GoToFirst rebuilds from setupBoard, so placed stones stay while played moves such as (10,
    // 10) go.
    GoToFirst(game);
    EXPECT_EQ(game.board[3][3], WhiteCode(game));
    EXPECT_EQ(game.board[7][7], BlackCode(game));
    EXPECT_EQ(game.board[10][10], kEmpty);

    // Code 3 clears the point on both boards. An off-board point and code 0 are refused.
    EXPECT_TRUE(PlaceStone(game, {3, 3}, 3));
    EXPECT_EQ(game.board[3][3], kEmpty);
    EXPECT_EQ(game.setupBoard[3][3], kEmpty);
    EXPECT_FALSE(PlaceStone(game, {26, 3}, 1));
    EXPECT_FALSE(PlaceStone(game, {3, 3}, 0));

    game.blackMovesFirst = false;
    // Placement codes follow colour rather than mover order, so with white first, code 1 still
    // gives black's stone. From mode 1 or 3 the cycle goes on to 0 and 1.
    PlaceStone(game, {5, 5}, 1);
    EXPECT_EQ(game.board[5][5], BlackCode(game));
    EXPECT_EQ(CyclePlacementMode(game), 1);
    game.placementMode = 3;
    EXPECT_EQ(CyclePlacementMode(game), 0);
}

TEST_F(PlayInputTest, NigiriAndResignLeaveTheGameAsItWas) {
    // The two draws appear side by side in the parentheses after the stone count.
    EXPECT_EQ(NigiriText(512, 7), "5子にぎりました。(5127)");
    EXPECT_EQ(NigiriText(0, 0), "0子にぎりました。(00)");
    PlayLocalMove(game, {4, 4});
    PlayLocalMove(game, {16, 16});
    StepBack(game, 1);
    const GameState before = game;
    std::vector<int32_t> draws{1410065406, 42};
    size_t next = 0;
    // The draw function is passed in, so the result is fixed. The text goes to the link under
    // "Data" and also appears as a message.
    const std::optional<std::string> nigiri = Nigiri(game, [&] { return draws[next++]; });
    EXPECT_EQ(nigiri, "1子にぎりました。(141006540642)");
    EXPECT_EQ(events.linkTexts.back(), (std::pair<std::string, std::string>{"Data", *nigiri}));
    EXPECT_EQ(events.messages.back(), *nigiri);

    game.yourName = "相手";
    // Resign asks first, and only a yes sends a link text. A no returns nothing and sends nothing.
    EXPECT_EQ(Resign(game), "相手さん、次の手は白2:投了です。");
    EXPECT_EQ(events.questions.back(), "投了ボタンを押しましたね。\rほんとに投了しますか？");
    EXPECT_EQ(events.linkTexts.size(), 2U);
    events.answer = false;
    EXPECT_FALSE(Resign(game).has_value());
    EXPECT_EQ(events.linkTexts.size(), 2U);

    // Neither nigiri nor resignation changes the position or the record.
    EXPECT_EQ(game.currentMove, before.currentMove);
    EXPECT_EQ(game.lastMove, before.lastMove);
    EXPECT_EQ(game.board, before.board);

    // The seeded draw must stay within 0..kNigiriMax.
    const RandomDraw seeded = SeededRandomDraw();
    for (int i = 0; i < 100; ++i) {
        const int32_t r = seeded();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, kNigiriMax);
    }
}

TEST_F(PlayInputTest, PassNumbersAndKomi) {
    EXPECT_TRUE(PassCommand(game));
    EXPECT_EQ(game.moves[1], kPassPoint);
    EXPECT_EQ(events.recordChanges, 1);
    // The toggle returns the new setting: on, then off.
    EXPECT_TRUE(ToggleShowNumbers(game));
    EXPECT_FALSE(ToggleShowNumbers(game));
    SetKomiText(game, "5.5");
    EXPECT_EQ(game.komiText, "5.5");
    // Komi text is capped at 255 characters, and longer input is cut.
    SetKomiText(game, std::string(200, 'x') + std::string(100, 'y'));
    EXPECT_EQ(game.komiText.size(), 255U);
}

// Any mix of clicks, keys and commands keeps the board and the counting consistent.
TEST(PlayInputRobustness, RandomInputKeepsTheGameSound) {
    std::mt19937 random(20261212);
    for (int round = 0; round < 20; ++round) {
        GameState game;
        // Board sizes 3 to 25, each with any of the eight orientation codes.
        game.boardSize = 3 + static_cast<int>(random() % 23);
        game.orientation = static_cast<int>(random() % 8);
        CountingState counting;
        KeyEntry entry;
        for (int step = 0; step < 1500; ++step) {
            const int what = static_cast<int>(random() % 10);
            // Coordinates from -2 to 27 reach the border and beyond on every size.
            const Point p{static_cast<int>(random() % 30) - 2, static_cast<int>(random() % 30) - 2};
            switch (what) {
                case 0:
                case 1:
                    BoardClick(game, counting, p, MouseButton::Left);
                    break;
                case 2:
                    BoardClick(game, counting, p, MouseButton::Right);
                    break;
                case 3: {
                    // Keys 0 to 139, with the first modifier flag set one time in four.
                    const int key = static_cast<int>(random() % 140);
                    HandleKey(game, entry, key, {random() % 4 == 0, false, false});
                    break;
                }
                case 4:
                    ToggleCounting(game, counting);
                    break;
                case 5:
                    if (random() % 8 == 0) {
                        CyclePlacementMode(game);
                    }
                    break;
                case 6:
                    PassCommand(game);
                    break;
                case 7:
                    // Values 0 to 5 are cast straight to a command.
                    ApplyOrientationCommand(game, static_cast<OrientationCommand>(random() % 6));
                    break;
                case 8:
                    ClickResultBox(game, counting);
                    break;
                default:
                    StepBack(game, static_cast<int>(random() % 3));
                    break;
            }
            // After each step, dead counts stay non-negative, cursorX stays in 0..boardSize, and
            // row and column 0 and the far border hold no stone.
            ASSERT_GE(game.deadCount[1], 0);
            ASSERT_GE(game.deadCount[2], 0);
            ASSERT_GE(game.cursorX, 0);
            ASSERT_LE(game.cursorX, game.boardSize);
            for (int i = 0; i < kGridSize; ++i) {
                ASSERT_EQ(game.board[i][0], 0);
                ASSERT_EQ(game.board[0][i], 0);
                // The far border line at boardSize + 1 is checked only when it lies inside the
                // grid.
                if (game.boardSize + 1 < kGridSize) {
                    ASSERT_EQ(game.board[i][game.boardSize + 1], 0);
                    ASSERT_EQ(game.board[game.boardSize + 1][i], 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace kestrow
