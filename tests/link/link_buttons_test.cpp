/*
 * Tests LinkButtons, the state behind the connect, room and mode buttons, against
 * RecordingControls, which logs each word sent and each window step as strings. Every action is
 * followed by take(), which empties the log, so each expectation covers only the calls that one
 * action made, in order. The cases show when Open is sent, that the three game modes exclude each
 * other and announce all three mode words, and that the room button sends RTIn. They also show how
 * releasing Connect, or the partner closing, clears the modes.
 */
#include "link/link_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrow {
namespace {

// Writes down the pokes and the window's steps in order.
struct RecordingControls : LinkControls {
    // Pokes appear as word=value and window steps in brackets, in call order.
    std::vector<std::string> log;
    // Returned by openPartnerConversation; false lets a test act out a link that cannot be opened.
    bool linkUsable = true;

    void sendToLink(const std::string& word, const std::string& value) override {
        log.push_back(word + "=" + value);
    }
    bool openPartnerConversation() override {
        log.push_back("[open]");
        return linkUsable;
    }
    void closePartnerConversation() override { log.push_back("[close]"); }
    void linkStateChanged() override {}
    void linkedGameStarted() override { log.push_back("[game on]"); }
    void linkedGameEnded() override { log.push_back("[game off]"); }
    void spectatingStarted() override { log.push_back("[spectate on]"); }
    void arrangeMyYour() override { log.push_back("[names]"); }
    void applyMessageBoxRule() override { log.push_back("[box]"); }

