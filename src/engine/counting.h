// Counting a finished position: dead stones taken off and put back on a copy of the board, the
// territory of every empty point, and the result with and without komi.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/game_state.h"

namespace kestrow {

// What the main window keeps for counting besides GameState: the result box's display state and,
// for every stone taken off, which click took it off.
struct CountingState {
    int resultState = 0;  // 0..5; even shows the board result, odd the result with komi
    Grid takenOffBy{};    // view points: the number of the click that took the stone off, or 0
    int removalClicks = 0;
    Grid countedBoard{};  // the board as counting last started from it

    // Font size of the result box in points: 18, 18, 13, 13, 8, 8.
    int resultFontSize() const { return 18 - 5 * (resultState / 2); }
};

// Counting on: no dead stones, countBoard a copy of board, the result shown.
void StartCounting(GameState& game, CountingState& counting);
// Counting off: the overlay goes and the result box is emptied.
void StopCounting(GameState& game);
// The one place where counting follows the board: after any command while counting, when the
// board is no longer the one counting started from (a step, a move, a turn of the board),
// counting starts afresh from the board; then the result is counted and shown. Nothing while
// counting is off.
void RecountAfterCommand(GameState& game, CountingState& counting);
// The menu item "計算" and toolbar button 7: on when off, off when on.
void ToggleCounting(GameState& game, CountingState& counting);

// Left click on the overlay: takes off every stone of the clicked colour that can be reached from
// the clicked stone through empty points and stones of that colour, then counts. False when the
// point holds no stone still on the counting board.
bool RemoveDead(GameState& game, CountingState& counting, Point p);
// Right click on the overlay: puts back exactly the stones the click that took this one off took
// off, then counts. False when the point holds no stone taken off.
bool RestoreDead(GameState& game, CountingState& counting, Point p);

// Territory on countBoard of every view point: 1 or 2 for an empty point bordered only by stones
// of that code, 3 when both codes border it, 0 when no stone does; -1 for a point with a stone.
struct Territory {
    Grid owner{};
    int points[3] = {0, 0, 0};  // points[1], points[2]: territory of code 1 and of code 2
};
Territory CountTerritory(const GameState& game);

// Recounts, sets boardResult and shows the result through the events. The painting of the
// overlay reads CountTerritory itself and need not call this. Nothing while counting is off.
void Count(GameState& game, CountingState& counting);

// The text of the result box for the display state, or nothing when the komi text is not a
// number (the result box then keeps its text).
std::optional<std::string> ResultText(const GameState& game, int resultState);
// Shows ResultText through the events, or reports the komi conversion error.
void ShowResult(const GameState& game, const CountingState& counting);
// A click on the result box: next display state, returns the new font size in points; while
// counting the result is shown anew.
int ClickResultBox(const GameState& game, CountingState& counting);

// "盤面黒10目勝ち", "盤面白3目勝ち", "盤面持碁".
std::string BoardResultText(int boardResult);
// "黒3.5目勝ち", "白0.5目勝ち", "持碁"; nothing when the komi text is not a number.
std::optional<std::string> KomiResultText(int boardResult, std::string_view komiText);
// The komi text as a number: blanks around it allowed, a sign, digits with one decimal point and
// an exponent; nothing for any other text or a value out of range.
std::optional<double> ParseKomi(std::string_view komiText);
// A 32-bit float value in its shortest general form ("3.5", "7", "0.5").
std::string ShortestNumber(float value);

}  // namespace kestrow
