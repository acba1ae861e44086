// The second stage of SGF reading: the main line's nodes, as the tokenizer gives them, turned into
// the game's size, texts, starting position, first player and moves.
#pragma once

#include <vector>

#include "engine/game_state.h"
#include "records/sgf_tree.h"
#include "text/charset.h"

namespace kestrow {

enum class SgfPointEncoding {
    Standard,  // 'a' + x - 1: "aa" is the top-left corner
    HalfTurn,  // 'a' + N - x: the program's older writer
};

// Fills a reset game from the main line. Values are decoded from `charset`; a value that is not
// valid in it but is valid UTF-8 is read as UTF-8 (a file labelled with the wrong set), anything
// else is decoded leniently. Throws RecordFormatError or ConversionError on values the game
// cannot hold.
void ReadSgfGame(const std::vector<SgfNode>& nodes, Charset charset, SgfPointEncoding encoding,
                 GameState& game);

}  // namespace kestrow