    // Returns the log so far and leaves it empty for the next step.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

class LinkButtonsTest : public ::testing::Test {
  protected:
    RecordingControls controls;
    // Declared after controls so that they exist when buttons is built on them.
    LinkButtons buttons{controls};
};

TEST_F(LinkButtonsTest, ConnectSendsOpenUnlessThePartnerAskedForIt) {
    // Pressing Connect opens the conversation first, then sends Open with an empty value, then
    // applies the message-box rule.
    buttons.setDown(LinkButton::Connect, true);
    EXPECT_EQ(controls.take(), (Log{"[open]", "Open=", "[box]"}));
    EXPECT_TRUE(buttons.flags().linkOn);
    EXPECT_TRUE(buttons.isDown(LinkButton::Connect));

    // Releasing closes the conversation and sends no word.
    buttons.setDown(LinkButton::Connect, false);
    EXPECT_EQ(controls.take(), (Log{"[close]", "[box]"}));
    EXPECT_FALSE(buttons.flags().linkOn);

    // When the partner asked for the link, the conversation opens but Open is not sent back.
    buttons.partnerRequestedOpen();
    EXPECT_EQ(controls.take(), (Log{"[open]", "[box]"}));
    EXPECT_TRUE(buttons.isDown(LinkButton::Connect));
    EXPECT_FALSE(buttons.flags().openRequested);  // used once
}

TEST_F(LinkButtonsTest, ConnectStaysUpWhenTheLinkCannotBeUsed) {
    // When opening fails, the button does not stay down and linkOn stays false, though the box
    // rule still runs.
    controls.linkUsable = false;
    buttons.toggle(LinkButton::Connect);
    EXPECT_FALSE(buttons.isDown(LinkButton::Connect));
    EXPECT_FALSE(buttons.flags().linkOn);
    EXPECT_EQ(controls.take(), (Log{"[open]", "[box]"}));
}

TEST_F(LinkButtonsTest, ModesExcludeEachOtherAndSendTheirWords) {
    buttons.setDown(LinkButton::Connect, true);
    controls.take();

    // Each mode sends all three mode words, 1 for itself and 0 for the other two, so the partner
    // never sees two modes on.
    buttons.setDown(LinkButton::RealTimeGame, true);
    EXPECT_EQ(controls.take(), (Log{"RT=1", "SD=0", "Okame=0", "[game on]", "[names]", "[box]"}));
    buttons.setDown(LinkButton::SendGame, true);
    EXPECT_EQ(controls.take(), (Log{"RT=0", "SD=1", "Okame=0", "[game on]", "[names]", "[box]"}));
    EXPECT_FALSE(buttons.isDown(LinkButton::RealTimeGame));
    EXPECT_TRUE(buttons.flags().sendGameOn);
    EXPECT_FALSE(buttons.flags().rtGameOn);

    // Spectating is a mode but not a linked game, so it reports spectate on rather than game on.
    buttons.setDown(LinkButton::Spectate, true);
    EXPECT_EQ(controls.take(),
              (Log{"RT=0", "SD=0", "Okame=1", "[spectate on]", "[names]", "[box]"}));
    EXPECT_FALSE(buttons.flags().linkedGame());
    EXPECT_FALSE(buttons.isDown(LinkButton::SendGame));

    // Turning spectating off sends only its own word and skips the names step.
    buttons.toggle(LinkButton::Spectate);
    EXPECT_EQ(controls.take(), (Log{"Okame=0", "[box]"}));

    buttons.setDown(LinkButton::RealTimeGame, true);
    controls.take();
    // Releasing a game mode sends only that mode's word as 0, ends the linked game and rearranges
    // the names.
    buttons.setDown(LinkButton::RealTimeGame, false);
    EXPECT_EQ(controls.take(), (Log{"RT=0", "[game off]", "[names]", "[box]"}));
    buttons.setDown(LinkButton::SendGame, true);
    controls.take();
    buttons.toggle(LinkButton::SendGame);
    EXPECT_EQ(controls.take(), (Log{"SD=0", "[game off]", "[names]", "[box]"}));
}

TEST_F(LinkButtonsTest, RoomButtonSendsRtInBothWays) {
    // The room button sends RTIn but does not run the message-box rule.
    buttons.toggle(LinkButton::RealTimeRoom);
    EXPECT_EQ(controls.take(), (Log{"RTIn=1"}));
    // A room change from the partner is answered with RTIn=0 and clears rtRoomOn.
    buttons.partnerSetRealTimeRoom(false);
    EXPECT_EQ(controls.take(), (Log{"RTIn=0"}));
    EXPECT_FALSE(buttons.flags().rtRoomOn);
}

TEST_F(LinkButtonsTest, ConnectReleasesRoomAndModesWithoutSending) {
    buttons.setDown(LinkButton::Connect, true);
    buttons.setDown(LinkButton::RealTimeRoom, true);
    buttons.setDown(LinkButton::RealTimeGame, true);
    controls.take();

    // Only close and box are logged: the room and mode buttons go up without their handlers, so no
    // RT, SD, Okame or RTIn is sent.
    buttons.setDown(LinkButton::Connect, false);
    EXPECT_EQ(controls.take(), (Log{"[close]", "[box]"}));
    for (const LinkButton button : {LinkButton::RealTimeRoom, LinkButton::RealTimeGame,
                                    LinkButton::SendGame, LinkButton::Spectate}) {
        EXPECT_FALSE(buttons.isDown(button));
    }
    EXPECT_FALSE(buttons.flags().anyMode());
    EXPECT_TRUE(buttons.flags().rtRoomOn);  // kept, as the button went up without its handler
}

TEST_F(LinkButtonsTest, PartnerClosingReleasesConnectUnlessTheEnginePlays) {
    buttons.setDown(LinkButton::Connect, true);
    controls.take();
    // Passing true, as when the engine plays, only closes the conversation; Connect stays down.
    buttons.partnerClosed(true);
    EXPECT_EQ(controls.take(), (Log{"[close]"}));
    EXPECT_TRUE(buttons.connected());

    // Passing false closes the conversation and then releases Connect, whose release logs its own
    // close and box, as in the first test.
    buttons.partnerClosed(false);
    EXPECT_EQ(controls.take(), (Log{"[close]", "[close]", "[box]"}));
    EXPECT_FALSE(buttons.connected());
}

}  // namespace
}  // namespace kestrow
