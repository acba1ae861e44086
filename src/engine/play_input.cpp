/*
 * Turns window input into game operations. HandleKey deals with Escape, arrows, Enter and
 * modifiers itself. Any other key feeds KeyEntry, which collects a column letter and two row
 * digits, then moves the cursor there and plays or places. Board clicks go either to the counting
 * overlay or move the cursor and then play, place or take back. The other commands act on the game
 * and report through game.events; nigiri and resign only produce text for the link and the user.
 */
#include "engine/play_input.h"

#include <algorithm>
#include <memory>
#include <random>

#include "engine/navigation.h"
#include "engine/orientation.h"
#include "engine/session.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

// ((N + value - 1) mod N) + 1 with a mod that never goes negative.
int32_t wrapOntoBoard(int64_t value, int boardSize) {
    // Maps any value onto 1..boardSize, and a board size below 1 is treated as 1. Example for 19:
    // 0 gives (18 % 19) + 1 = 19, 20 gives (38 % 19) + 1 = 1, and -30 gives -12, corrected to 7,
    // then 8.
    const int64_t n = std::max(boardSize, 1);
    int64_t r = (n + value - 1) % n;
    if (r < 0) {
        r += n;
    }
    return static_cast<int32_t>(r + 1);
}

bool isDigit(int key) {
    return key >= '0' && key <= '9';
}

// Enter, or the last digit of a typed coordinate: play or place at view point p.
// Nothing while counting: the counting board would no longer match the board.
void enterPoint(GameState& game, Point p) {
    if (game.countingMode) {
        return;
    }
    if (game.placementMode > 0) {
        PlaceStone(game, p, game.placementMode);
    } else {
        PlayLocalMove(game, p);
    }
}

KeyOutcome typedCoordinate(GameState& game, KeyEntry& entry, int key) {
    // The key after a Ctrl or Alt press is swallowed and the flag cleared; whatever coordinate was
    // typed so far stays.
    if (entry.modifierPending) {
        entry.modifierPending = false;
        return KeyOutcome::Handled;
    }
    const int n = game.boardSize;
    if (entry.column == 0) {
        // A letter whose column lies outside the board is ignored and the entry keeps waiting for
        // a column; keys from 128 up are never columns.
        if (key > 0 && key < 128) {
            const int column = ColumnFromLetter(static_cast<char>(key), "Goban");
            if (column >= 1 && column <= n) {
                entry.column = static_cast<char>(key);
            }
        }
        return KeyOutcome::Handled;
    }
    if (entry.firstDigit == 0) {
        // A non-digit, or a digit above the board size, drops the whole coordinate. Rows always
        // take two digits, so row 4 is typed as 0 then 4, and 0 is accepted as a first digit.
        if (!isDigit(key) || key - '0' > n) {
            entry.clearCoordinate();
        } else {
            entry.firstDigit = static_cast<char>(key);
        }
        return KeyOutcome::Handled;
    }
    const int column = ColumnFromLetter(entry.column, "Goban");
    // A non-digit second key yields n + 2, which is off the board, so nothing is played. Example
    // on 19 lines: D, 1, 6 gives row 16; D, 2, 0 gives 20 and is dropped. The entry is cleared
    // either way.
    const int row = isDigit(key) ? (entry.firstDigit - '0') * 10 + (key - '0') : n + 2;
    entry.clearCoordinate();
    if (column >= 1 && column <= n && row >= 1 && row <= n) {
        // Typed coordinates are record coordinates; they are turned into the view point under the
        // current orientation before the cursor moves.
        const Point view = RecordToView(game, {column, row});
        MoveCursorTo(game, view);
        enterPoint(game, view);
    }
    return KeyOutcome::FocusMoveLabel;
}

}  // namespace

KeyOutcome HandleKey(GameState& game, KeyEntry& entry, int key, KeyModifiers modifiers) {
    if (key == keys::kEscape) {
        entry.clearCoordinate();
        return KeyOutcome::FocusMoveLabel;
    }
    const bool arrow =
        key == keys::kLeft || key == keys::kRight || key == keys::kUp || key == keys::kDown;
    if (arrow) {
        if (modifiers.ctrl || modifiers.alt) {
            return KeyOutcome::NotHandled;  // the turning commands of the menu
        }
        // Shift with an arrow steps through the record: Right and Left by one move, Up and Down by
        // ten.
        if (modifiers.shift) {
            if (key == keys::kRight) {
                StepForward(game, 1);
            } else if (key == keys::kLeft) {
                StepBack(game, 1);
            } else if (key == keys::kUp) {
                StepForward(game, 10);
            } else {
                StepBack(game, 10);
            }
            return KeyOutcome::Handled;
        }
        const int dx = key == keys::kLeft ? -1 : key == keys::kRight ? 1 : 0;
        const int dy = key == keys::kUp ? -1 : key == keys::kDown ? 1 : 0;
        MoveCursor(game, dx, dy);
        return KeyOutcome::Handled;
    }
    if (key == keys::kEnter) {
        enterPoint(game, {game.cursorX, game.cursorY});
        entry.modifierPending = false;
        return KeyOutcome::FocusMoveLabel;
    }
    if (key == keys::kControl || key == keys::kAlt) {
        entry.modifierPending = true;
        return KeyOutcome::Handled;
    }
    if (key == keys::kShift) {
        return KeyOutcome::NotHandled;  // Shift alone types nothing
    }
    return typedCoordinate(game, entry, key);
}

