/*
 * Builds the "Data" poke frames of a 250-move random game once per process, then hands them out
 * one by one. receiveNext passes each frame through the member decoder and returns its data;
 * callers check atEnd and call restart after the last frame.
 */
#include "partner_moves.h"

#include <random>

#include "engine/orientation.h"
#include "engine/placement.h"
#include "link/frame.h"
#include "link/poke_text.h"

namespace kestrow::bench {
namespace {

std::vector<std::string> PartnerMoveFrames() {
    GameState game;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(1, 19);
    std::vector<std::string> frames;
    while (game.currentMove < 250) {
        const Point p{coordinate(random), coordinate(random)};
        // Points the game refuses are drawn again, so every frame stands for a played move and
        // exactly 250 frames are made.
        if (!PlayMove(game, p, game.currentMove).played()) {
            continue;
        }
        // The poke carries the move in record coordinates, converted from the view point the game
        // was played at.
        const Point record = ViewToRecord(game, p);
        const std::string data =
            PokeData({"Data", std::to_string(record.x), std::to_string(record.y),
                      std::to_string(game.currentMove), "29:40"});
        frames.push_back(*EncodeFrame({FrameKind::Poke, std::string(kLinkItem), data}));
    }
    return frames;
}

}  // namespace

const std::vector<std::string>& PartnerMoves::frames() {
    static const std::vector<std::string> made = PartnerMoveFrames();
    return made;
}

const std::string& PartnerMoves::receiveNext() {
    m_received.clear();
    // The frame index is not bounded here, so a caller must check atEnd first. Clearing m_received
    // makes front() this frame's own decoded result.
    m_decoder.feed(frames()[m_next++], m_received);
    return m_received.front().data;
}

}  // namespace kestrow::bench
