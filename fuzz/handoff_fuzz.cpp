// A hand-off poked to the engine bridge, however broken, is read or refused without writing
// outside the board: every orientation's position, its GTP commands and its moves stay on 1..N.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gtp_position.h"
#include "hand_off.h"
#include "text/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text =
        kestrow::Cp932ToUtf8Lenient(std::string_view(reinterpret_cast<const char*>(data), size));
    const kestrow::HandOffReading reading = kestrow::ReadHandOff(text);
    if (!reading.handOff) {
        return 0;
    }
    const kestrow::HandOff& handOff = *reading.handOff;
    for (const int code : handOff.orientations) {
        kestrow::RecordPosition position = kestrow::ToRecordPosition(handOff, code);
        for (const std::string& command :
             kestrow::PositionCommands(position, handOff.engineBlack)) {
            if (command.empty()) {
                __builtin_trap();
            }
        }
        for (int x = 1; x <= handOff.size; ++x) {
            const kestrow::Point move{x, handOff.size + 1 - x};
            if (!kestrow::IllegalityOf(position, handOff.engineBlack, move)) {
                kestrow::PlaceStone(position, handOff.engineBlack, move);
            }
        }
        for (size_t x = 0; x < kestrow::kGridSize; ++x) {
            if (position.stones[x][0] != kestrow::Stone::None ||
                position.stones[0][x] != kestrow::Stone::None) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
