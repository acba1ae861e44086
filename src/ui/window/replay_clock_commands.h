// The main window's automatic replay ("自動鑑賞(&A)", the start/pause button and the speed bar) and
// the two players' clocks, with their timers.
#pragma once

#include <QObject>
#include <QTimer>

#include "engine/game_state.h"
#include "ui/core/clocks.h"

namespace kestrow {

class TGoban;

class ReplayClockCommands : public QObject {
    Q_OBJECT
  public:
    // Connects the replay controls to the window's menu and side panel; made and owned by the
    // window.
    explicit ReplayClockCommands(TGoban& window);

    QTimer& replayTimer() { return m_replayTimer; }
    QTimer& clockTimer() { return m_clockTimer; }

    void toggleAutoReplay();
    void startPauseReplay();
    void replayTick();
    void clockTick();
    // The link's modes tell the clocks when games start and end.
    void linkedModeChanged(bool on);
    void spectateChanged(bool on);
    // A move was played: the clock of the side to move starts its second afresh.
    void moveMade();
    // Both clocks, as a new game sets them; one player's, as the partner's message gives it.
    void setClocks(long long seconds);
    void setClock(Colour colour, long long seconds);

  private:
    void showReplayButton();
    void applyClockTimer();
    void showClocks();

    TGoban& m_window;
    ReplayState m_replay;
    ClockTimerState m_clock;
    GameClocks m_clocks;
    bool m_linkedMode = false;  // a real-time or correspondence game of the link is on
    QTimer m_replayTimer;
    QTimer m_clockTimer;
};

}  // namespace kestrow
