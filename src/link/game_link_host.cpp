/*
 * Applies received link commands to the GameState and PlayerPanel it holds by reference. It calls
 * virtual hooks, so that a window can show each change, and collects spectator chunks until they
 * are imported together.
 */
#include "link/game_link_host.h"

#include "engine/handicap.h"
#include "text/cp932.h"

namespace kestrow {

// Names and IDs are rebuilt side by side, so index i of each stays paired. The default mimic and
// Auto entries do not survive.
void GameLinkHost::replaceMembers(const std::vector<LinkMember>& members) {
    m_players.names.clear();
    m_players.ids.clear();
    for (const LinkMember& member : members) {
        m_players.names.push_back(StoredText(member.name));
        m_players.ids.push_back(StoredText(member.id));
    }
    playersChanged();
}

void GameLinkHost::addMember(const LinkMember& member) {
    // The hook runs only when a new name was actually added.
    if (AddPlayerName(m_players, StoredText(member.name), StoredText(member.id))) {
        playersChanged();
    }
}

void GameLinkHost::setMyId(const std::string& id) {
    m_game.myId = id;
}

void GameLinkHost::addSpectatorChunk(const std::string& chunk) {
    // A partner that never sends the last chunk cannot make the collection grow without end.
    if (m_spectatorChunks.size() < kMaxSpectatorChunks) {
        m_spectatorChunks.push_back(chunk);
    }
}

void GameLinkHost::setLogHandicap(int handicap) {
    m_game.handicap = handicap;
    placeHandicap(m_game, handicap);
    // With a handicap of 0 or 1 black moves first; from 2 on, white does.
    m_game.blackMovesFirst = handicap < 2;
    // The board is reset to the setup position, which now holds the handicap stones.
    m_game.board = m_game.setupBoard;
    setupChanged();
}

void GameLinkHost::partnerMove(Point record, int move, const std::string& clock) {
    // The clock goes to the colour of the mover of `move`, and the move is played as following
    // move - 1.
    setClockText(std::string(ColourName(ColourOfMove(m_game, move))), clock);
    PlayReceivedMove(m_game, record, move - 1);
}

void GameLinkHost::engineMove(Point record, int moveBefore) {
    closeEngineConversation();
    PlayReceivedMove(m_game, record, moveBefore);
}

}  // namespace kestrow
