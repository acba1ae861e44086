// The received commands carried out on the game and the player lists (plain C++): members,
// moves, the log record's handicap and the spectator chunks. The window adds what it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/players.h"
#include "link/received_commands.h"

namespace kestrow {

class GameLinkHost : public LinkHost {
  public:
    GameLinkHost(GameState& game, PlayerPanel& players) : m_game(game), m_players(players) {}

    // The choosers hold exactly the members (the computer players are gone too).
    void replaceMembers(const std::vector<LinkMember>& members) override;
    void addMember(const LinkMember& member) override;
    void setMyId(const std::string& id) override;
    void startSpectatorRecord() override { m_spectatorChunks.clear(); }
    void addSpectatorChunk(const std::string& chunk) override;
    void loadSpectatorRecord() override { importSpectatorRecord(m_spectatorChunks); }
    // The handicap stones go on the setup position, which the board then shows.
    void setLogHandicap(int handicap) override;
    // The clock text goes to the mover's clock box, then the move is played.
    void partnerMove(Point record, int move, const std::string& clock) override;
    // The engine's conversation is closed, then its move is played.
    void engineMove(Point record, int moveBefore) override;

    const std::vector<std::string>& spectatorChunks() const { return m_spectatorChunks; }

  protected:
    // The collected chunks are imported as the spectator record ("傍目(&O)").
    virtual void importSpectatorRecord(const std::vector<std::string>& chunks) = 0;
    // The player choosers were changed.
    virtual void playersChanged() {}
    // A clock box ("黒" or "白") shows the partner's clock.
    virtual void setClockText(const std::string& /*colour*/, const std::string& /*text*/) {}
    virtual void closeEngineConversation() {}
    // The setup position changed under the board (handicap stones of a log record).
    virtual void setupChanged() {}

    GameState& m_game;
    PlayerPanel& m_players;

  private:
    // The chunks of one spectator record, at most this many (a record of 4000 moves needs 41).
    static constexpr size_t kMaxSpectatorChunks = 1000;
    std::vector<std::string> m_spectatorChunks;
};

}  // namespace kestrow
