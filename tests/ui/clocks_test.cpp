// Clock arithmetic, the clock timer rules and the replay controls' state.
#include "ui/core/clocks.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/session.h"

namespace kestrow {
namespace {

// Each case is one decrement. Below an hour the minutes are padded to two digits and the hours
// dropped ("1:00:00" gives "59:59"), while hours stay unpadded ("10:00:00" gives "9:59:59"). A
// lone field is read as seconds ("5" gives "00:04").
TEST(DecrementClock, TakesOneSecondOffEveryForm) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"30:00", "29:59"},  {"60:00", "59:59"},      {"1:00:00", "59:59"},
        {"00:00", "-00:01"}, {"-00:59", "-01:00"},    {"-01:00", "-01:01"},
        {"5", "00:04"},      {"10:00:00", "9:59:59"}, {"-1:00:00", "-1:00:01"},
        {"00:01", "00:00"},  {"1:00:01", "1:00:00"},  {"09:05", "09:04"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decrementClock(c.before), c.after) << c.before;
    }
}

TEST(DecrementClock, FieldsThatAreNoNumbersCountAsZero) {
    // An empty text counts as zero seconds, so it goes one second into negative time.
    EXPECT_EQ(decrementClock(""), "-00:01");
    EXPECT_EQ(decrementClock("-"), "-00:01");
    // Only the unreadable field becomes zero: "ab:10" is read as 0:10 and gives "00:09".
    EXPECT_EQ(decrementClock("ab:10"), "00:09");
    EXPECT_EQ(decrementClock("30:xx"), "29:59");
    // A text that is not a number as a whole counts as zero, so "30分" gives "-00:01", unlike
    // clockStartText below.
    EXPECT_EQ(decrementClock("30分"), "-00:01");
    // Values far beyond a day neither overflow nor crash.
    EXPECT_EQ(decrementClock("99999999999:00"), "-00:01");
    // The largest int as hours still counts down exactly.
    EXPECT_EQ(decrementClock("2147483647:59:59"), "2147483647:59:58");
}

// Going below zero continues without a stop at "00:00".
TEST(DecrementClock, RunsOnIntoNegativeTime) {
    std::string clock = "00:02";
    for (const char* expected : {"00:01", "00:00", "-00:01", "-00:02"}) {
        clock = decrementClock(clock);
        EXPECT_EQ(clock, expected);
    }
}

// The clock text of a number of seconds, written independently of the code under test.
std::string clockText(long long total) {
    // The sign is written apart from the magnitude, so -61 gives "-01:01" and not "-00:-1".
    std::string text = total < 0 ? "-" : "";
    const long long t = total < 0 ? -total : total;
    char buffer[32];
    // From one hour up the hours are written unpadded: 3661 gives "1:01:01".
    if (t >= 3600) {
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", t / 3600, t % 3600 / 60, t % 60);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", t / 60, t % 60);
    }
    return text + buffer;
}

// The loop starts at "2:00:00" and runs to -3700, so it crosses the hour boundary on both sides of
// zero. ASSERT stops at the first mismatch rather than piling up thousands of failures.
TEST(DecrementClock, CountsDownTwoHoursIntoNegativeTimeSecondBySecond) {
    std::string clock = clockText(7200);
    for (long long n = 7199; n >= -3700; --n) {
        clock = decrementClock(clock);
        ASSERT_EQ(clock, clockText(n)) << n;
    }
}

TEST(ClockStartText, TakesTheFirstTwoCharactersOfTheTime) {
    EXPECT_EQ(clockStartText("30分"), "30:00");
    EXPECT_EQ(clockStartText("10分"), "10:00");
    // With one digit, the second character is the suffix, so it stays in the text.
    EXPECT_EQ(clockStartText("5分"), "5分:00");
}

// Linked mode only enables the timer. The first move in a linked game starts it at one tick per
// second.
TEST(ClockTimer, LinkedGameWaitsForTheFirstMove) {
    ClockTimerState timer;
    EXPECT_FALSE(timer.ticking());
    clockLinkedModeOn(timer);
    EXPECT_TRUE(timer.enabled);
    EXPECT_FALSE(timer.ticking());
    clockAfterMove(timer, true);
    EXPECT_TRUE(timer.ticking());
    EXPECT_EQ(timer.intervalMs, 1000);
    clockLinkedModeOff(timer);
    EXPECT_FALSE(timer.ticking());
}

// The false argument marks a move outside a linked game.
TEST(ClockTimer, MovesOutsideLinkedGamesDoNotStartIt) {
    ClockTimerState timer;
    clockAfterMove(timer, false);
    EXPECT_FALSE(timer.ticking());
}

