/*
 * Tests how choosing a name for a colour sets up that side's player. The cases are the mimic
 * player, Auto following an opened record, and an outside engine that is handed the position. The
 * tests also cover how player IDs and the user's own name set the colour buttons and the my/your
 * names, and the knight's-move rule. The fixture wires one RecordingEvents as both the event sink
 * and the link hand-off, so each test can read afterwards what the session asked for. choose looks
 * up the item index of the name, as picking it from the list would give.
 */
#include "engine/players.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/counting.h"
#include "engine/handicap.h"
#include "engine/navigation.h"
#include "engine/orientation.h"
#include "engine/play_input.h"
#include "engine/session.h"
#include "recording_events.h"
#include "test_support.h"

namespace kestrow {
namespace {

using test::RecordingEvents;

class PlayersTest : public ::testing::Test {
  protected:
    PlayersTest() {
        // The same recorder also takes the link hand-off, so link texts and external hand-offs
        // land beside the messages that later assertions read.
        game.events = &events;
        game.linkHandOff = &events;
    }

    // The item index of a name in the player boxes.
    int itemOf(const std::string& name) const {
        for (size_t i = 0; i < panel.names.size(); ++i) {
            if (panel.names[i] == name) {
                return static_cast<int>(i);
            }
        }
        // A name missing from the list gives -1, the same index a typed name gets.
        return -1;
    }
    void choose(Colour side, const std::string& name) {
        // An unlisted name goes to SelectPlayer as item -1, like a name typed into the box.
        SelectPlayer(game, panel, side, name, itemOf(name));
    }
    bool play(int x, int y) { return PlayLocalMove(game, {x, y}); }

    // A record of 100 moves on the points of odd coordinates (no captures), opened: the answer
    // table holds it and play stands before move 1.
    void openHundredMoveRecord() {
        int move = 0;
        // The odd coordinates 1, 3, …, 19 give 10 values on each axis, so 10 × 10 = 100 stones, no
        // two of them adjacent, so nothing is captured.
        for (int y = 1; y <= 19; y += 2) {
            for (int x = 1; x <= 19; x += 2) {
                // The move counter starts at 0 and is passed as the number the new stone follows,
                // so after the loop lastMove is 100.
                ASSERT_TRUE(MakeMove(game, {x, y}, move, MoveSource::Other).played());
                ++move;
            }
        }
        ASSERT_EQ(game.lastMove, 100);
        // The table is copied while play stands at move 100; only then does GoToFirst rewind the
        // board to move 0.
        CopyAnswerTable(game);
        GoToFirst(game);
    }

