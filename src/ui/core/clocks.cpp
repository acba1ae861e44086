// Clock arithmetic, the clock timer rules and the replay controls' state.
#include "ui/core/clocks.h"

#include <algorithm>
#include <vector>

#include "text/cp932.h"
#include "text/forms.h"

namespace kestrow {

namespace {

// Splits at every colon and keeps empty fields. "1::5" gives "1", "" and "5", and a text without
// colons gives a single field.
std::vector<std::string_view> splitAtColons(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t colon = text.find(':', start);
        if (colon == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
}

std::string lastTwoDigits(long long value) {
    // The leading "0" pads one digit to two, and larger values keep only their last two digits: 5
    // gives "05" and 123 gives "23".
    const std::string text = "0" + std::to_string(value);
    return text.substr(text.size() - 2);
}

}  // namespace

long long ClockSeconds(std::string_view text) {
    long long sign = 1;
    // Only a leading minus counts as the sign; the fields after it are read as a magnitude.
    if (!text.empty() && text.front() == '-') {
        sign = -1;
        text.remove_prefix(1);
    }
    // Any fields before the hours are ignored.
    const std::vector<std::string_view> fields = splitAtColons(text);
    long long magnitude = 0;
    const long long weights[] = {1, 60, 3600};
    for (size_t i = 0; i < 3 && i < fields.size(); ++i) {
        // Fields are weighted from the end. "1:02:03" gives 3 + 2*60 + 1*3600 = 3723.
        magnitude += weights[i] * IntOrDefault(fields[fields.size() - 1 - i], 0);
    }
    return sign * magnitude;
}

std::string ClockText(long long seconds) {
    std::string result;
    // The magnitude is formed in unsigned arithmetic, so negating the most negative value does not
    // overflow.
    unsigned long long t = static_cast<unsigned long long>(seconds);
    if (seconds < 0) {
        result = "-";
        t = 0 - t;
    }
    const auto hours = static_cast<long long>(t / 3600);
    const auto minutes = static_cast<long long>((t % 3600) / 60);
    const auto secs = static_cast<long long>(t % 60);
    if (hours != 0) {
        result += std::to_string(hours) + ":";
    }
    // Minutes and seconds always show two digits, and hours appear only when non-zero. 3723 gives
    // "1:02:03" and -1 gives "-00:01".
    result += lastTwoDigits(minutes) + ":" + lastTwoDigits(secs);
    return result;
}

std::string decrementClock(std::string_view text) {
    return ClockText(ClockSeconds(text) - 1);
}

std::string clockStartText(std::string_view timeText) {
    // The cut counts code points, not bytes, so a multi-byte character is never split. "30分" gives
    // "30:00".
    const std::u32string codePoints = Utf8ToCodePoints(timeText);
    return CodePointsToUtf8(std::u32string_view(codePoints).substr(0, 2)) + ":00";
}

void clockLinkedModeOn(ClockTimerState& timer) {
    timer.enabled = true;
    // The timer is enabled with a zero interval, so ticking() stays false until clockAfterMove
    // sets an interval.
    timer.intervalMs = 0;
}

void clockAfterMove(ClockTimerState& timer, bool linkedModeOn) {
    if (linkedModeOn) {
        // Outside a linked game, a move leaves the timer unchanged.
        timer.intervalMs = 1000;
    }
}

void clockSpectateOn(ClockTimerState& timer) {
    timer.enabled = true;
    timer.intervalMs = 1000;
}

void clockLinkedModeOff(ClockTimerState& timer) {
    timer.enabled = false;
    timer.intervalMs = 0;
}

void clockTick(const GameState& game, GameClocks& clocks) {
    // The clock of the player to move runs.
    clocks.of(OtherColour(ColourOfMove(game, game.currentMove))) -= 1;
}

int replayIntervalMs(int speed) {
    // Speed 1 gives 150 ms per step and speed 10 gives 1500 ms; the speed is clamped first.
    return std::clamp(speed, kReplaySpeedMin, kReplaySpeedMax) * kReplayStepMs;
}

void toggleReplayMode(ReplayState& replay) {
    replay.modeOn = !replay.modeOn;
    if (replay.modeOn) {
        replay.blinkIntervalMs = 0;
        // Going through setReplaySpeed recomputes the interval along with the speed, so the two
        // stay consistent.
        setReplaySpeed(replay, kReplaySpeedMax);
    } else {
        replay.blinkIntervalMs = kBlinkIntervalMs;
        replay.running = false;
        replay.blinkEnabled = true;
    }
}

void setReplaySpeed(ReplayState& replay, int speed) {
    replay.speed = std::clamp(speed, kReplaySpeedMin, kReplaySpeedMax);
    replay.replayIntervalMs = replayIntervalMs(replay.speed);
}

void toggleReplayRunning(ReplayState& replay) {
    replay.running = !replay.running;
    // Blinking runs only while the replay is paused.
    replay.blinkEnabled = !replay.running;
}

std::string startPauseCaption(bool running) {
    return running ? "Pause" : "Start";
}

uint32_t startPauseColour(bool running) {
    return running ? 0xFFFF00u : 0x0000FFu;
}

uint32_t startPauseGround(bool running) {
    return running ? 0x404040u : 0xF0F0F0u;
}

}  // namespace kestrow
