/*
 * Gives every GameState do-nothing event and link targets and holds the shared helpers for
 * resetting a game, a move's colour and stone code, stored texts and column letters. The two
 * silent targets are function-local statics, shared by every game built without its own targets.
 */
#include "engine/game_state.h"

#include "text/cp932.h"

namespace kestrow {
namespace {

GameEvents& silentEvents() {
    static GameEvents none;
    return none;
}

LinkHandOff& noLink() {
    static LinkHandOff none;
    return none;
}

}  // namespace

GameState::GameState() : events(&silentEvents()), linkHandOff(&noLink()) {}

std::string StoredText(std::string_view text) {
    return CutToCp932Bytes(text, kMaxTextBytes);
}

std::string_view ColourName(Colour colour) {
    return colour == Colour::Black ? "黒" : "白";
}

// Board size, handicap and who moves first are left as they are; the cleared move label and zero
// prisoners are reported at the end.
void ResetGame(GameState& game) {
    game.blackName.clear();
    game.blackId.clear();
    game.whiteName.clear();
    game.whiteId.clear();
    game.settings = BoardSettings{};
    game.orientation = 0;
    game.lastMove = 0;
    game.currentMove = 0;
    game.koMove = -1;
    game.koX = 0;
    game.koY = 0;
    game.board = Grid{};
    game.setupBoard = Grid{};
    game.numberBoard = Grid{};
    game.prisonersBlack = 0;
    game.prisonersWhite = 0;
    game.moves.fill(kNoMove);
    game.komiText = "0";
    game.captureLog.fill(CaptureEntry{});
    game.captureNotes.clear();
    game.moveLabel = "0手まで";
    // The keyboard cursor starts off the board, as at start-up.
    game.cursorX = 0;
    game.cursorY = 0;
    game.events->moveLabelChanged(game.moveLabel);
    game.events->prisonersChanged(0, 0);
}

// With black first, an odd move is black, so move 3 is black and move 0 white; white first swaps
// them.
Colour ColourOfMove(const GameState& game, int n) {
    const bool odd = n % 2 != 0;
    return (game.blackMovesFirst == odd) ? Colour::Black : Colour::White;
}

int StoneCodeOfMove(int n) {
    return n % 2 + 1;
}

// Column 1 is 'A'; in Goban style columns from 9 on move one letter on to skip I, so 9 is 'J' and
// 19 is 'T'.
std::string ColumnLetter(int column, std::string_view style) {
    int code = 64 + column;
    if (style == "Goban" && column >= 9) {
        code += 1;
    }
    return std::string(1, static_cast<char>(code));
}

// In Goban style 'J' (74) gives 74 - 65 = 9, undoing ColumnLetter.
int ColumnFromLetter(char letter, std::string_view style) {
    const int code = static_cast<unsigned char>(letter);
    if (style == "Goban" && code > 'I') {
        return code - 65;
    }
    return code - 64;
}

}  // namespace kestrow
