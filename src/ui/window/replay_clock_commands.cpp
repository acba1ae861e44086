/*
 * Drives two QTimers. The replay timer steps the game with ReplayStep at the interval held in
 * m_replay, and the clock timer runs clockTick on m_clocks at the interval held in m_clock. The
 * menu item, the start/pause button and the speed bar change m_replay through the replay
 * functions; their interval, check mark and button look are then copied to the widgets. The link
 * modes and each move change m_clock, and applyClockTimer or moveMade then start or stop the clock
 * timer to match. The clock texts are shown again after every change of m_clocks.
 */
#include "ui/window/replay_clock_commands.h"

#include "engine/navigation.h"
#include "ui/board/board_widget.h"
#include "ui/board/qt_convert.h"
#include "ui/window/main_window.h"
#include "ui/window/side_panel.h"

namespace kestrow {

ReplayClockCommands::ReplayClockCommands(TGoban& window) : QObject(&window), m_window(window) {
    // The interval is set before any start, so the timer never runs at a default interval.
    m_replayTimer.setInterval(m_replay.replayIntervalMs);
    connect(&m_replayTimer, &QTimer::timeout, this, &ReplayClockCommands::replayTick);
    connect(&m_clockTimer, &QTimer::timeout, this, &ReplayClockCommands::clockTick);
    const MainMenus& menus = window.menus();
    window.provideCommand(menus.autoReplay, [this] { toggleAutoReplay(); });
    // The check mark is then kept equal to m_replay.modeOn by toggleAutoReplay.
    menus.autoReplay->setCheckable(true);
    InfoPanel* info = window.sidePanel()->info();
    connect(info->replayStart, &QPushButton::clicked, this, &ReplayClockCommands::startPauseReplay);
    // The button gets the caption and colours of the current running state before any click.
    showReplayButton();
    // A speed change is copied to the timer at once, so a running replay takes the new pace.
    connect(info->speed, &QScrollBar::valueChanged, this, [this](int speed) {
        setReplaySpeed(m_replay, speed);
        m_replayTimer.setInterval(m_replay.replayIntervalMs);
    });
    // Each restart of the clock tick signalled by the window is handled as a move.
    connect(&window, &TGoban::clockTickRestarted, this, &ReplayClockCommands::moveMade);
    showClocks();
}

// ---- replay ----

void ReplayClockCommands::toggleAutoReplay() {
    toggleReplayMode(m_replay);
    QAction* item = m_window.menus().autoReplay;
    item->setChecked(m_replay.modeOn);
    InfoPanel* info = m_window.sidePanel()->info();
    info->showReplayControls(m_replay.modeOn);
    {
        // The blocker keeps setValue from emitting valueChanged, which would run setReplaySpeed
        // again through the constructor's lambda with the value just read from the state.
        const QSignalBlocker quiet(info->speed);
        info->speed->setValue(m_replay.speed);
    }
    m_replayTimer.setInterval(m_replay.replayIntervalMs);
    // Only stopping happens here; the timer is started by startPauseReplay alone.
    if (!m_replay.replayTicking()) {
        m_replayTimer.stop();
    }
    m_window.board()->setBlinkInterval(m_replay.blinkIntervalMs);
    // Blinking is resumed only when the state allows it; otherwise it is left as it is.
    if (m_replay.blinkEnabled) {
        m_window.board()->resumeBlink();
    }
    showReplayButton();
}

void ReplayClockCommands::startPauseReplay() {
    toggleReplayRunning(m_replay);
    // While the replay runs, the board's blinking is paused; a pause resumes it and stops the
    // timer.
    if (m_replay.running) {
        m_window.board()->pauseBlink();
        m_replayTimer.start(m_replay.replayIntervalMs);
    } else {
        m_window.board()->resumeBlink();
        m_replayTimer.stop();
    }
    showReplayButton();
}

void ReplayClockCommands::showReplayButton() {
    QPushButton* button = m_window.sidePanel()->info()->replayStart;
    button->setText(q(startPauseCaption(m_replay.running)));
    // The colour numbers go through ToQColor and are written as colour names into the style sheet.
    const auto name = [](uint32_t bgr) { return ToQColor(static_cast<int32_t>(bgr)).name(); };
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; font-weight: bold;"
                       " border: 1px solid #808080; border-radius: 3px; }")
            .arg(name(startPauseColour(m_replay.running)),
                 name(startPauseGround(m_replay.running))));
}

void ReplayClockCommands::replayTick() {
    ReplayStep(m_window.game());
}

// ---- clocks ----

void ReplayClockCommands::setClocks(long long seconds) {
    // Both sides get the same time: setClocks(600) shows 600 seconds for black and for white.
    m_clocks = {seconds, seconds};
    showClocks();
}

void ReplayClockCommands::setClock(Colour colour, long long seconds) {
    m_clocks.of(colour) = seconds;
    showClocks();
}

void ReplayClockCommands::showClocks() {
    InfoPanel* info = m_window.sidePanel()->info();
    for (const Colour colour : {Colour::Black, Colour::White}) {
        info->clock(colour)->setText(q(ClockText(m_clocks.of(colour))));
    }
}

void ReplayClockCommands::clockTick() {
    kestrow::clockTick(m_window.game(), m_clocks);
    showClocks();
}

void ReplayClockCommands::applyClockTimer() {
    if (m_clock.ticking()) {
        // The timer is restarted only when stopped or when its interval differs, so a repeated
        // call does not cut a running second short.
        if (!m_clockTimer.isActive() || m_clockTimer.interval() != m_clock.intervalMs) {
            m_clockTimer.start(m_clock.intervalMs);
        }
    } else {
        m_clockTimer.stop();
    }
}

void ReplayClockCommands::linkedModeChanged(bool on) {
    // m_linkedMode is kept for moveMade, which counts it alongside the real-time and
    // correspondence buttons.
    m_linkedMode = on;
    if (on) {
        clockLinkedModeOn(m_clock);
    } else {
        clockLinkedModeOff(m_clock);
    }
    applyClockTimer();
}

void ReplayClockCommands::spectateChanged(bool on) {
    // Turning spectating off leaves the clock state and the timer as they are.
    if (on) {
        clockSpectateOn(m_clock);
        applyClockTimer();
    }
}

void ReplayClockCommands::moveMade() {
    const ToolBars& bars = m_window.toolBars();
    clockAfterMove(m_clock,
                   m_linkedMode || bars.realTime->isChecked() || bars.sendGame->isChecked());
    // A move starts the second of the side now to move afresh.
    if (m_clock.ticking()) {
        // start() is called even on an active timer, so the side now to move gets a full interval
        // before its first tick.
        m_clockTimer.start(m_clock.intervalMs);
    }
}

}  // namespace kestrow
