// The communication toolbar's five buttons and their menu items under "通信(&T)": which flags each
// press sets, what it sends to the communication program and what the window does after it.
#pragma once

#include <array>
#include <string>

namespace kestrow {

enum class LinkButton { Connect, RealTimeRoom, RealTimeGame, SendGame, Spectate };
constexpr int kLinkButtonCount = 5;

struct LinkFlags {
    bool linkOn = false;         // connected to PiPoPa
    bool rtRoomOn = false;       // present in the real-time room
    bool rtGameOn = false;       // a real-time game (ＲＴ碁) is played
    bool sendGameOn = false;     // a correspondence game (ＳＥＮＤ碁, SD) is played
    bool okameOn = false;        // spectating (オカメ)
    bool openRequested = false;  // PiPoPa asked for the connection ("Open")

    // A real-time or correspondence game: moves go to the partner, the clocks run.
    bool linkedGame() const { return rtGameOn || sendGameOn; }
    // One of the three modes: my and your names go to the partner.
    bool anyMode() const { return rtGameOn || sendGameOn || okameOn; }
};

// What the buttons' handlers ask of the window and the link.
class LinkControls {
  public:
    virtual ~LinkControls() = default;

    // SendToLink: a poke to PiPoPa, silently dropped while its conversation is closed.
    virtual void sendToLink(const std::string& word, const std::string& value) = 0;
    // Client conversation 1 ("PIPOPA"), started when needed. False when the link cannot be used
    // at all (the window has told the user why); the connect button then stays up.
    virtual bool openPartnerConversation() = 0;
    virtual void closePartnerConversation() = 0;
    // The flags or the buttons changed: the buttons, check marks and the game follow them.
    virtual void linkStateChanged() = 0;
    // A real-time or correspondence game began: colour buttons from the players' names, clock
    // timer enabled.
    virtual void linkedGameStarted() = 0;
    // It ended: clock timer disabled.
    virtual void linkedGameEnded() = 0;
    // Spectating began: both colour buttons released, the clock timer enabled at 1000 ms.
    virtual void spectatingStarted() = 0;
    // ArrangeMyYour: my and your names (sent to PiPoPa while a mode is on).
    virtual void arrangeMyYour() = 0;
    // The side panel's message box: visible while counting or in a linked game, editable only in
    // a linked game while not counting.
    virtual void applyMessageBoxRule() = 0;
};

class LinkButtons {
  public:
    explicit LinkButtons(LinkControls& controls) : m_controls(controls) {}

    const LinkFlags& flags() const { return m_flags; }
    // A button shows pressed and its menu item checked.
    bool isDown(LinkButton button) const { return m_down[index(button)]; }

    // The button (by a click) went down or up; its handler runs.
    void setDown(LinkButton button, bool down);
    // The menu item (F6..F10): flips its check mark, the button follows, the handler runs.
    void toggle(LinkButton button) { setDown(button, !isDown(button)); }

    // "Open" received: the connect button goes down and its handler runs without sending "Open".
    void partnerRequestedOpen();
    // "RTIn" received: the RT button goes down or up and its handler runs.
    void partnerSetRealTimeRoom(bool present) { setDown(LinkButton::RealTimeRoom, present); }
    // PiPoPa closed its conversation with Kestrow's server: client conversation 1 is closed and,
    // unless the outside engine plays, the connect button goes up with its handler.
    void partnerClosed(bool externalPlayer);
    // The connect button is down: the program refuses to end.
    bool connected() const { return isDown(LinkButton::Connect); }

  private:
    static int index(LinkButton button) { return static_cast<int>(button); }
    void connectHandler(bool down);
    void roomHandler(bool down);
    void gameHandler(LinkButton button, bool down);
    void spectateHandler(bool down);
    void send(const char* word, bool on) { m_controls.sendToLink(word, on ? "1" : "0"); }
    void showModes();

    LinkControls& m_controls;
    LinkFlags m_flags;
    std::array<bool, kLinkButtonCount> m_down{};
};

}  // namespace kestrow