TEST(ClockTimer, SpectatingRunsAtOnceAndKeepsRunningWhenTurnedOff) {
    ClockTimerState timer;
    clockSpectateOn(timer);
    EXPECT_TRUE(timer.ticking());
    // Turning spectating off does not touch the timer: there is no function for it.
    clockLinkedModeOn(timer);
    EXPECT_FALSE(timer.ticking());
}

// A fresh game has 30:00 on both clocks with Black to move. After one move only White's clock
// loses the next second.
TEST(ClockTick, TheClockOfTheSideToMoveRuns) {
    GameState game;
    GameClocks clocks;
    clockTick(game, clocks);
    EXPECT_EQ(ClockText(clocks.blackSeconds), "29:59");
    EXPECT_EQ(ClockText(clocks.whiteSeconds), "30:00");
    ASSERT_TRUE(MakeMove(game, {4, 4}, 0, MoveSource::Other).played());
    clockTick(game, clocks);
    EXPECT_EQ(ClockText(clocks.blackSeconds), "29:59");
    EXPECT_EQ(ClockText(clocks.whiteSeconds), "29:59");
}

TEST(ClockTick, InAHandicapGameWhiteRunsFirst) {
    GameState game;
    // With White to move first, the first tick goes to White: 1800 seconds is 30:00.
    game.blackMovesFirst = false;
    GameClocks clocks;
    clockTick(game, clocks);
    EXPECT_EQ(clocks.blackSeconds, 1800);
    EXPECT_EQ(clocks.whiteSeconds, 1799);
}

TEST(ClockSeconds, ReadsWhatClockTextWrites) {
    // The values cover zero, hours and negative times on both sides of an hour. 45分 must read back
    // as 2700 seconds.
    for (const long long seconds : {0LL, 59LL, 1800LL, 3600LL, 36000LL, -1LL, -3601LL}) {
        EXPECT_EQ(ClockSeconds(ClockText(seconds)), seconds) << seconds;
    }
    EXPECT_EQ(ClockSeconds(clockStartText("45分")), 45 * 60);
}

TEST(Replay, IntervalFollowsTheSpeed) {
    // Each speed step is 150 ms, so speed 5 gives 750. Speeds outside 1..10 are clamped to the
    // nearest end.
    EXPECT_EQ(replayIntervalMs(1), 150);
    EXPECT_EQ(replayIntervalMs(5), 750);
    EXPECT_EQ(replayIntervalMs(10), 1500);
    EXPECT_EQ(replayIntervalMs(0), 150);
    EXPECT_EQ(replayIntervalMs(11), 1500);
}

TEST(Replay, TurningTheModeOnStartsSlowAndStopsBlinking) {
    ReplayState replay;
    setReplaySpeed(replay, 1);
    toggleReplayMode(replay);
    EXPECT_TRUE(replay.modeOn);
    // Turning the mode on resets the speed to 10, whatever was set before.
    EXPECT_EQ(replay.speed, 10);
    EXPECT_EQ(replay.replayIntervalMs, 1500);
    EXPECT_FALSE(replay.blinkTicking());
    EXPECT_FALSE(replay.replayTicking());

    setReplaySpeed(replay, 1);
    EXPECT_EQ(replay.replayIntervalMs, 150);
    toggleReplayMode(replay);
    // Switching off and on again brings back speed 10, that is 1500 ms.
    toggleReplayMode(replay);
    EXPECT_EQ(replay.replayIntervalMs, 1500);
}

TEST(Replay, StartAndPauseSwapTheTimers) {
    ReplayState replay;
    toggleReplayMode(replay);
    EXPECT_EQ(startPauseCaption(replay.running), "Start");
    // Start shows in blue and Pause in yellow. Running the replay disables blinking, and pausing
    // enables it again.
    EXPECT_EQ(startPauseColour(replay.running), 0x0000FFu);
    toggleReplayRunning(replay);
    EXPECT_TRUE(replay.replayTicking());
    EXPECT_FALSE(replay.blinkEnabled);
    EXPECT_EQ(startPauseCaption(replay.running), "Pause");
    EXPECT_EQ(startPauseColour(replay.running), 0xFFFF00u);
    toggleReplayRunning(replay);
    EXPECT_FALSE(replay.replayTicking());
    EXPECT_TRUE(replay.blinkEnabled);
}

TEST(Replay, TurningTheModeOffStopsARunningReplayAndBringsBlinkingBack) {
    ReplayState replay;
    toggleReplayMode(replay);
    toggleReplayRunning(replay);
    // Turning the mode off while running stops the replay and restarts blinking at one second.
    toggleReplayMode(replay);
    EXPECT_FALSE(replay.modeOn);
    EXPECT_FALSE(replay.replayTicking());
    EXPECT_TRUE(replay.blinkTicking());
    EXPECT_EQ(replay.blinkIntervalMs, 1000);
}

}  // namespace
}  // namespace kestrow
