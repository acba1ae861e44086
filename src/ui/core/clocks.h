// The game clocks and the automatic replay as plain state: clock arithmetic, when the clock timer
// ticks, and the replay controls' timer intervals, captions and colours, shared by the window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/game_state.h"

namespace kestrow {

// The seconds of a clock text ("30:00", "-00:59", "1:00:00"): the last field seconds, the one
// before minutes, the one before that hours; fields that are not numbers count as 0.
long long ClockSeconds(std::string_view text);
// The clock text of a number of seconds, which may be negative ("29:59", "-00:01", "1:00:00").
std::string ClockText(long long seconds);

// One second less on a clock text ("30:00" → "29:59", "00:00" → "-00:01", "1:00:00" → "59:59").
std::string decrementClock(std::string_view text);

// Clock text a new game starts with: the first two characters of the time text and ":00".
std::string clockStartText(std::string_view timeText);

// Both players' clocks, in seconds; they run on into negative time.
struct GameClocks {
    long long blackSeconds = 30 * 60;
    long long whiteSeconds = 30 * 60;
    long long& of(Colour colour) { return colour == Colour::Black ? blackSeconds : whiteSeconds; }
};

// The clock timer of the main window: ticks only while enabled with a non-zero interval.
struct ClockTimerState {
    bool enabled = false;
    int intervalMs = 0;
    bool ticking() const { return enabled && intervalMs > 0; }
};

// A real-time or correspondence game was turned on: the clocks wait for the next move.
void clockLinkedModeOn(ClockTimerState& timer);
// A move was placed; while a linked game is on, the clocks start running.
void clockAfterMove(ClockTimerState& timer, bool linkedModeOn);
// Spectating was turned on: the clocks run at once.
void clockSpectateOn(ClockTimerState& timer);
// A real-time or correspondence game was turned off: the clocks stop.
void clockLinkedModeOff(ClockTimerState& timer);

// One clock tick: the clock of the side to move loses a second.
void clockTick(const GameState& game, GameClocks& clocks);

// Automatic replay: the speed scroll bar goes from 1 (fastest) to 10 (slowest).
constexpr int kReplaySpeedMin = 1;
constexpr int kReplaySpeedMax = 10;
constexpr int kReplayStepMs = 150;
constexpr int kBlinkIntervalMs = 1000;

// The replay timer's interval for a speed scroll bar position (clamped to 1..10).
int replayIntervalMs(int speed);

// What the replay mode and its Start/Pause button say about the three timers.
struct ReplayState {
    bool modeOn = false;   // the menu check of "自動鑑賞(&A)", the controls' visibility
    bool running = false;  // the Start/Pause button shows "Pause"
    int speed = kReplaySpeedMin;
    int replayIntervalMs = kReplaySpeedMin * kReplayStepMs;
    bool blinkEnabled = true;
    int blinkIntervalMs = kBlinkIntervalMs;  // 0: no blinking
    bool blinkTicking() const { return blinkEnabled && blinkIntervalMs > 0; }
    bool replayTicking() const { return running; }
};

// "自動鑑賞(&A)": flips the mode; on, blinking stops and the speed goes to 10; off, blinking
// comes back and a running replay stops, since the Pause button is hidden with the controls.
void toggleReplayMode(ReplayState& replay);
// The speed scroll bar moved.
void setReplaySpeed(ReplayState& replay, int speed);
// The Start/Pause button.
void toggleReplayRunning(ReplayState& replay);

// Caption and text colour (0x00BBGGRR) of the Start/Pause button.
std::string startPauseCaption(bool running);
uint32_t startPauseColour(bool running);
// The button's ground under that caption: dark under the light aqua of "Pause", light under the red
// of "Start", so that either caption reads.
uint32_t startPauseGround(bool running);

}  // namespace kestrow
