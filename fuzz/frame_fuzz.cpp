// Any bytes from a peer, cut into any pieces: the frame decoder never crashes or reads outside its
// input, cuts the same frames however the bytes arrive, and every frame it takes encodes back to
// the bytes it came from.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "link/frame.h"

namespace {

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kestrow;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    FrameDecoder whole;
    std::vector<Frame> wholeFrames;
    const bool wholeOk = whole.feed(bytes, wholeFrames);

    // The first byte chooses the sizes of the pieces the rest arrives in.
    const size_t step = size == 0 ? 1 : 1 + static_cast<uint8_t>(bytes[0]) % 7;
    FrameDecoder pieces;
    std::vector<Frame> pieceFrames;
    bool piecesOk = true;
    for (size_t at = 0; at < bytes.size(); at += step) {
        piecesOk = pieces.feed(bytes.substr(at, step), pieceFrames);
    }
    check(wholeOk == piecesOk);
    check(wholeFrames == pieceFrames);

    std::string encoded;
    for (const Frame& frame : wholeFrames) {
        const std::optional<std::string> frameBytes = EncodeFrame(frame);
        check(frameBytes.has_value());
        check(frameBytes->size() <= kFrameHeaderBytes + kMaxFrameBody);
        encoded += *frameBytes;
    }
    check(bytes.substr(0, encoded.size()) == encoded);
    return 0;
}
