/*
 * Adapts the engine's GameEvents callbacks to the TGoban window. Drawing and sound calls pass
 * straight to the board widget. Text arrives as std::string and is converted by q() before it
 * reaches labels, panels and message boxes. Link text and clock restarts leave as the window's
 * signals.
 */
#include "ui/window/window_events.h"

#include <QString>

#include "ui/board/board_widget.h"
#include "ui/board/qt_convert.h"
#include "ui/window/main_window.h"

namespace kestrow {
void WindowEvents::drawStone(int x, int y) {
    m_window.board()->drawStone(x, y);
}

void WindowEvents::erasePoint(int x, int y) {
    m_window.board()->erasePoint(x, y);
}

void WindowEvents::redrawMoveMark(int move) {
    m_window.board()->redrawMoveMark(move);
}

void WindowEvents::redrawNumbers() {
    m_window.board()->redrawNumbers();
}

void WindowEvents::repaintBoard() {
    m_window.board()->repaintBoard();
}

void WindowEvents::playStoneSound() {
    m_window.board()->playStoneSound();
}

void WindowEvents::restartClockTick() {
    emit m_window.clockTickRestarted();
}

void WindowEvents::moveLabelChanged(const std::string& label) {
    m_window.moveLabel()->setText(q(label));
}

void WindowEvents::prisonersChanged(int black, int white) {
    InfoPanel* info = m_window.sidePanel()->info();
    info->blackPrisoners->setText(QString::number(black));
    info->whitePrisoners->setText(QString::number(white));
}

void WindowEvents::captureNotesChanged(const std::string& text) {
    m_window.sidePanel()->notes()->captureNotes->setPlainText(q(text));
}

void WindowEvents::showMessage(const std::string& text) {
    m_window.showInformation(q(text));
}

void WindowEvents::showError(const std::string& text) {
    m_window.showError(q(text));
}

bool WindowEvents::askYesNo(const std::string& question) {
    return m_window.askYesNo(q(question));
}

bool WindowEvents::askYesCancel(const std::string& question) {
    return m_window.askYesCancel(q(question));
}

void WindowEvents::sendToLink(const std::string& item, const std::string& value) {
    emit m_window.linkText(q(item), q(value));
}

void WindowEvents::countingChanged(bool on) {
    // The menu item and the toolbar button are both set, so the two stay in step whichever one
    // started counting.
    m_window.menus().count->setChecked(on);
    m_window.toolBars().count->setChecked(on);
    if (on) {
        m_window.board()->pauseBlink();
    } else {
        m_window.board()->resumeBlink();
    }
    // Runs last, after both checks and the blink state are set for the new mode.
    m_window.refreshCounting();
}

void WindowEvents::resultChanged(const std::string& text) {
    ResultBox* box = m_window.sidePanel()->info()->resultBox;
    // The font size is set before the text, so the new result is drawn at the counting state's
    // size.
    box->setResultPoints(m_window.counting().resultFontSize());
    box->setResult(q(text));
}

void WindowEvents::cursorMoved(int fromX, int fromY, int toX, int toY) {
    m_window.board()->cursorMoved(fromX, fromY, toX, toY);
}

void WindowEvents::drawEraseMark(int x, int y) {
    m_window.board()->drawEraseMark(x, y);
}

void WindowEvents::recordChanged() {
    m_window.setRecordModified(true);
}

void WindowEvents::clearComment() {
    NotePanel* notes = m_window.sidePanel()->notes();
    // The blocker keeps the clear from reaching the comment's signal handlers. Resetting the
    // modified flag means the empty comment does not count as an edit.
    const QSignalBlocker quiet(notes->comment);
    notes->comment->clear();
    notes->comment->document()->setModified(false);
}

}  // namespace kestrow
