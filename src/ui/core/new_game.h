// The new-game dialog as plain state (its lists, initial values and control rules) and the
// new-game command that turns a confirmed dialog into a fresh game on the board.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "engine/players.h"
#include "ui/core/handicap_memory.h"

namespace kestrow {

inline const std::vector<std::string> kNewGameSizeItems = {"19路", "13路", "9路",  "10路", "3路",
                                                           "5路",  "7路",  "11路", "15路", "17路",
                                                           "21路", "23路", "25路"};
inline const std::vector<std::string> kNewGameKomiItems = {
    "6.5", "5.5", "0", "0.5", "1.5", "2.5", "3.5", "4.5", "-0.5", "-1.5", "-2.5", "-3.5", "-4.5"};
inline const std::vector<std::string> kNewGameTimeItems = {
    "10分", "15分", "20分", "25分", "30分", "35分", "40分", "45分", "50分", "55分", "60分"};
inline const std::vector<std::string> kGameKindItems = {"普通の碁", "ＲＴ碁", "ＳＤ碁"};

// The state of TShinkiForm; the window shows it and forwards every user change here.
class NewGameForm {
  public:
    NewGameForm();

    // Opening the dialog: the memory file, the player lists, the game kind from the link state
    // and, when neither colour button is down, "　黒番" pressed.
    void open(const std::string& memoryFile, const PlayerPanel& players, bool realTimeMode,
              bool correspondenceMode, bool rtButtonOn);
    // OK: the opponent's handicap and komi go into the memory, which is written back whole.
    // Returns the message for the user when the file could not be written.
    std::optional<std::string> confirm();

    // A colour button went down or up.
    void setColourButton(Colour side, bool pressed);
    // A player box's text was chosen or typed.
    void playerChanged(Colour side, const std::string& text);
    void sizeChanged(const std::string& text);
    void handicapChanged(const std::string& text);
    void timeChanged(const std::string& text);

    // The board size of the size text (3..25).
    int boardSize() const;

    std::string myName, myId;
    HandicapMemory memory;
    std::string memoryFile;
    PlayerPanel players;

    bool blackDown = false, whiteDown = false;
    std::string blackName, blackId, whiteName, whiteId;
    bool& down(Colour side) { return side == Colour::Black ? blackDown : whiteDown; }
    bool down(Colour side) const { return side == Colour::Black ? blackDown : whiteDown; }
    std::string& name(Colour side) { return side == Colour::Black ? blackName : whiteName; }
    const std::string& name(Colour side) const {
        return side == Colour::Black ? blackName : whiteName;
    }
    std::string& id(Colour side) { return side == Colour::Black ? blackId : whiteId; }
    const std::string& id(Colour side) const { return side == Colour::Black ? blackId : whiteId; }
    std::string sizeText = "19路";
    std::vector<std::string> handicapItems;
    std::string handicapText = "0";
    std::string komiText = "6.5";
    std::string timeText = "30分";
    std::string gameKind = "普通の碁";

    // Caption of a colour button: "私" or "　" followed by its word.
    std::string caption(Colour side) const;
};

// Reads the number before a final "路" (19 when it is not a number, kept within 3..25).
int sizeFromText(std::string_view text);

// What the new-game command asks of the main window, the link and the file commands.
class NewGameHost {
  public:
    virtual ~NewGameHost() = default;
    virtual bool rtButtonOn() const { return false; }
    virtual bool realTimeModeOn() const { return false; }
    virtual bool correspondenceModeOn() const { return false; }
    virtual void sendToLink(const std::string& /*item*/, const std::string& /*text*/) {}
    // The unsaved-changes question; false when the user cancelled.
    virtual bool resolveUnsavedChanges() { return true; }
    // Shows the dialog modally; true when confirmed.
    virtual bool runNewGameDialog(NewGameForm& form) = 0;
    virtual void showPlayerNames(const std::string& /*black*/, const std::string& /*white*/) {}
    // The colour the user plays, none when neither player is theirs.
    virtual void setUserColour(std::optional<Colour> /*user*/) {}
    virtual void setClocks(long long /*seconds*/) {}
    virtual void layoutBoard() {}
    virtual void setUntitledCaption() {}
    // The stone colours follow who moves first; the board is redrawn.
    virtual void boardStonesChanged() {}
    virtual void setRealTimeMode(bool /*on*/) {}
    virtual void setCorrespondenceMode(bool /*on*/) {}
    // Arranges my and your names by the marked side (and examines the new players).
    virtual void arrangePlayers() {}
    virtual void clearRecordModified() {}
    virtual void showError(const std::string& /*message*/) {}
};

// The link message that announces a new linked game to the opponent.
std::string newGameAnnouncement(const std::string& yourName, int handicap, bool userIsWhite,
                                const std::string& timeText);

// "新規対局(&N)": the whole command. The form keeps the last dialog values between calls.
void newGame(GameState& game, NewGameForm& form, PlayerPanel& players, NewGameHost& host);

// The steps after a confirmed dialog (the reset of the game to the link announcement).
// Returns false when a size or handicap text was no number (the steps before stay done).
bool startNewGame(GameState& game, const NewGameForm& form, PlayerPanel& players,
                  NewGameHost& host);

}  // namespace kestrow
