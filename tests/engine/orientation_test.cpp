/*
 * Checks the eight orientation codes that map record coordinates to the view. It covers
 * RecordToView for each code, ViewToRecord as its inverse on every board size including the
 * border, and where the pass point sits. It also checks how each rotate or mirror command changes
 * a code, that commands move the live, number and setup grids in step with RecordToView, and the
 * edge labels drawn beside the board.
 */
#include "engine/orientation.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/session.h"
#include "test_support.h"
#include "text/forms.h"

namespace kestrow {
namespace {

TEST(Orientation, RecordPointInEveryCode) {
    // View points of record (4, 16) on a 19 board for codes 0 to 7. Codes 8 and -1 lie outside
    // that range and give (0, 0).
    const Point expected[8] = {{4, 16}, {16, 16}, {4, 4},   {4, 16},
                               {16, 4}, {4, 4},   {16, 16}, {16, 4}};
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(RecordToView({4, 16}, code, 19), expected[code]) << code;
    }
    EXPECT_EQ(RecordToView({4, 16}, 8, 19), (Point{0, 0}));
    EXPECT_EQ(RecordToView({4, 16}, -1, 19), (Point{0, 0}));
}

TEST(Orientation, ViewToRecordUndoesRecordToViewOnEverySize) {
    for (int n = kMinBoardSize; n <= kMaxBoardSize; ++n) {
        for (int code = 0; code < 8; ++code) {
            // a and b run from 0 to n + 1, so border rows and columns must round-trip too, not
            // only playable points.
            for (int a = 0; a <= n + 1; ++a) {
                for (int b = 0; b <= n + 1; ++b) {
                    ASSERT_EQ(ViewToRecord(RecordToView({a, b}, code, n), code, n), (Point{a, b}))
                        << "size " << n << " code " << code;
                }
            }
        }
    }
}

TEST(Orientation, PassPointLiesOnTheBorder) {
    // kPassPoint maps to a border square of the view grid, a different one per code, which keeps a
    // pass off the playable squares.
    EXPECT_EQ(RecordToView(kPassPoint, 0, 19), (Point{1, 0}));
    EXPECT_EQ(RecordToView(kPassPoint, 2, 19), (Point{20, 1}));
    EXPECT_EQ(RecordToView(kPassPoint, 7, 19), (Point{0, 1}));
}

TEST(Orientation, CommandTable) {
    using C = OrientationCommand;
    EXPECT_EQ(OrientationAfter(0, C::Right90), 2);
    EXPECT_EQ(OrientationAfter(7, C::Right90), 1);
    EXPECT_EQ(OrientationAfter(1, C::Turn180), 5);
    EXPECT_EQ(OrientationAfter(0, C::Left90), 6);
    // Both mirror tables pair the codes off (0 with 1, 2 with 7, and so on), so mirroring twice in
    // one direction gives the code back. Restore sends every code to 0.
    const int mirrorLr[8] = {1, 0, 7, 6, 5, 4, 3, 2};
    const int mirrorTb[8] = {5, 4, 3, 2, 1, 0, 7, 6};
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(OrientationAfter(code, C::MirrorLeftRight), mirrorLr[code]);
        EXPECT_EQ(OrientationAfter(code, C::MirrorTopBottom), mirrorTb[code]);
        EXPECT_EQ(OrientationAfter(code, C::Restore), 0);
    }
}