    // events is declared before game, so it is constructed first and is alive when the constructor
    // stores its address in game.
    RecordingEvents events;
    GameState game;
    PlayerPanel panel;
};

TEST_F(PlayersTest, MimicOpensAtTheCentre) {
    // The expected point is size / 2 + 1 on both axes: 19 gives 10, 9 gives 5, 3 gives 2, and the
    // even sizes 4 and 20 give 3 and 11.
    EXPECT_EQ(MimicOpeningPoint(19), (Point{10, 10}));
    EXPECT_EQ(MimicOpeningPoint(9), (Point{5, 5}));
    EXPECT_EQ(MimicOpeningPoint(4), (Point{3, 3})) << "lower right of the four centre points";
    EXPECT_EQ(MimicOpeningPoint(20), (Point{11, 11}));
    EXPECT_EQ(MimicOpeningPoint(3), (Point{2, 2}));

    for (const int size : {19, 4}) {
        GameState fresh;
        fresh.boardSize = size;
        PlayerPanel freshPanel;
        // Choosing the mimic name for black on an empty board plays the centre stone at once,
        // which is why currentMove is already 1.
        SelectPlayer(fresh, freshPanel, Colour::Black, "まね碁くん", 0);
        EXPECT_TRUE(fresh.mimicBlack);
        EXPECT_EQ(fresh.currentMove, 1) << size;
        const Point centre = MimicOpeningPoint(size);
        EXPECT_EQ(fresh.board[centre.x][centre.y], BlackCode(fresh)) << size;
    }
}

TEST_F(PlayersTest, MimicAnswersThroughTheCentreAndResignsWhenItCannot) {
    choose(Colour::Black, "まね碁くん");
    ASSERT_EQ(game.currentMove, 1);
    // The mimic answers through the centre of a 19 board at (20 − x, 20 − y): white's (4, 16) is
    // answered at (16, 4), and play moves on to 3.
    ASSERT_TRUE(play(4, 16));
    EXPECT_EQ(game.currentMove, 3);
    EXPECT_EQ(game.board[16][4], BlackCode(game));
    EXPECT_TRUE(events.messages.empty());

    // The mirror point of white's next move is taken already.
    game.board[3][3] = BlackCode(game);
    game.setupBoard[3][3] = BlackCode(game);
    ASSERT_TRUE(play(17, 17));
    EXPECT_EQ(events.messages, std::vector<std::string>{"投了です。"});
    // The resignation only shows a message. No stone is placed, so the count stays at white's move
    // 4.
    EXPECT_EQ(game.currentMove, 4);
    EXPECT_EQ(ColourOfMove(game, game.currentMove), Colour::White) << "black is still to move";
    EXPECT_TRUE(play(5, 5)) << "the game may go on";
}

TEST_F(PlayersTest, MimicPlaysBlackInAHandicapGame) {
    // With two handicap stones and blackMovesFirst false, white has move 1, so the mimic as black
    // waits at move 0.
    game.blackMovesFirst = false;
    game.handicap = 2;
    placeHandicap(game, 2);
    choose(Colour::Black, "まね碁くん");
    EXPECT_EQ(game.currentMove, 0) << "white moves first";
    ASSERT_TRUE(play(3, 3));
    // White's (3, 3) is answered at (17, 17) as move 2, and the even move's stone code is black's
    // in this game.
    EXPECT_EQ(game.currentMove, 2);
    EXPECT_EQ(game.board[17][17], BlackCode(game));
    EXPECT_EQ(StoneCodeOfMove(2), BlackCode(game));
}

TEST_F(PlayersTest, AutoFollowsTheOpenedRecordUntilTheUserLeavesIt) {
    openHundredMoveRecord();
    choose(Colour::White, "Auto");
    EXPECT_TRUE(game.autoWhite);
    // Auto plays white only on white's turns, so nothing happens until the user plays the record's
    // move 1 at (1, 1).
    EXPECT_EQ(game.currentMove, 0) << "black is to play; Auto waits";
    ASSERT_TRUE(play(1, 1));  // the record's move 1
    EXPECT_EQ(game.currentMove, 2);
    // The record's move 2 is the second point of its first row, (3, 1). The cursor is moved onto
    // Auto's stone.
    EXPECT_EQ(game.board[3][1], WhiteCode(game)) << "Auto played the record's move 2";
    EXPECT_EQ(game.cursorX, 3);
    EXPECT_EQ(game.cursorY, 1);
    // The record's move 3 is (5, 1). Playing elsewhere leaves the record, so Auto does not answer
    // and play stays at 3.
    ASSERT_TRUE(play(10, 10));  // not the record's move 3
    EXPECT_EQ(game.currentMove, 3);
}

// Auto on both sides replays the whole record, one answer after the other.
TEST_F(PlayersTest, AutoAgainstAutoReplaysTheRecord) {
    openHundredMoveRecord();
    // A copy of the opened record is kept so that navigation to its last move can produce the
    // board the Autos should reach.
    const GameState opened = game;
    choose(Colour::White, "Auto");
    // White's Auto is already waiting, so choosing black's Auto starts the exchange, and each
    // answers the other until move 100.
    choose(Colour::Black, "Auto");
    EXPECT_EQ(game.currentMove, 100);
    GameState replayed = opened;
    GoToLast(replayed);
    EXPECT_EQ(game.board, replayed.board);
}

// Two computer players answering each other take turns one after the other instead of inside
// each other: a game of a thousand moves needs no deeper stack than one move.
TEST(Players, AnswersToAnswersDoNotNest) {
    // Records the lowest and highest frame address seen across all the stone sounds; the move
    // count check shows one sound per move here.
    struct StackEvents : GameEvents {
        uintptr_t lowest = UINTPTR_MAX;
        uintptr_t highest = 0;
        int sounds = 0;
        void playStoneSound() override {
            // __builtin_frame_address(0), a GCC/Clang builtin, gives the address of the current
            // stack frame, so the spread of these addresses bounds how deep the calls went.
            const auto frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
            lowest = std::min(lowest, frame);
            highest = std::max(highest, frame);
            ++sounds;
        }
    } events;
    GameState game(events);
    // Every entry from 1 up is a pass, so the record fills the whole answer table and the Autos
    // can answer until its end.
    for (int i = 1; i < kAnswerTableSize; ++i) {
        game.moves[i] = kPassPoint;
    }
    game.lastMove = kAnswerTableSize - 1;
    CopyAnswerTable(game);
    PlayerPanel panel;
    SelectPlayer(game, panel, Colour::White, "Auto", 1);
    SelectPlayer(game, panel, Colour::Black, "Auto", 1);
    EXPECT_EQ(game.currentMove, kAnswerTableSize - 1);
    EXPECT_EQ(events.sounds, kAnswerTableSize - 1);
    // If the answers nested, each move would add frames, and with a thousand moves the spread
    // would far exceed 16 KiB.
    EXPECT_LT(events.highest - events.lowest, 16U * 1024U);
}

TEST_F(PlayersTest, ChoosingOneColourKeepsTheOtherColoursPlayers) {
    // Choosing a name for black leaves white's Auto flag as it was.
    game.autoWhite = true;
    choose(Colour::Black, "someone");
    EXPECT_TRUE(game.autoWhite);
    game.autoBlack = true;
    game.mimicBlack = true;
    // For white this name selects no special player. It clears white's Auto and keeps both of
    // black's flags.
    choose(Colour::White, "まね碁くん");  // an ordinary name for white
    EXPECT_TRUE(game.autoBlack);
    EXPECT_TRUE(game.mimicBlack);
    EXPECT_FALSE(game.autoWhite);
    // Reconsidering both sides re-reads both boxes, which hold "someone" and an ordinary white
    // name, so every computer-player flag goes off, with one comment clear.
    ReconsiderPlayers(game, panel, Side::Both);
    EXPECT_FALSE(game.autoBlack || game.mimicBlack || game.autoWhite || game.externalPlayer);
    EXPECT_EQ(events.commentClears, 1);
}

TEST_F(PlayersTest, ChoosingAPlayerStopsCounting) {
    CountingState counting;
    StartCounting(game, counting);
    choose(Colour::Black, "Alice");
    EXPECT_FALSE(game.countingMode);
    // true is recorded when counting starts, and false when choosing a player stops it.
    EXPECT_EQ(events.countingSwitches, (std::vector<bool>{true, false}));
}

TEST_F(PlayersTest, GamePlayerIsHandedThePositionOnItsTurn) {
    // "Game" for black is chosen while black is to play at move 0, so the position is handed off
    // at once with move number 0.
    choose(Colour::Black, "Game");
    EXPECT_TRUE(game.externalPlayer);
    EXPECT_EQ(game.externalColour, Colour::Black);
    EXPECT_EQ(events.handedToExternal, std::vector<int>{0});
    play(4, 4);  // black's move goes to... nobody: the outside engine plays black
    EXPECT_EQ(events.handedToExternal.size(), 1U);
    choose(Colour::Black, "Bob");
    // White is to move at move 1 here, so choosing "Game" for white hands off at once with number
    // 1.
    choose(Colour::White, "Game");
    EXPECT_EQ(game.externalColour, Colour::White);
    EXPECT_EQ(events.handedToExternal, (std::vector<int>{0, 1}));
    play(5, 5);  // white's own move: not handed over
    EXPECT_EQ(events.handedToExternal.size(), 2U);
}

TEST_F(PlayersTest, PlayerIdsFollowTheItems) {
    // Duplicates are found regardless of letter case, and an empty name is refused. Both refusals
    // leave names and ids parallel.
    EXPECT_TRUE(AddPlayerName(panel, "Alice", "AAA00001"));
    EXPECT_FALSE(AddPlayerName(panel, "alice", "AAA00002")) << "letter case ignored";
    EXPECT_FALSE(AddPlayerName(panel, "", "X"));
    ASSERT_EQ(panel.names.size(), panel.ids.size());
    choose(Colour::Black, "Alice");
    EXPECT_EQ(game.blackName, "Alice");
    EXPECT_EQ(game.blackId, "AAA00001");
    EXPECT_EQ(panel.blackNameBox, "Alice");
    // Item -1 marks a typed name. With no matching item it gets an empty ID.
    SelectPlayer(game, panel, Colour::White, "Typed Name", -1);
    EXPECT_EQ(game.whiteName, "Typed Name");
    EXPECT_EQ(game.whiteId, "");
    SelectPlayer(game, panel, Colour::White, "Alice", -1);
    EXPECT_EQ(game.whiteId, "AAA00001") << "a typed name that is an item takes its ID";
    // A 300-character name is cut to 255 even though item 99 lies beyond the list.
    SelectPlayer(game, panel, Colour::White, std::string(300, 'n'), 99);
    EXPECT_EQ(game.whiteName.size(), 255U);
}

// The colour buttons follow the user's own name and ID, and my/your names follow the buttons as
// they now stand; in a link game the three texts go to the link.
TEST_F(PlayersTest, ButtonsAndMyYourFollowTheUsersOwnName) {
    panel.userName = "Me";
    panel.userId = "ID1";
    panel.linkGameOn = true;
    AddPlayerName(panel, "Me", "ID1");
    AddPlayerName(panel, "You", "ID2");
    // With the user's own name on white, the white button is pressed and the local side becomes
    // white.
    choose(Colour::Black, "You");
    choose(Colour::White, "Me");
    EXPECT_FALSE(panel.blackPressed);
    EXPECT_TRUE(panel.whitePressed);
    EXPECT_EQ(game.localColour, Colour::White);
    EXPECT_EQ(game.myName, "Me");
    EXPECT_EQ(game.yourName, "You");
    EXPECT_EQ(game.yourId, "ID2");
    // Only the last three link texts are compared, since earlier selections also sent texts to the
    // link.
    const std::vector<std::pair<std::string, std::string>> lastThree(events.linkTexts.end() - 3,
                                                                     events.linkTexts.end());
    EXPECT_EQ(lastThree, (std::vector<std::pair<std::string, std::string>>{
                             {"MyName", "Me"}, {"YourName", "You"}, {"YourID", "ID2"}}));

    // Pressing black moves the user's side to black, so my name becomes black's name, "You".
    PressColourButton(game, panel, Colour::Black);
    EXPECT_TRUE(panel.blackPressed);
    EXPECT_FALSE(panel.whitePressed);
    EXPECT_EQ(game.myName, "You");
    // Pressing the already pressed button releases it, leaving no button pressed and no local
    // colour.
    PressColourButton(game, panel, Colour::Black);
    EXPECT_FALSE(panel.blackPressed || panel.whitePressed);
    EXPECT_EQ(game.localColour, std::nullopt);

    // Without a name of one's own no button is pressed, also when the names are empty.
    GameState other;
    PlayerPanel nobody;
    ReconsiderPlayers(other, nobody, Side::Both);
    EXPECT_FALSE(nobody.blackPressed || nobody.whitePressed);
    EXPECT_EQ(other.localColour, std::nullopt);
}

TEST_F(PlayersTest, KeimaRuleDuringPlayAndWhileSteppingThroughARecord) {
    game.boardSize = 9;
    // The toggle returns the new state: true here, and false when it is switched off again below.
    EXPECT_TRUE(ToggleKeimaRule(game));
    ASSERT_TRUE(play(5, 5));  // 1 and 2 are free
    ASSERT_TRUE(play(1, 9));
    // (5, 6) is next to black's (5, 5) and a knight's move from no black stone, so it is refused
    // and play stays at 2.
    EXPECT_FALSE(play(5, 6));  // no knight's move from a black stone
    EXPECT_EQ(game.currentMove, 2);
    // (6, 7) is one across and two down from black's (5, 5), a knight's move.
    ASSERT_TRUE(play(6, 7));
    EXPECT_FALSE(ToggleKeimaRule(game));

    // A record whose move 3 breaks the rule, stepped through with the rule on.
    GameState record;
    record.boardSize = 9;
    // Recorded without the rule: move 3 (5, 6) is no knight's move, move 4 (2, 7) is one from
    // white's (1, 9), and move 5 (7, 6) is two across and one down from (5, 5).
    for (const Point p : {Point{5, 5}, Point{1, 9}, Point{5, 6}, Point{2, 7}, Point{7, 6}}) {
        MakeMove(record, p, record.currentMove, MoveSource::Other);
    }
    ASSERT_EQ(record.currentMove, 5);
    GoToFirst(record);
    // The rule is switched on only after recording. Stepping still reaches move 5 but leaves the
    // breaking move 3 off the board.
    record.keimaRule = true;
    StepForward(record, 5);
    EXPECT_EQ(record.currentMove, 5);
    EXPECT_EQ(record.board[5][6], kEmpty) << "move 3 passed over without a stone";
    EXPECT_EQ(record.board[2][7], WhiteCode(record)) << "move 4: knight's move from move 2";
    EXPECT_EQ(record.board[7][6], BlackCode(record)) << "move 5: knight's move from move 1";
}

TEST_F(PlayersTest, KeimaTestLooksAtTheEightKnightsMovesInsideTheBoard) {
    game.boardSize = 9;
    game.currentMove = 2;
    const int code = kFirstMover;
    // From (5, 5) on a 9 board all eight knight's moves land inside 3..7, so exactly eight points
    // qualify, and the stone's own point does not.
    game.board[5][5] = code;
    int allowed = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            allowed += KeimaOk(game, x, y, code) ? 1 : 0;
        }
    }
    EXPECT_EQ(allowed, 8);
    EXPECT_TRUE(KeimaOk(game, 3, 4, code));
    // 3 − code is a code with no stone a knight's move from (3, 4), so the same point fails for
    // it.
    EXPECT_FALSE(KeimaOk(game, 3, 4, 3 - code));
    game.board[5][5] = kEmpty;
    // From the corner (1, 1) only (2, 3) and (3, 2) are on the board. (9, 9) is no knight's move
    // from it.
    game.board[1][1] = code;
    EXPECT_TRUE(KeimaOk(game, 2, 3, code));
    EXPECT_FALSE(KeimaOk(game, 9, 9, code));
    game.board[1][1] = kEmpty;
    game.board[0][0] = code;  // a border cell never counts
    // (1, 2) is a knight's move from (0, 0), yet it is refused because the border cell is not
    // looked at.
    EXPECT_FALSE(KeimaOk(game, 1, 2, code));
    game.currentMove = 1;
    EXPECT_TRUE(KeimaOk(game, 9, 9, code)) << "the first stone of each side goes anywhere";
}

}  // namespace
}  // namespace kestrow
