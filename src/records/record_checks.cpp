/*
 * Each check throws RecordFormatError with a Japanese message naming the refused value and the
 * allowed range; a value inside the range returns without effect, so readers call these before
 * storing into the game.
 */
#include "records/record_checks.h"

#include "engine/game_state.h"

namespace kestrow {

void CheckBoardSize(int size) {
    if (size < kMinBoardSize || size > kMaxBoardSize) {
        throw RecordFormatError("碁盤の大きさ " + std::to_string(size) +
                                " 路は扱えません（3路から25路までです）");
    }
}

void CheckHandicap(int handicap) {
    if (handicap < 0 || handicap > 9) {
        throw RecordFormatError("置石 " + std::to_string(handicap) +
                                " 子は扱えません（0子から9子までです）");
    }
}

void CheckOrientation(int code) {
    if (code < 0 || code > 7) {
        throw RecordFormatError("回転 " + std::to_string(code) + " は扱えません（0から7までです）");
    }
}

}  // namespace kestrow
