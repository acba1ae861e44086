// Reading any pasted text as a text board never writes outside the board: every stone it finds
// lies on 1..N and the border of the grids stays empty.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/cp932.h"
#include "textboard/board_parse.h"
#include "textboard/text_board.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const int boardSize = kestrow::kMinBoardSize + data[0] % 23;
    const std::string text = kestrow::DecodeExternalText(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const kestrow::ParsedTextBoard parsed = kestrow::ParseTextBoard(text, boardSize);
    for (const kestrow::TextBoardStone& stone : parsed.stones) {
        if (stone.point.x < 1 || stone.point.x > boardSize || stone.point.y < 1 ||
            stone.point.y > boardSize) {
            __builtin_trap();
        }
    }
    kestrow::GameState game;
    game.boardSize = boardSize;
    game.blackMovesFirst = data[0] & 0x80;
    if (kestrow::ApplyTextBoard(game, parsed)) {
        return 0;
    }
    for (int i = 0; i < kestrow::kGridSize; ++i) {
        if (game.board[0][i] || game.board[i][0] || game.board[boardSize + 1][i] ||
            game.board[i][boardSize + 1]) {
            __builtin_trap();
        }
    }
    // What was read renders again in every style.
    for (int style = 1; style <= 4; ++style) {
        kestrow::RenderTextBoard(game, static_cast<kestrow::TextBoardStyle>(style), {},
                                 kestrow::RenderMode::RenderOnly);
    }
    return 0;
}
