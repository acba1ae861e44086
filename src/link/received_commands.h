// What Kestrow does with a poke the communication program or the outside engine sends to its
// server: the command table as one function over the poke's lines and a small host interface.
#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"

namespace kestrow {

// A member of the real-time room as "WhoAll" and "Who" name it: an 8-character ID, a separator,
// the name.
struct LinkMember {
    std::string id;
    std::string name;
    friend bool operator==(const LinkMember&, const LinkMember&) = default;
};

// ID = characters 1-8, name = characters from 10 on.
LinkMember MemberOfLine(const std::string& line);

// What the received commands do to the window and the game.
class LinkHost {
  public:
    virtual ~LinkHost() = default;

    // The side panel's move label box painted red, or in its normal colour.
    virtual void setMoveLabelAlert(bool red) = 0;
    // "Open": the partner asked for the connection; the connect button goes down without
    // sending "Open" back.
    virtual void partnerRequestedOpen() = 0;
    // "WhoAll": the player choosers and the ID list hold exactly these members.
    virtual void replaceMembers(const std::vector<LinkMember>& members) = 0;
    // "RTIn": the RT button goes down or up and its handler runs.
    virtual void setRealTimeRoom(bool present) = 0;
    // "Who": a member joins the choosers unless the name is empty or there already.
    virtual void addMember(const LinkMember& member) = 0;
    // "NifID": the user's own ID on the service.
    virtual void setMyId(const std::string& id) = 0;
    // "OkameStart": the spectator chunks collected so far are dropped.
    virtual void startSpectatorRecord() = 0;
    // A chunk of the spectator record, kept as one line.
    virtual void addSpectatorChunk(const std::string& chunk) = 0;
    // The last chunk has arrived: the chunks go to the clipboard and are imported as "傍目(&O)".
    virtual void loadSpectatorRecord() = 0;
    // "投了": the partner resigned.
    virtual void partnerResigned() = 0;
    // "Logkame": the handicap of a log record (0..9).
    virtual void setLogHandicap(int handicap) = 0;
    // "Data": the partner's move n (1..4000) at record point (x, y) with the partner's clock.
    virtual void partnerMove(Point record, int move, const std::string& clock) = 0;
    // The outside engine's move after move n (0..3999), at record point (x, y).
    virtual void engineMove(Point record, int moveBefore) = 0;
    // A failure for the user (an error box), such as a number that is not one.
    virtual void showError(const std::string& text) = 0;
};

// Carries out one received poke, given as its lines (ReceivedPokeLines). Pokes of fewer than two
// lines are ignored. Numbers that are not decimal show the conversion error and end the poke;
// a move number outside its range and a handicap outside 0..9 are refused without a word, like
// any move PlayMove refuses.
void DispatchReceivedPoke(const std::vector<std::string>& lines, LinkHost& host);

// Plays a move received over the link through PlayMove (not local input) and refreshes the
// capture notes: the move after `moveBefore` at record point `record`. Points outside the board
// other than the pass point are refused. True when a move was played or recorded.
bool PlayReceivedMove(GameState& game, Point record, int moveBefore);

}  // namespace kestrow
