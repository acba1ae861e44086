// Reading a text board back: finding the board in pasted text (first symbol, edges, row and
// column labels) and the stones it shows, and setting them up as a position without moves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"

namespace kestrow {

// The message when pasted text holds no board.
inline constexpr const char* kNoTextBoardMessage =
    "テキスト碁盤が見つかりません。\r\n（半角文字のみのテキスト碁盤は読み込めません）";

struct TextBoardStone {
    Point point;  // 1..N in both coordinates
    Colour colour = Colour::Black;
    friend bool operator==(const TextBoardStone&, const TextBoardStone&) = default;
};

struct ParsedTextBoard {
    bool found = false;  // the text holds a board symbol
    std::vector<TextBoardStone> stones;
    int dropped = 0;  // stone symbols that fell outside the board
};

// The stones a text board (UTF-8, any line ends) shows on a board of the given size. Reading
// changes nothing, so a caller can parse first and ask about unsaved changes only when the text
// holds a board.
ParsedTextBoard ParseTextBoard(std::string_view text, int boardSize);

// Replaces the game by the parsed position as setup stones: the game is reset (keeping size,
// handicap and which colour moves first) and each stone gets the code of its colour. A text
// without a board changes nothing; the message for the user is returned instead.
std::optional<std::string> ApplyTextBoard(GameState& game, const ParsedTextBoard& parsed);

}  // namespace kestrow
