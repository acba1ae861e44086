// The frames a partner pokes for the moves of a game, for the benchmarks of the link.
#pragma once

#include <string>
#include <vector>

#include "link/frame.h"

namespace kestrow::bench {

// The partner's moves of a 250-move game of random legal moves on 19 x 19 (a fixed seed), one
// "Data" poke a move, received one after another through a frame decoder as the link does.
class PartnerMoves {
  public:
    // True once every move has been received: the game must start again with restart().
    bool atEnd() const { return m_next == frames().size(); }
    void restart() { m_next = 0; }
    // The next frame's bytes cut by the decoder: the poke's data.
    const std::string& receiveNext();

  private:
    static const std::vector<std::string>& frames();
    FrameDecoder m_decoder;
    std::vector<Frame> m_received;
    size_t m_next = 0;
};

}  // namespace kestrow::bench
