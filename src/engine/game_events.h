// What the session asks of the screen, the sound, the clocks and the link while the game changes,
// and the link's hook for played moves. Every call has an empty default, so the engine, the
// readers and the tool run headless.
#pragma once

#include <string>

namespace kestrow {

class GameEvents {
  public:
    virtual ~GameEvents() = default;

    // Board painting, in view coordinates.
    virtual void drawStone(int /*x*/, int /*y*/) {}
    virtual void erasePoint(int /*x*/, int /*y*/) {}
    // The last-move mark of the given move is drawn over in the stone's own colour.
    virtual void redrawMoveMark(int /*move*/) {}
    // All move numbers are drawn again (numbers on).
    virtual void redrawNumbers() {}
    virtual void repaintBoard() {}

    virtual void playStoneSound() {}
    // The one-second clock tick of a linked game starts again.
    virtual void restartClockTick() {}

    // The side panel: move label, prisoner counts, capture notes.
    virtual void moveLabelChanged(const std::string& /*label*/) {}
    virtual void prisonersChanged(int /*black*/, int /*white*/) {}
    virtual void captureNotesChanged(const std::string& /*text*/) {}

    // A message for the user (an information box in the windows).
    virtual void showMessage(const std::string& /*text*/) {}
    // A failure for the user (an error box in the windows).
    virtual void showError(const std::string& text) { showMessage(text); }
    // A warning question with Yes and No; headless answers Yes.
    virtual bool askYesNo(const std::string& /*question*/) { return true; }
    // A warning question with Yes and Cancel; headless answers Yes.
    virtual bool askYesCancel(const std::string& question) { return askYesNo(question); }

    // A text for the communication program under an item ("Data", "MyName", ...).
    virtual void sendToLink(const std::string& /*item*/, const std::string& /*value*/) {}

    // Counting went on or off: menu check, toolbar button 7, marker blink, overlay, repaint.
    virtual void countingChanged(bool /*on*/) {}
    // The result box shows this text; an empty text empties it.
    virtual void resultChanged(const std::string& /*text*/) {}
    // The keyboard cursor moved from one view point to another (its square is drawn anew).
    virtual void cursorMoved(int /*fromX*/, int /*fromY*/, int /*toX*/, int /*toY*/) {}
    // Free placement erased a point: a disc in the marker colour goes on it.
    virtual void drawEraseMark(int /*x*/, int /*y*/) {}
    // The local user changed the record (a move entered): the changed mark goes on.
    virtual void recordChanged() {}
    // The comment box under the board is emptied and marked unchanged.
    virtual void clearComment() {}
};

// The link's hook into the session. After every move the session has played, the answering
// step (AnswerMove) calls exactly one of these, or none: the local user's move of a linked game
// goes to the partner; when the outside engine ("Game" player) is to answer, the position goes
// to it. The game's `linkHandOff` points here; the link sets it to itself.
class LinkHandOff {
  public:
    virtual ~LinkHandOff() = default;

    // Move `move` was the local user's; its message goes to the partner.
    virtual void sendMoveToPartner(int /*move*/) {}
    // The outside engine is to play after move `move`; `koPoint` names the point it may not
    // retake ("D4"), or is empty.
    virtual void handToExternalPlayer(int /*move*/, const std::string& /*koPoint*/) {}
};

}  // namespace kestrow
