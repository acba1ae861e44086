/*
 * Keeps the link panel's buttons and mode flags in step. setDown records a button's state and runs
 * its handler. The handlers update m_flags, mirror the modes onto the buttons through showModes,
 * send commands to the link and notify the controls. Real-time game, send game and spectating
 * exclude one another: turning one on clears the other two flags. Releasing Connect clears every
 * mode.
 */
#include "link/link_buttons.h"

namespace kestrow {

void LinkButtons::setDown(LinkButton button, bool down) {
    m_down[index(button)] = down;
    switch (button) {
        case LinkButton::Connect:
            connectHandler(down);
            break;
        case LinkButton::RealTimeRoom:
            roomHandler(down);
            break;
        case LinkButton::RealTimeGame:
        case LinkButton::SendGame:
            gameHandler(button, down);
            break;
        case LinkButton::Spectate:
            spectateHandler(down);
            break;
    }
}

void LinkButtons::partnerRequestedOpen() {
    // With openRequested set, connectHandler does not send "Open" back to a partner that asked to
    // open; the flag is cleared at the end of that handler.
    m_flags.openRequested = true;
    setDown(LinkButton::Connect, true);
}

void LinkButtons::partnerClosed(bool externalPlayer) {
    m_controls.closePartnerConversation();
    // When an external player is involved, the Connect button stays down after the partner closes.
    if (!externalPlayer) {
        setDown(LinkButton::Connect, false);
    }
}

void LinkButtons::connectHandler(bool down) {
    // The room and mode buttons are released without their handlers: nothing is sent for them,
    // and the room flag keeps its value.
    for (const LinkButton released : {LinkButton::RealTimeRoom, LinkButton::RealTimeGame,
                                      LinkButton::SendGame, LinkButton::Spectate}) {
        m_down[index(released)] = false;
    }
    if (down) {
        if (m_controls.openPartnerConversation()) {
            if (!m_flags.openRequested) {
                m_controls.sendToLink("Open", "");
            }
            m_flags.linkOn = true;
        } else {
            // If the conversation cannot be opened, the button goes back up and linkOn stays
            // unchanged.
            m_down[index(LinkButton::Connect)] = false;
        }
    } else {
        m_controls.closePartnerConversation();
        m_flags.linkOn = false;
        m_flags.rtGameOn = false;
        m_flags.sendGameOn = false;
        m_flags.okameOn = false;
    }
    m_flags.openRequested = false;
    m_controls.linkStateChanged();
    m_controls.applyMessageBoxRule();
}

void LinkButtons::roomHandler(bool down) {
    m_flags.rtRoomOn = down;
    m_controls.linkStateChanged();
    m_controls.sendToLink("RTIn", down ? "1" : "0");
}

void LinkButtons::showModes() {
    m_down[index(LinkButton::RealTimeGame)] = m_flags.rtGameOn;
    m_down[index(LinkButton::SendGame)] = m_flags.sendGameOn;
    m_down[index(LinkButton::Spectate)] = m_flags.okameOn;
    m_controls.linkStateChanged();
}

void LinkButtons::gameHandler(LinkButton button, bool down) {
    const bool realTime = button == LinkButton::RealTimeGame;
    bool& own = realTime ? m_flags.rtGameOn : m_flags.sendGameOn;
    own = down;
    if (down) {
        (realTime ? m_flags.sendGameOn : m_flags.rtGameOn) = false;
        m_flags.okameOn = false;
    }
    showModes();
    if (down) {
        send("RT", m_flags.rtGameOn);
        send("SD", m_flags.sendGameOn);
        send("Okame", false);
        m_controls.linkedGameStarted();
    } else {
        // Releasing a game mode sends only that mode's off command.
        send(realTime ? "RT" : "SD", false);
        m_controls.linkedGameEnded();
    }
    m_controls.arrangeMyYour();
    m_controls.applyMessageBoxRule();
}

void LinkButtons::spectateHandler(bool down) {
    m_flags.okameOn = down;
    if (down) {
        m_flags.rtGameOn = false;
        m_flags.sendGameOn = false;
    }
    showModes();
    if (down) {
        send("RT", false);
        send("SD", false);
        send("Okame", true);
        m_controls.spectatingStarted();
        // My/your names are arranged only when spectating starts.
        m_controls.arrangeMyYour();
    } else {
        // Releasing the spectate button sends only "Okame" off and starts no game-end handling.
        send("Okame", false);
    }
    m_controls.applyMessageBoxRule();
}

}  // namespace kestrow
