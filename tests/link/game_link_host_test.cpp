/*
 * Drives GameLinkHost with pokes shaped as the communication program sends them, then checks the
 * GameState and PlayerPanel the host was built on. Each test passes its lines through PokeData,
 * ReceivedPokeLines and DispatchReceivedPoke. TestHost stubs the window hooks, records error
 * texts, clock updates and engine closes, and loads spectator chunks as an Okame record into the
 * host's game. The cases cover the player-list words, a partner's move with its clock, an engine
 * answer, chunked spectator records and the handicap setup.
 */
#include "link/game_link_host.h"

#include <gtest/gtest.h>

#include "engine/orientation.h"
#include "link/poke_text.h"
#include "records/record_load.h"

namespace kestrow {
namespace {

// The game side of the host, with the spectator import of the "傍目(&O)" reader and the window's
// parts written down.
class TestHost : public GameLinkHost {
  public:
    using GameLinkHost::GameLinkHost;
    // Hooks these tests do not inspect are left empty.
    void setMoveLabelAlert(bool) override {}
    void partnerRequestedOpen() override {}
    void setRealTimeRoom(bool) override {}
    void partnerResigned() override {}
    void showError(const std::string& text) override { errors.push_back(text); }

    std::vector<std::string> errors;
    std::vector<std::pair<std::string, std::string>> clocks;
    int engineClosed = 0;

  protected:
    // Loads the gathered chunks into the host's own game, so the test sees the record in the
    // GameState the fixture owns; a load failure stops the test.
    void importSpectatorRecord(const std::vector<std::string>& chunks) override {
        std::vector<std::string> comment;
        ASSERT_TRUE(LoadRecordText(m_game, chunks, RecordFormat::Okame, comment).ok());
    }
    void setClockText(const std::string& colour, const std::string& text) override {
        clocks.emplace_back(colour, text);
    }
    void closeEngineConversation() override { ++engineClosed; }
};

class GameLinkHostTest : public ::testing::Test {
  protected:
    // A poke as PiPoPa sends it, through the same split as the server's.
    void receive(const std::vector<std::string>& lines) {
        // Lines are joined into poke data and split again as received, so the same line cutting
        // and splitting apply as on the wire.
        DispatchReceivedPoke(ReceivedPokeLines(PokeData(lines)), host);
    }

    GameState game;
    PlayerPanel players;
    // Declared after game and players, because members are built in order and the host is built on
    // both.
    TestHost host{game, players};
};

TEST_F(GameLinkHostTest, WhoAllLeavesOnlyTheMembersAndWhoAddsNewOnes) {
    // WhoAll replaces the list with the members it names; each line is an id, a space and a name.
    receive({"WhoAll", "GCA01234 山田"});
    EXPECT_EQ(players.names, (std::vector<std::string>{"山田"}));
    EXPECT_EQ(players.ids, (std::vector<std::string>{"GCA01234"}));
    receive({"Who", "XYZ99999 Bob"});
    receive({"Who", "QQQ00000 bob"});  // the same name in other letters
    receive({"Who", "QQQ00001 "});     // no name
    // Only Bob was added, and the ids stay parallel to the names.
    EXPECT_EQ(players.names, (std::vector<std::string>{"山田", "Bob"}));
    EXPECT_EQ(players.ids, (std::vector<std::string>{"GCA01234", "XYZ99999"}));
}

TEST_F(GameLinkHostTest, DataPlaysThePartnersMoveAndSetsItsClock) {
    // The fields are column, row, move number and the mover's clock; move 1 is black's, so the
    // clock is set under 黒.
    receive({"Data", "16", "4", "1", "29:40"});
    EXPECT_EQ(game.currentMove, 1);
    EXPECT_EQ(game.moves[1], (Point{16, 4}));
    // The record point is mapped through RecordToView before indexing, since the board array is in
    // view orientation.
    const Point view = RecordToView(game, {16, 4});
    EXPECT_EQ(game.board[view.x][view.y], kFirstMover);
    EXPECT_EQ(host.clocks, (std::vector<std::pair<std::string, std::string>>{{"黒", "29:40"}}));

    receive({"Data", "16", "4", "2", "29:00"});  // occupied: refused, clock still set
    receive({"Data", "26", "4", "2", "29:00"});  // off the board
    receive({"Data", "4", "-1", "2", "29:00"});
    // None of the three refused moves advanced the record.
    EXPECT_EQ(game.lastMove, 1);
    // Move 2 is white's, so its clock text goes under 白.
    receive({"Data", "4", "16", "2", "28:10"});
    EXPECT_EQ(game.currentMove, 2);
    EXPECT_EQ(host.clocks.back(), (std::pair<std::string, std::string>{"白", "28:10"}));
}

TEST_F(GameLinkHostTest, EngineAnswerIsPlayedAsTheNextMove) {
    // Ten moves along row 1, numbered 1 to 10, with empty clock text.
    for (int n = 0; n < 10; ++n) {
        receive({"Data", std::to_string(1 + n), "1", std::to_string(n + 1), ""});
    }
    ASSERT_EQ(game.currentMove, 10);
    // The second field is the current move count, 10; the answer is played as move 11 and the
    // engine conversation is closed once.
    receive({"Q04", "10"});
    EXPECT_EQ(host.engineClosed, 1);
    EXPECT_EQ(game.currentMove, 11);
    // Q04 lands on column 16, row 4, since Go column letters skip I.
    EXPECT_EQ(game.moves[11], (Point{16, 4}));
}

TEST_F(GameLinkHostTest, SpectatorChunksLoadAtTheLastOne) {
    // OkameStart drops any gathered chunks and begins a new record.
    receive({"OkameStart", "@$#190PD+"});
    receive({"Okame", "@$#DP"});
    // Nothing is loaded before the closing chunk arrives.
    EXPECT_EQ(game.lastMove, 0);
    receive({"Okame", "@$#QQ-"});
    EXPECT_EQ(game.lastMove, 3);
    EXPECT_EQ(game.moves[3], (Point{17, 17}));
    // All three chunks stay kept after the load.
    EXPECT_EQ(host.spectatorChunks().size(), 3U);

    // Here a single starting chunk is enough to load, replacing the previous record with a size-9
    // board and one move.
    receive({"OkameStart", "@$#090CC-"});  // a new record starts afresh
    EXPECT_EQ(game.boardSize, 9);
    EXPECT_EQ(game.lastMove, 1);
}

TEST_F(GameLinkHostTest, LogkamePutsTheHandicapStonesOnTheSetup) {
    // Handicap 3 puts three stones on the setup board, copies it to the live board and gives white
    // the first move.
    receive({"Logkame", "3"});
    EXPECT_EQ(game.handicap, 3);
    EXPECT_FALSE(game.blackMovesFirst);
    int stones = 0;
    for (const auto& column : game.setupBoard) {
        for (const int32_t code : column) {
            stones += code != kEmpty ? 1 : 0;
        }
    }
    EXPECT_EQ(stones, 3);
    EXPECT_EQ(game.board, game.setupBoard);
    // A value that is not an integer shows this error text and leaves the handicap as it was.
    receive({"Logkame", "x"});
    EXPECT_EQ(host.errors, (std::vector<std::string>{"'x' は整数ではありません"}));
    EXPECT_EQ(game.handicap, 3);
}

}  // namespace
}  // namespace kestrow