// The board's stones as seen under every code always stand where RecordToView puts the record
// point, and restoring gives back every grid exactly.
TEST(Orientation, CommandsKeepTheViewConsistentAndRestoreUndoesThem) {
    using C = OrientationCommand;
    const C commands[] = {C::Right90, C::Turn180, C::Left90, C::MirrorLeftRight,
                          C::MirrorTopBottom};
    // A fixed seed makes the random moves and commands the same on every run.
    std::mt19937 random(7);
    for (int n : {3, 4, 9, 10, 19, 25}) {
        GameState game;
        game.boardSize = n;
        // n * n random points on a board of size n. Picks that land on occupied points are
        // refused, which leaves a mix of stones and move numbers to follow through the commands.
        for (int i = 0; i < n * n; ++i) {
            std::uniform_int_distribution<int> coord(1, n);
            MakeMove(game, {coord(random), coord(random)}, game.currentMove, MoveSource::Other);
        }
        // A setup stone is added by hand so the setup grid is checked under each command too.
        game.setupBoard[1][2] = kSecondMover;
        const GameState recorded = game;
        for (int round = 0; round < 40; ++round) {
            const C command = commands[random() % 5];
            ApplyOrientationCommand(game, command);
            for (int a = 1; a <= n; ++a) {
                for (int b = 1; b <= n; ++b) {
                    const Point v = RecordToView(game, {a, b});
                    // Each view square must hold what the recorded grid has at the record point
                    // that RecordToView maps onto it, for all three grids.
                    ASSERT_EQ(game.board[v.x][v.y], recorded.board[a][b]);
                    ASSERT_EQ(game.numberBoard[v.x][v.y], recorded.numberBoard[a][b]);
                    ASSERT_EQ(game.setupBoard[v.x][v.y], recorded.setupBoard[a][b]);
                }
            }
            // Every seventh round, Restore must give back code 0 and every grid exactly, and later
            // rounds start again from the restored view.
            if (round % 7 == 6) {
                ApplyOrientationCommand(game, C::Restore);
                ASSERT_EQ(game.orientation, 0);
                ASSERT_EQ(game.board, recorded.board);
                ASSERT_EQ(game.setupBoard, recorded.setupBoard);
                ASSERT_EQ(game.numberBoard, recorded.numberBoard);
            }
        }
        ApplyOrientationCommand(game, C::Restore);
        EXPECT_EQ(game.board, recorded.board);
        // Restore must also leave the move list and capture log as they were recorded.
        EXPECT_EQ(game.moves, recorded.moves);
        EXPECT_EQ(game.captureLog, recorded.captureLog);
    }
}

TEST(Orientation, EdgeLabelsNameRecordCoordinates) {
    // Code 2 on 19: the top edge reads 19..1, the left edge A, B, ... from the top.
    EXPECT_EQ(EdgeLabel(Edge::Top, 1, LabelStyle::Narrow, 2, 19), "19");
    EXPECT_EQ(EdgeLabel(Edge::Top, 19, LabelStyle::Narrow, 2, 19), "01");
    EXPECT_EQ(EdgeLabel(Edge::Left, 1, LabelStyle::Narrow, 2, 19), "A ");
    EXPECT_EQ(EdgeLabel(Edge::Left, 9, LabelStyle::Wide, 2, 19), "Ｊ");
    EXPECT_EQ(EdgeLabel(Edge::Top, 1, LabelStyle::Wide, 0, 19), "Ａ");
    EXPECT_EQ(EdgeLabel(Edge::Left, 4, LabelStyle::Wide, 0, 19), " 4");
    EXPECT_EQ(EdgeLabel(Edge::Bottom, 1, LabelStyle::Narrow, 4, 19), "T ");
    EXPECT_EQ(EdgeLabel(Edge::Right, 1, LabelStyle::Narrow, 5, 19), "19");
    // Code 9 is out of range and gives a blank two-character label.
    EXPECT_EQ(EdgeLabel(Edge::Right, 1, LabelStyle::Narrow, 9, 19), "  ");
    // Every code: a label beside a view point names that point's record column or row.
    for (int code = 0; code < 8; ++code) {
        for (int a = 1; a <= 19; ++a) {
            const Point view = RecordToView({a, a}, code, 19);
            // Narrow labels are two characters wide: a letter and a space for columns, two digits
            // for rows.
            const std::string columnLabel = ColumnLetter(a) + " ";
            const std::string top = EdgeLabel(Edge::Top, view.x, LabelStyle::Narrow, code, 19);
            const std::string left = EdgeLabel(Edge::Left, view.y, LabelStyle::Narrow, code, 19);
            // Codes 2, 3, 6 and 7 swap the axes, so the column letter appears on the left edge and
            // the row number on top.
            const bool swapped = code == 2 || code == 3 || code == 6 || code == 7;
            EXPECT_EQ(swapped ? left : top, columnLabel) << code << " " << a;
            EXPECT_EQ(swapped ? top : left, TwoDigits(a)) << code << " " << a;
        }
    }
}

}  // namespace
}  // namespace kestrow
