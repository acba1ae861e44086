/*
 * Checks the move rules. It covers PlayMove's result for placed, record-only, refused and pass
 * moves, capture and its log, suicide, ko, board edges, border and off-board points, the move and
 * capture limits, the keima rule and liberty counting. Most tests build a small position from a
 * diagram (X black, O white, column by row from 1), play through the helper, and compare board,
 * counters and move list. A counter that implements every event and hand-off callback shows that
 * PlayMove calls none of them.
 */
#include "engine/session.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation.h"
#include "engine/orientation.h"
#include "test_support.h"

namespace kestrow {
namespace {

using test::Diagram;
using test::GameFromDiagram;

// Plays the next move of the game at (x, y) by the rules; true when it was placed.
bool play(GameState& game, int x, int y) {
    // Success is judged only by currentMove rising by one. A refused move and a move written only
    // to the record both count as not placed.
    const int before = game.currentMove;
    PlayMove(game, {x, y}, game.currentMove);
    return game.currentMove == before + 1;
}

// Black (move 1 is black) takes the two white stones at (2, 1).
const std::vector<std::string> kTwoWhiteStonesInAtari = {
    "..X..", "XOOX.", ".XX..", ".....", ".....",
};

// Counts every call the session could make; the rules must make none.
struct CallCounter : GameEvents, LinkHandOff {
    // Every callback adds to one total, so any single call made by PlayMove shows up as a nonzero
    // count.
    int calls = 0;
    void drawStone(int, int) override { ++calls; }
    void erasePoint(int, int) override { ++calls; }
    void redrawMoveMark(int) override { ++calls; }
    void repaintBoard() override { ++calls; }
    void playStoneSound() override { ++calls; }
    void restartClockTick() override { ++calls; }
    void moveLabelChanged(const std::string&) override { ++calls; }
    void prisonersChanged(int, int) override { ++calls; }
    void captureNotesChanged(const std::string&) override { ++calls; }
    void sendMoveToPartner(int) override { ++calls; }
    void handToExternalPlayer(int, const std::string&) override { ++calls; }
};

TEST(PlayMove, SaysWhatHappenedAndTouchesNothingElse) {
    CallCounter counter;
    GameState game = GameFromDiagram(kTwoWhiteStonesInAtari);
    game.events = &counter;
    game.linkHandOff = &counter;
    // Every flag that could bring a computer or linked partner into play is set, and PlayMove
    // still must neither answer nor hand off.
    game.mimicBlack = game.autoWhite = game.externalPlayer = game.linkedGame = true;
    game.localColour = Colour::Black;

    // The last argument is the move played after. When it equals currentMove the stone goes on the
    // board; otherwise, as with 7 below, the point is only written into the move list.
    const MoveResult capture = PlayMove(game, {2, 1}, 0);
    EXPECT_TRUE(capture.placed());
    EXPECT_EQ(capture.move, 1);
    EXPECT_EQ(capture.point, (Point{2, 1}));
    EXPECT_FALSE(capture.pass);
    // Captured points come back in order of increasing x.
    EXPECT_EQ(capture.captured, (std::vector<Point>{{2, 2}, {3, 2}}));
    EXPECT_EQ(game.currentMove, 1) << "no computer player answered";
    // PlayMove leaves the move label to the session, so the label still shows the starting text.
    EXPECT_EQ(game.moveLabel, "0手まで") << "the label is the session's";

    const MoveResult pass = PlayMove(game, PassViewPoint(game), 1);
    EXPECT_TRUE(pass.placed());
    EXPECT_TRUE(pass.pass);
    const MoveResult recorded = PlayMove(game, {5, 5}, 7);
    EXPECT_EQ(recorded.kind, MoveResult::Kind::Recorded);
    // (2, 1) already holds black's move 1, so this move is refused.
    const MoveResult refused = PlayMove(game, {2, 1}, 2);
    EXPECT_EQ(refused.kind, MoveResult::Kind::Refused);
    EXPECT_EQ(counter.calls, 0);
}

TEST(PlayMove, CapturesAndLogsInColumnMajorOrder) {
    GameState game = GameFromDiagram(kTwoWhiteStonesInAtari);
    ASSERT_TRUE(play(game, 2, 1));
    EXPECT_EQ(Diagram(game), ".XX..\nX..X.\n.XX..\n.....\n.....\n");
    EXPECT_EQ(game.prisonersBlack, 2);
    EXPECT_EQ(game.prisonersWhite, 0);
    EXPECT_EQ(game.captureLog[1], (CaptureEntry{1, 2, 2, 0}));
    // Each captured stone gets its own entry, in the same column-major order.
    EXPECT_EQ(game.captureLog[2], (CaptureEntry{1, 3, 2, 0}));
    // Two stones were taken, so the capture sets no ko.
    EXPECT_EQ(game.koMove, -1);
}

TEST(PlayMove, SuicideIsRefusedAndChangesNothing) {
    GameState game = GameFromDiagram({
        ".O...",
        "O....",
        ".....",
        ".....",
        ".....",
    });
    const GameState before = game;
    // Black at (1, 1) would have no liberty and capture nothing, so the board, the numbers, both
    // counters and moves[1] all stay unchanged.
    EXPECT_FALSE(play(game, 1, 1));
    EXPECT_EQ(game.board, before.board);
    EXPECT_EQ(game.numberBoard, before.numberBoard);
    EXPECT_EQ(game.currentMove, 0);
    EXPECT_EQ(game.lastMove, 0);
    EXPECT_EQ(game.moves[1], kNoMove);
}

TEST(PlayMove, SuicideThatCapturesIsLegal) {
    GameState game = GameFromDiagram({
        ".OX..",
        "OX...",
        "X....",
        ".....",
        ".....",
    });
    // The stone at (1, 1) has no liberty of its own, but it takes both single white stones, which
    // gives it liberties, so the move stands.
    ASSERT_TRUE(play(game, 1, 1));
    EXPECT_EQ(Diagram(game), "X.X..\n.X...\nX....\n.....\n.....\n");
    EXPECT_EQ(game.prisonersBlack, 2);
}

TEST(PlayMove, KoRefusesOnlyTheImmediateRetake) {
    // After black captures at (3,2), white may not retake at (2,2) at once.
    GameState game = GameFromDiagram({
        ".XO..",
        "XO.O.",
        ".XO..",
        ".....",
        ".....",
    });
    // Starting at move 30 makes black's capture move 31, and koMove records that move number.
    game.currentMove = game.lastMove = 30;  // black plays move 31
    ASSERT_TRUE(play(game, 3, 2));
    EXPECT_EQ(game.koMove, 31);
    EXPECT_EQ(game.board[2][2], kEmpty);
    EXPECT_FALSE(play(game, 2, 2));  // move 32 retaking: refused
    ASSERT_TRUE(play(game, 5, 5));   // 32 elsewhere
    ASSERT_TRUE(play(game, 5, 4));   // 33
    EXPECT_TRUE(play(game, 2, 2));   // 34 retakes
    EXPECT_EQ(game.board[3][2], kEmpty);
    // The retake at 34 is itself a single-stone capture, so koMove moves on to 34.
    EXPECT_EQ(game.koMove, 34);
}

TEST(PlayMove, CapturingTwoOrWithRoomToBreatheIsNoKo) {
    GameState game = GameFromDiagram({
        ".XO..",
        "XO.O.",
        "XO.O.",
        ".XO..",
        ".....",
    });
    ASSERT_TRUE(play(game, 3, 2));
    EXPECT_EQ(game.koMove, -1);  // the capturing stone still has the liberty (3,3)
}

TEST(PlayMove, EdgesOfTheLargestBoardCapture) {
    GameState game;
    game.boardSize = 25;
    // The white stone at x 25 has black on three sides and the border on the fourth. The capture
    // proves border points are not counted as liberties.
    game.board[25][10] = kSecondMover;  // white at the right edge
    game.board[25][9] = kFirstMover;
    game.board[25][11] = kFirstMover;
    ASSERT_TRUE(play(game, 24, 10));
    EXPECT_EQ(game.board[25][10], kEmpty);
    game.board[10][25] = kSecondMover;
    game.board[9][25] = kFirstMover;
    game.board[11][25] = kFirstMover;
    // Setting the move counter back to 2 makes the next play move 3, black again, for the second
    // edge capture.
    game.currentMove = game.lastMove = 2;
    ASSERT_TRUE(play(game, 10, 24));
    EXPECT_EQ(game.board[10][25], kEmpty);
    EXPECT_EQ(game.prisonersBlack, 2);
}

TEST(PlayMove, OccupiedAndOffBoardPointsAreRefused) {
    GameState game;
    game.boardSize = 9;
    ASSERT_TRUE(play(game, 5, 5));
    EXPECT_FALSE(play(game, 5, 5));
    // Only the pass point may lie on the border.
    for (const Point p : {Point{0, 5}, Point{10, 5}, Point{5, 10}, Point{2, 0}, Point{-1, 1},
                          Point{0, 0}, Point{27, 3}}) {
        EXPECT_FALSE(play(game, p.x, p.y)) << p.x << "," << p.y;
    }
    EXPECT_EQ(test::Diagram(game).find('O'), std::string::npos);
    // Border columns 0 and 10 of the 9 board must stay empty after every refused attempt.
    for (int x = 0; x < kGridSize; ++x) {
        EXPECT_EQ(game.board[x][0], 0);
        EXPECT_EQ(game.board[x][10], 0);
    }
}

// A pass next to an opponent stone on the edge is never refused and leaves no stone, whatever
// the orientation.
TEST(PlayMove, PassIsNeverRefusedInAnyOrientation) {
    // Each code puts the pass point on a different border square, so all eight are tried.
    for (int code = 0; code < 8; ++code) {
        GameState game;
        game.boardSize = 9;
        game.orientation = code;
        const Point passView = RecordToView(game, kPassPoint);
        // Stones of both colours all around the border next to the pass point.
        for (int i = 1; i <= 9; ++i) {
            game.board[i][1] = game.board[1][i] = game.board[i][9] = game.board[9][i] =
                kSecondMover;
        }
        const Grid before = game.board;
        // The pass is not checked for captures or suicide at its border square, so the board, that
        // square included, stays as it was.
        PlayPass(game);
        ASSERT_EQ(game.currentMove, 1) << code;
        EXPECT_EQ(game.moves[1], kPassPoint);
        EXPECT_EQ(game.board, before) << code;
        EXPECT_EQ(game.board[passView.x][passView.y], 0);
        EXPECT_EQ(game.moveLabel, "黒1手：A0まで");
        game.keimaRule = true;
        // From move 6 the keima rule applies, and a pass must still be accepted.
        game.currentMove = game.lastMove = 5;
        PlayPass(game);
        EXPECT_EQ(game.currentMove, 6) << "keima rule refused a pass, code " << code;
    }
}

TEST(PlayMove, RecordOnlyPathWritesTheListWithoutTouchingTheBoard) {
    GameState game;
    game.boardSize = 9;
    ASSERT_TRUE(play(game, 3, 3));
    const Grid before = game.board;
    // 5 is not currentMove (1), so (4, 4) goes only into moves[6]. lastMove follows it, while the
    // board and currentMove stay.
    PlayMove(game, {4, 4}, 5);
    EXPECT_EQ(game.board, before);
    EXPECT_EQ(game.moves[6], (Point{4, 4}));
    EXPECT_EQ(game.lastMove, 6);
    EXPECT_EQ(game.currentMove, 1);
}

TEST(PlayMove, RefusesTheMoveAfterTheLast) {
    GameState game;
    game.boardSize = 9;
    // Move kMaxMoves is the last one the list holds. Once it is placed, any further stone, pass or
    // record-only write is refused.
    game.currentMove = game.lastMove = kMaxMoves - 1;
    EXPECT_TRUE(play(game, 1, 1));
    EXPECT_EQ(game.currentMove, kMaxMoves);
    EXPECT_FALSE(play(game, 2, 2));
    PlayPass(game);
    EXPECT_EQ(game.currentMove, kMaxMoves);
    PlayMove(game, {3, 3}, kMaxMoves + 5);
    EXPECT_EQ(game.lastMove, kMaxMoves);
}

TEST(PlayMove, RefusesACaptureThatWouldOverflowTheLog) {
    GameState game = GameFromDiagram({
        ".O...",
        "OO...",
        ".....",
        ".....",
        ".....",
    });
    // With kMaxCaptures - 2 entries logged there is room for two more. Taking the three white
    // stones needs three, so the whole move is refused and no stone is removed.
    game.prisonersBlack = kMaxCaptures - 2;  // room for two more entries
    for (int i = 1; i <= kMaxCaptures - 2; ++i) {
        game.captureLog[i] = {1, 5, 5, 1};
    }
    game.board[3][1] = game.board[3][2] = game.board[1][3] = game.board[2][3] = BlackCode(game);
    const Grid before = game.board;
    EXPECT_FALSE(play(game, 1, 1));  // would capture three
    EXPECT_EQ(game.board, before);
    EXPECT_EQ(game.capturesLogged(), kMaxCaptures - 2);
}

TEST(PlayMove, KeimaRuleAsksForAKnightsMoveFromOwnStones) {
    GameState game;
    game.boardSize = 9;
    game.keimaRule = true;
    ASSERT_TRUE(play(game, 5, 5));  // moves 1 and 2 are free
    ASSERT_TRUE(play(game, 1, 1));
    // After the free moves, black must play a keima away from one of black's own stones. (6, 7) is
    // one from (5, 5), but (5, 6) is not.
    EXPECT_FALSE(play(game, 5, 6));  // not a knight's move from black's stone
    EXPECT_TRUE(play(game, 6, 7));
    // KeimaOk can be asked directly: (3, 2) is a keima from white's (1, 1), while (9, 9) is a
    // keima from no white stone.
    EXPECT_TRUE(KeimaOk(game, 3, 2, kSecondMover));
    EXPECT_FALSE(KeimaOk(game, 9, 9, kSecondMover));
}

TEST(PlayMove, CountsDistinctLiberties) {
    GameState game = GameFromDiagram({
        "XX...",
        "X.X..",
        "XXX..",
        ".....",
        ".....",
    });
    // (2, 2) touches four stones of the group and (3, 1) touches two, yet each counts once. The
    // distinct liberties (2, 2), (3, 1), (4, 2), (4, 3) and (1, 4) to (3, 4) make 7.
    EXPECT_EQ(CountLiberties(game, BlackCode(game), 1, 1), 7);
}

}  // namespace
}  // namespace kestrow