void BoardClick(GameState& game, CountingState& counting, Point p, MouseButton button) {
    if (game.countingMode) {
        // While counting the cursor stays put; left goes to RemoveDead, right to RestoreDead, and
        // other buttons do nothing.
        if (button == MouseButton::Left) {
            RemoveDead(game, counting, p);
        } else if (button == MouseButton::Right) {
            RestoreDead(game, counting, p);
        }
        return;
    }
    // The cursor moves for every button, Other included, even when nothing is then played.
    MoveCursorTo(game, p);
    // In placement mode only the left button places; right does not take back.
    if (game.placementMode > 0) {
        if (button == MouseButton::Left) {
            PlaceStone(game, p, game.placementMode);
        }
        return;
    }
    if (button == MouseButton::Left) {
        PlayLocalMove(game, p);
    } else if (button == MouseButton::Right && game.currentMove > 0) {
        TakeBack(game);
    }
}

void MoveCursor(GameState& game, int dx, int dy) {
    const Point from{game.cursorX, game.cursorY};
    game.cursorX = wrapOntoBoard(int64_t{game.cursorX} + dx, game.boardSize);
    game.cursorY = wrapOntoBoard(int64_t{game.cursorY} + dy, game.boardSize);
    game.events->cursorMoved(from.x, from.y, game.cursorX, game.cursorY);
}

void MoveCursorTo(GameState& game, Point p) {
    const Point from{game.cursorX, game.cursorY};
    game.cursorX = wrapOntoBoard(p.x, game.boardSize);
    game.cursorY = wrapOntoBoard(p.y, game.boardSize);
    game.events->cursorMoved(from.x, from.y, game.cursorX, game.cursorY);
}

bool PlayLocalMove(GameState& game, Point p) {
    const bool played = MakeMove(game, p, game.currentMove, MoveSource::LocalUser).played();
    RefreshCaptureNotes(game);
    if (played) {
        game.events->recordChanged();
    }
    return played;
}

bool PlaceStone(GameState& game, Point p, int mode) {
    if (!game.onBoard(p.x, p.y) || mode < 1 || mode > 3) {
        return false;
    }
    if (mode == 3) {
        game.board[p.x][p.y] = kEmpty;
        game.setupBoard[p.x][p.y] = kEmpty;
        game.events->erasePoint(p.x, p.y);
        game.events->drawEraseMark(p.x, p.y);
    } else {
        const int code = StoneCode(game, mode == 1 ? Colour::Black : Colour::White);
        game.board[p.x][p.y] = code;
        game.setupBoard[p.x][p.y] = code;
        game.events->drawStone(p.x, p.y);
    }
    game.events->recordChanged();
    return true;
}

int CyclePlacementMode(GameState& game) {
    if (!game.countingMode) {
        // Out-of-range modes are clamped first, so 7 becomes 3 and wraps to 0, and -2 becomes 0
        // and steps to 1. While counting the mode is left as it is.
        game.placementMode = (std::clamp(game.placementMode, 0, 3) + 1) % 4;
    }
    return game.placementMode;
}

bool PassCommand(GameState& game) {
    if (game.countingMode) {
        return false;
    }
    const bool played = PlayPass(game).played();
    if (played) {
        game.events->recordChanged();
    }
    return played;
}

RandomDraw SeededRandomDraw() {
    // The engine is shared by every copy of the returned function, so the copies continue one
    // sequence rather than each repeating it.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine]() {
        std::uniform_int_distribution<int32_t> uniform(0, kNigiriMax);
        return uniform(*engine);
    };
}

std::string NigiriText(int32_t r1, int32_t r2) {
    const std::string first = std::to_string(r1);
    return first.substr(0, 1) + "子にぎりました。(" + first + std::to_string(r2) + ")";
}

std::optional<std::string> Nigiri(const GameState& game, const RandomDraw& draw) {
    if (game.countingMode || !draw) {
        return std::nullopt;
    }
    // Clamped so that a supplied draw outside 0..kNigiriMax still yields the expected text.
    const int32_t r1 = std::clamp(draw(), int32_t{0}, kNigiriMax);
    const int32_t r2 = std::clamp(draw(), int32_t{0}, kNigiriMax);
    const std::string text = NigiriText(r1, r2);
    game.events->sendToLink("Data", text);
    game.events->showMessage(text);
    return text;
}

std::string ResignText(const GameState& game) {
    const int next = game.currentMove + 1;
    return game.yourName + "さん、次の手は" + std::string(ColourName(ColourOfMove(game, next))) +
           std::to_string(next) + ":投了です。";
}

std::optional<std::string> Resign(const GameState& game) {
    if (game.countingMode || !game.events->askYesCancel(std::string(kResignQuestion))) {
        return std::nullopt;
    }
    const std::string text = ResignText(game);
    game.events->sendToLink("Data", text);
    return text;
}

bool ToggleShowNumbers(GameState& game) {
    game.showNumbers = !game.showNumbers;
    game.events->repaintBoard();
    return game.showNumbers;
}

void SetKomiText(GameState& game, std::string_view text) {
    game.komiText = StoredText(text);
}

}  // namespace kestrow
