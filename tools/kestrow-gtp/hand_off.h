// Reading the position Kestrow hands to the engine: move number, ko text, size, the engine's
// colour and a text board in any style and any of the eight orientations.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"

namespace kestrow {

enum class Stone : std::uint8_t { None, Black, White };

// Stones indexed [x][y], 1..N in both coordinates; the border stays empty.
using StoneGrid = std::array<std::array<Stone, kGridSize>, kGridSize>;

struct HandOff {
    int moveNumber = 0;  // the last move played; the engine's answer is the next one
    int size = 19;
    bool engineBlack = true;
    std::optional<Point> koPoint;      // view point the engine may not take at once
    std::optional<Point> currentMark;  // view point of the stone marked as the last move
    StoneGrid view{};                  // the stones as the board shows them
    // Orientation codes that agree with the coordinate labels, the likelier first. Two codes
    // remain when only the row labels are there: they differ by a left-right mirror of the view.
    std::vector<int> orientations;
};

struct HandOffReading {
    std::optional<HandOff> handOff;
    std::string error;  // the reason, when handOff is empty
};

// Reads the text of a hand-off (UTF-8, any line ends).
HandOffReading ReadHandOff(std::string_view text);

// The position of a hand-off in record coordinates under one orientation code.
struct RecordPosition {
    int size = 19;
    StoneGrid stones{};
    std::optional<Point> koPoint;
    std::optional<Point> lastMove;
};
RecordPosition ToRecordPosition(const HandOff& handOff, int orientation);

}  // namespace kestrow
