// The frames a partner pokes for the moves of a game, for the benchmarks of the link.
#pragma once

#include <string>
#include <vector>

namespace kestrow::bench {

// The Poke frames of a 250-move game of random legal moves on 19 x 19 (a fixed seed), one "Data"
// poke a move as the partner sends it.
std::vector<std::string> PartnerMoveFrames();

}  // namespace kestrow::bench
