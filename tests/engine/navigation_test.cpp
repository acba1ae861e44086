/*
 * Exercises moving through a recorded game: stepping back and forward, going to the first or last
 * move, automatic replay, taking back, cutting the record after the current move, and listing
 * captured numbered stones. Each test builds a GameState directly or from a text diagram, plays
 * with MakeMove, then checks currentMove, lastMove, the grids, the ko state, the capture log and
 * the move label. currentMove is the position shown and lastMove is the end of the record.
 * Navigation moves the first between 0 and the second, and the second stays put unless the record
 * is cut.
 */
#include "engine/navigation.h"

#include <gtest/gtest.h>

#include "engine/handicap.h"
#include "engine/session.h"
#include "test_support.h"

namespace kestrow {
namespace {

// Plays each point as the next move at currentMove, as a local user would. A refused point leaves
// currentMove where it was, and the remaining points are still tried.
void playAll(GameState& game, std::initializer_list<Point> points) {
    for (const Point p : points) {
        MakeMove(game, p, game.currentMove, MoveSource::LocalUser);
    }
}

TEST(Navigation, MoveLabelNamesTheRecordPoint) {
    GameState game;
    game.moves[12] = {16, 16};
    game.currentMove = game.lastMove = 12;
    game.blackMovesFirst = false;
    // The label reads the record point, so turning the view with orientation 5 leaves its text
    // unchanged. At move 0 the label names no point.
    EXPECT_EQ(MoveLabelText(game), "黒12手：Q16まで");
    game.orientation = 5;
    EXPECT_EQ(MoveLabelText(game), "黒12手：Q16まで");
    game.currentMove = 0;
    EXPECT_EQ(MoveLabelText(game), "0手まで");
}

TEST(Navigation, StepsStopAtBothEnds) {
    GameState game;
    game.boardSize = 9;
    playAll(game, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    // Step counts clamp at the ends. Ten back from move 4 stops at 0 with lastMove kept, and 2 +
    // 10 forward stops at 4 with move 4's second-mover stone back.
    StepBack(game, 10);
    EXPECT_EQ(game.currentMove, 0);
    EXPECT_EQ(game.lastMove, 4);
    StepForward(game, 2);
    StepForward(game, 10);
    EXPECT_EQ(game.currentMove, 4);
    EXPECT_EQ(game.board[4][4], kSecondMover);
}

TEST(Navigation, TakeBackRestoresCapturedStonesAndPrisoners) {
    GameState g = test::GameFromDiagram({
        "OOO..",
        "XXX..",
        ".....",
        ".....",
        ".....",
    });
    MakeMove(g, {4, 1}, 0, MoveSource::LocalUser);  // black 1 captures the three white stones
    ASSERT_EQ(g.prisonersBlack, 3);
    // Each captured stone takes one log entry. TakeBack must clear all three entries and reset the
    // prisoner count.
    EXPECT_EQ(g.capturesLogged(), 3);
    TakeBack(g);
    EXPECT_EQ(test::Diagram(g), "OOO..\nXXX..\n.....\n.....\n.....\n");
    EXPECT_EQ(g.prisonersBlack, 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(g.captureLog[i], CaptureEntry{});
    }
    EXPECT_EQ(g.moveLabel, "0手まで");
}

TEST(Navigation, KoSurvivesTakingBackALaterMoveOnly) {
    GameState game = test::GameFromDiagram({
        ".XO..",
        "XO.O.",
        ".XO..",
        ".....",
        ".....",
    });
    playAll(game, {{3, 2}});  // black 1 takes the ko
    ASSERT_EQ(game.koMove, 1);
    playAll(game, {{5, 5}});  // white 2 elsewhere
    // Taking back only move 2 keeps the ko made by move 1, so the immediate retake at (2, 2) is
    // still refused. Taking back move 1 itself resets koMove to -1.
    TakeBack(game);           // back to right after the ko capture
    EXPECT_EQ(game.koMove, 1);
    MakeMove(game, {2, 2}, game.currentMove, MoveSource::LocalUser);
    EXPECT_EQ(game.currentMove, 1) << "the retake must still be refused";
    TakeBack(game);
    EXPECT_EQ(game.koMove, -1);
}

TEST(Navigation, GoToFirstShowsTheHandicapStones) {
    GameState game;
    game.boardSize = 19;
    game.handicap = 2;
    game.blackMovesFirst = false;
    placeHandicap(game, 2);
    playAll(game, {{16, 16}, {4, 4}, {3, 3}});
    // GoToFirst rebuilds the board from setupBoard, so the handicap stones stay while the played
    // stones and their numbers go.
    GoToFirst(game);
    EXPECT_EQ(game.board, game.setupBoard);
    EXPECT_EQ(game.board[4][16], kSecondMover);
    EXPECT_EQ(game.moveLabel, "0手まで");
    EXPECT_EQ(game.numberBoard, Grid{});
}

TEST(Navigation, EveryWayToTheEndPassesOverARefusedMoveAlone) {
    GameState game;
    game.boardSize = 9;
    game.moves[1] = {3, 3};
    game.moves[2] = {3, 3};  // occupied: refused and passed over alone
    game.moves[3] = {4, 4};
    game.moves[4] = {5, 5};
    game.lastMove = 4;
    // GoToLast returns the numbers of the moves it could not play. Move 2 is skipped on its own,
    // and moves 3 and 4 still land as first and second mover.
    EXPECT_EQ(GoToLast(game), std::vector<int>{2});
    EXPECT_EQ(game.currentMove, 4);
    EXPECT_EQ(game.board[4][4], kFirstMover);
    EXPECT_EQ(game.board[5][5], kSecondMover);

    // Stepping forward one move at a time and the automatic replay end on the same position.
    GameState stepped = game;
    GoToFirst(stepped);
    StepForward(stepped, 4);
    EXPECT_EQ(stepped.board, game.board);
    GameState replayed = game;
    GoToFirst(replayed);
    // Six replay steps leave room to spare for four moves; replay must stop at lastMove and not
    // run past it.
    for (int i = 0; i < 6; ++i) {
        ReplayStep(replayed);
    }
    EXPECT_EQ(replayed.currentMove, 4);
    EXPECT_EQ(replayed.board, game.board);

    // With the refused move last in the record, GoToLast still ends exactly on lastMove.
    game = GameState{};
    game.boardSize = 9;
    game.moves[1] = {3, 3};
    game.moves[2] = {3, 3};
    game.lastMove = 2;
    GoToLast(game);
    EXPECT_EQ(game.currentMove, 2);
    EXPECT_LE(game.currentMove, game.lastMove);
}

TEST(Navigation, StepForwardFollowsTheAnswerTableInAnAutoGame) {
    GameState game;
    game.boardSize = 9;
    game.answerTable[1] = {5, 5};
    game.moves[1] = {1, 1};
    game.lastMove = 1;
    game.autoWhite = true;
    // With autoWhite on, stepping forward plays move 1 from answerTable instead of the recorded
    // moves[1].
    StepForward(game, 1);
    EXPECT_EQ(game.board[5][5], kFirstMover);
    EXPECT_EQ(game.board[1][1], kEmpty);
}

TEST(Navigation, ReplayStepOfAPassAdvancesWithoutAStone) {
    GameState game;
    game.boardSize = 9;
    game.moves[1] = kPassPoint;
    game.moves[2] = {2, 2};
    game.lastMove = 2;
    // A pass is one step that places no stone, and the label names the pass point. Move 2's stone
    // is down after the second step, and currentMove reads 2 after the third.
    ReplayStep(game);
    EXPECT_EQ(game.currentMove, 1);
    EXPECT_EQ(game.moveLabel, "黒1手：A0まで");
    ReplayStep(game);
    EXPECT_EQ(game.board[2][2], kSecondMover);
    ReplayStep(game);
    EXPECT_EQ(game.currentMove, 2);
}

// Answers every yes/no question with one fixed value and records each question, so a test can
// check its text and how often it was asked.
class AnsweringEvents : public GameEvents {
  public:
    explicit AnsweringEvents(bool answer) : m_answer(answer) {}
    bool askYesNo(const std::string& question) override {
        questions.push_back(question);
        return m_answer;
    }
    std::vector<std::string> questions;

  private:
    bool m_answer;
};

TEST(Navigation, TruncateAsksAndCutsOnlyOnYes) {
    for (const bool yes : {true, false}) {
        AnsweringEvents events(yes);
        GameState game(events);
        game.boardSize = 9;
        playAll(game, {{1, 1}, {2, 2}, {3, 3}});
        PlayPass(game);
        // Four moves are recorded, the last a pass, and three steps back leave currentMove at 1,
        // so a cut would drop moves 2 to 4.
        StepBack(game, 3);
        // The question is asked once either way. Only a yes cuts lastMove back to 1 and clears the
        // dropped slots to kNoMove.
        EXPECT_EQ(TruncateAfterCurrent(game), yes);
        ASSERT_EQ(events.questions.size(), 1u);
        EXPECT_EQ(events.questions[0], "この手以降の手を切り捨てます。\r\nよろしいですか？");
        EXPECT_EQ(game.lastMove, yes ? 1 : 4);
        EXPECT_EQ(game.moves[4], yes ? kNoMove : kPassPoint);
        EXPECT_EQ(game.moves[2], yes ? kNoMove : (Point{2, 2}));
    }
    AnsweringEvents events(false);
    GameState game(events);
    game.boardSize = 9;
    playAll(game, {{1, 1}});
    // At the end of the record there is nothing to cut, so the call returns true without asking.
    EXPECT_TRUE(TruncateAfterCurrent(game));
    EXPECT_TRUE(events.questions.empty());
}

TEST(Navigation, CaptureNotesListCapturedNumberedStonesPlayedOver) {
    GameState game;
    game.boardSize = 19;
    // Each entry's second and third fields give the point, and the fourth gives the captured
    // stone's number. A note is made only when numberBoard at that point now holds a different
    // number.
    game.captureLog[1] = {110, 10, 3, 105};
    game.captureLog[2] = {111, 4, 4, 7};
    game.captureLog[3] = {112, 5, 5, 9};
    game.prisonersBlack = 3;
    game.numberBoard[10][3] = 120;  // played over
    game.numberBoard[4][4] = 130;
    game.numberBoard[5][5] = 9;  // still the captured stone's number: no note
    RefreshCaptureNotes(game);
    ASSERT_EQ(game.captureNotes.size(), 2u);
    // Notes are sorted by captured number rather than log order (105 was logged first). Each
    // number is padded to three characters and the point is written as column letter plus
    // two-digit row, so column 10 reads K.
    EXPECT_EQ(game.captureNotes[0], "  7(D04),");
    EXPECT_EQ(game.captureNotes[1], "105(K03),");
    EXPECT_EQ(CaptureNotesText(game), "  7(D04),105(K03),");
}

TEST(Navigation, CaptureNotesComeThreeToALine) {
    GameState game;
    game.boardSize = 19;
    for (int i = 1; i <= 4; ++i) {
        game.captureLog[i] = {50, i, 1, 10 + i};
        game.numberBoard[i][1] = 40;
    }
    // Entry 5 repeats entry 1's point and number, so it adds no fifth note. The four notes wrap
    // after three per line.
    game.captureLog[5] = {51, 1, 1, 11};  // the same note again is listed once
    game.prisonersWhite = 5;
    RefreshCaptureNotes(game);
    EXPECT_EQ(CaptureNotesText(game), " 11(A01), 12(B01), 13(C01),\n 14(D01),");
}

}  // namespace
}  // namespace kestrow
