/*
 * Checks the link's binary framing: EncodeFrame writes a four-byte big-endian body length, then a
 * kind byte and the fields for that kind, and FrameDecoder rebuilds frames from a stream however
 * it is split. The tests pin the exact bytes of two frames. They round-trip a list of frames both
 * whole and one byte at a time, and probe the size limit from both sides. They also show that
 * malformed input breaks the decoder for good, after it has handed over the frames that came
 * before the fault.
 */
#include "link/frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrow {
namespace {

// Encodes a frame the test expects to be accepted; a refused frame records a failure and yields an
// empty string, so the following comparison fails instead of the optional throwing.
std::string encoded(const Frame& frame) {
    const std::optional<std::string> bytes = EncodeFrame(frame);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

// Builds the four-byte big-endian length prefix by hand, so tests can write headers the encoder
// would never produce; 34 gives the bytes 0, 0, 0, 34.
std::string lengthHeader(uint32_t length) {
    return {static_cast<char>(length >> 24), static_cast<char>((length >> 16) & 0xFF),
            static_cast<char>((length >> 8) & 0xFF), static_cast<char>(length & 0xFF)};
}

// A function-local static keeps the returned reference valid, so both decodes compare against one
// list. The last entry, a Poke with empty name and data, checks that zero-length fields survive
// the round trip.
const std::vector<Frame>& everyKind() {
    static const std::vector<Frame> frames = {
        {FrameKind::Connect, "DdeServerConv1", ""},
        {FrameKind::Accept, "", ""},
        {FrameKind::Poke, "DdeServerItem1", std::string("Kestrow\r\nRT\r\n1\r\n\0", 17)},
        {FrameKind::Request, "DdeServerItem1", ""},
        {FrameKind::Answer, "DdeServerItem1", "RTIn\r\n0\r\n"},
        {FrameKind::Close, "", ""},
        {FrameKind::Poke, "", ""},
    };
    return frames;
}

TEST(FrameTest, PokeOfSendToLinkHasTheDocumentedBytes) {
    // Built with an explicit length of 17 because a plain literal would stop at the trailing NUL.
    const std::string data("Kestrow\r\nRT\r\n1\r\n\0", 17);
    // Body length 34 = one kind byte (3 for Poke) + a two-byte name length (0x000E = 14) + the
    // 14-byte name + 17 data bytes.
    const std::string expected =
        lengthHeader(1 + 2 + 14 + 17) + "\x03" + std::string("\0\x0e", 2) + "DdeServerItem1" + data;
    EXPECT_EQ(encoded({FrameKind::Poke, "DdeServerItem1", data}), expected);
    // A Connect carries a version byte, 1, between the kind and the name length, so a
    // one-character name gives a body of 1 + 1 + 2 + 1 = 5.
    EXPECT_EQ(encoded({FrameKind::Connect, "T", ""}),
              lengthHeader(5) + "\x01\x01" + std::string("\0\x01", 2) + "T");
}

TEST(FrameTest, EveryKindReadsBackWholeOrByteByByte) {
    // All frames are concatenated so that several frame boundaries fall inside a single feed.
    std::string stream;
    for (const Frame& frame : everyKind()) {
        stream += encoded(frame);
    }
    FrameDecoder whole;
    std::vector<Frame> frames;
    EXPECT_TRUE(whole.feed(stream, frames));
    EXPECT_EQ(frames, everyKind());

    // Fed one byte per call, the decoder must carry partial headers and bodies across calls; every
    // call returns true because nothing is malformed.
    FrameDecoder trickle;
    frames.clear();
    for (const char byte : stream) {
        ASSERT_TRUE(trickle.feed(std::string_view(&byte, 1), frames));
    }
    EXPECT_EQ(frames, everyKind());
}

TEST(FrameTest, LargestFrameIsTakenOneByteMoreIsRefused) {
    const std::string item = "DdeServerItem1";
    // MaxFrameData gives the data length that fills the body exactly to kMaxFrameBody for this
    // name, so the encoded size is the header plus that bound.
    const std::string data(MaxFrameData(item), 'x');
    const std::string bytes = encoded({FrameKind::Poke, item, data});
    EXPECT_EQ(bytes.size(), kFrameHeaderBytes + kMaxFrameBody);
    std::vector<Frame> frames;
    FrameDecoder decoder;
    EXPECT_TRUE(decoder.feed(bytes, frames));
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_EQ(frames[0].data, data);

    // One more data byte pushes the body past the bound, and the encoder refuses it.
    EXPECT_FALSE(EncodeFrame({FrameKind::Poke, item, data + "x"}));
    // A Close may carry no name and a Request no data, and a 70000-byte name cannot be written in
    // the two-byte name length, whose largest value is 65535.
    EXPECT_FALSE(EncodeFrame({FrameKind::Close, "name", ""}));
    EXPECT_FALSE(EncodeFrame({FrameKind::Request, "item", "data"}));
    EXPECT_FALSE(EncodeFrame({FrameKind::Connect, std::string(70000, 't'), ""}));
}

// Labels a byte sequence in the trace so that a failing case can be told apart.
struct BrokenCase {
    const char* name;
    std::string bytes;
};

TEST(FrameTest, MalformedStreamsBreakTheDecoder) {
    // A valid frame before and after each bad sequence shows exactly where the decoder stops.
    const std::string poke = encoded({FrameKind::Poke, "item", "data"});
    // Lengths are refused above kMaxFrameBody and at zero. Kind bytes 0 and 7 are refused. The
    // name cases declare a length of 9 with one byte left, or give only one byte of the length.
    // Close (kind 6) and Request (kind 4) with trailing bytes are refused, as are Connects of
    // version 2 or without a version. Plain text is read as a length from its first four bytes.
    const std::vector<BrokenCase> cases = {
        {"a length of 1 GB", lengthHeader(1U << 30)},
        {"the largest length", lengthHeader(0xFFFFFFFF)},
        {"a length one past the bound", lengthHeader(kMaxFrameBody + 1)},
        {"a zero length", lengthHeader(0)},
        {"kind 0", lengthHeader(1) + std::string(1, '\0')},
        {"kind 7", lengthHeader(1) + "\x07"},
        {"a name running past its body", lengthHeader(4) + "\x04" + std::string("\0\x09", 2) + "x"},
        {"a name length cut off", lengthHeader(2) + std::string("\x04\x00", 2)},
        {"bytes after a Close", lengthHeader(2) + "\x06x"},
        {"bytes after a Request's name",
         lengthHeader(5) + "\x04" + std::string("\0\x01", 2) + "ab"},
        {"a Connect of another version",
         lengthHeader(5) + "\x01\x02" + std::string("\0\x01", 2) + "T"},
        {"a Connect without version", lengthHeader(1) + "\x01"},
        {"text instead of frames", "Kestrow\r\nOpen\r\n\r\n"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDecoder decoder;
        std::vector<Frame> frames;
        // A good frame before the fault is still delivered; nothing after it is taken.
        EXPECT_FALSE(decoder.feed(poke + c.bytes + poke, frames));
        EXPECT_TRUE(decoder.broken());
        ASSERT_EQ(frames.size(), 1U);
        EXPECT_EQ(frames[0].data, "data");
        // Once broken, the decoder refuses even a valid frame and appends nothing.
        EXPECT_FALSE(decoder.feed(poke, frames));
        EXPECT_EQ(frames.size(), 1U);
    }
}

TEST(FrameTest, HugeLengthBreaksAtTheHeaderWithoutWaitingForTheBody) {
    FrameDecoder decoder;
    std::vector<Frame> frames;
    const std::string header = lengthHeader(1U << 30);
    // Three of the four length bytes cannot be judged yet, so the feed is still accepted.
    EXPECT_TRUE(decoder.feed(header.substr(0, 3), frames));
    // The fourth byte completes a length of 1 << 30, above kMaxFrameBody, and the decoder fails at
    // once rather than buffering toward that body.
    EXPECT_FALSE(decoder.feed(header.substr(3), frames));
    EXPECT_TRUE(frames.empty());
}

}  // namespace
}  // namespace kestrow
