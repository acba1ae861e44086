// What the session asks of the main window, answered by the board area, the side panel, the
// toolbars, message boxes and the window's signals for the link and the clocks.
#pragma once

#include "engine/game_events.h"

namespace kestrow {

class TGoban;

class WindowEvents : public GameEvents {
  public:
    explicit WindowEvents(TGoban& window) : m_window(window) {}

    void drawStone(int x, int y) override;
    void erasePoint(int x, int y) override;
    void redrawMoveMark(int move) override;
    void redrawNumbers() override;
    void repaintBoard() override;
    void playStoneSound() override;
    void restartClockTick() override;
    void moveLabelChanged(const std::string& label) override;
    void prisonersChanged(int black, int white) override;
    void captureNotesChanged(const std::string& text) override;
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    bool askYesNo(const std::string& question) override;
    bool askYesCancel(const std::string& question) override;
    void sendToLink(const std::string& item, const std::string& value) override;
    void countingChanged(bool on) override;
    void resultChanged(const std::string& text) override;
    void cursorMoved(int fromX, int fromY, int toX, int toY) override;
    void drawEraseMark(int x, int y) override;
    void recordChanged() override;
    void clearComment() override;

  private:
    TGoban& m_window;
};

}  // namespace kestrow
