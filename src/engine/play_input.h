// The user's actions on the main window turned into game operations: board clicks, the keyboard
// cursor and typed coordinates, pass, free placement, nigiri, resign, numbers and the komi box.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/counting.h"
#include "engine/game_state.h"

namespace kestrow {

enum class MouseButton { Left, Right, Other };

// Key codes as the keyboard reports them: letters and main-keyboard digits are their upper-case
// ASCII codes; the others are these.
namespace keys {
constexpr int kEnter = 0x0D;
constexpr int kShift = 0x10;
constexpr int kControl = 0x11;
constexpr int kAlt = 0x12;
constexpr int kEscape = 0x1B;
constexpr int kLeft = 0x25;
constexpr int kUp = 0x26;
constexpr int kRight = 0x27;
constexpr int kDown = 0x28;
}  // namespace keys

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The typed-coordinate entry: a column letter and two row digits (0 = not yet typed), and the
// flag set by a Ctrl or Alt press so that the key after it is not taken as a coordinate.
struct KeyEntry {
    char column = 0;
    char firstDigit = 0;
    char secondDigit = 0;
    bool modifierPending = false;

    void clearCoordinate() { column = firstDigit = secondDigit = 0; }
};

enum class KeyOutcome {
    NotHandled,      // the key is left to the controls
    Handled,         // the key was used
    FocusMoveLabel,  // the key was used and the move label box takes the focus
};

// One key on the main window. The window passes keys while the move label box has the focus,
// and Esc always.
KeyOutcome HandleKey(GameState& game, KeyEntry& entry, int key, KeyModifiers modifiers);

// A click on the board at view point p (from the board geometry). While counting the click goes
// to the counting overlay; otherwise the cursor moves there and, by button and placement mode,
// a stone is played, placed or taken back. The window then gives the move label box the focus.
void BoardClick(GameState& game, CountingState& counting, Point p, MouseButton button);

// The keyboard cursor moves by (dx, dy), wrapping around the edges of the board.
void MoveCursor(GameState& game, int dx, int dy);
// The keyboard cursor moves to p (wrapped onto the board like a move).
void MoveCursorTo(GameState& game, Point p);

// The local user's move at view point p: played, capture notes refreshed, the record marked
// changed when a move was made. True when a move was made.
bool PlayLocalMove(GameState& game, Point p);

// Free placement at view point p: mode 1 a black stone, 2 a white stone, 3 erase; the stone goes
// into board and setupBoard without any rule. False off the board or for another mode.
bool PlaceStone(GameState& game, Point p, int mode);

// Toolbar button 8: placement mode 0 → 1 → 2 → 3 → 0; returns the new mode (pressed for 1..3).
int CyclePlacementMode(GameState& game);

// Toolbar button 6, "１手パスします。". Nothing while counting. True when the pass was made.
bool PassCommand(GameState& game);

// A uniform draw from 0..kNigiriMax.
constexpr int32_t kNigiriMax = 1410065406;
using RandomDraw = std::function<int32_t()>;
// A draw seeded once from the system's random device.
RandomDraw SeededRandomDraw();

// "5子にぎりました。(5127)" for r1 = 512 and r2 = 7.
std::string NigiriText(int32_t r1, int32_t r2);
// Nigiri: two draws, the text to the link under "Data" and shown to the user. Nothing while
// counting. The game does not change.
std::optional<std::string> Nigiri(const GameState& game, const RandomDraw& draw);

// The question asked before resigning.
inline constexpr std::string_view kResignQuestion =
    "投了ボタンを押しましたね。\rほんとに投了しますか？";
// "<yourName>さん、次の手は黒5:投了です。"
std::string ResignText(const GameState& game);
// Resign: asks with Yes and Cancel; on Yes the text goes to the link under "Data" and is
// returned. Nothing while counting or on Cancel. The game does not change.
std::optional<std::string> Resign(const GameState& game);

// The menu item "碁石に数字を入れる(&N)": flips the numbers on the stones, repaints; returns the
// new check mark (the capture-notes box is shown with it, the comment box hidden).
bool ToggleShowNumbers(GameState& game);

// Every change of the komi box: the text, cut to 255 bytes, becomes komiText.
void SetKomiText(GameState& game, std::string_view text);

}  // namespace kestrow
