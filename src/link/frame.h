// The poke channel's wire format: length-prefixed frames for opening a conversation on a topic,
// poking an item with data, requesting an item's text and closing; an encoder and a decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

// A frame on the wire: a 4-byte big-endian body length (1..kMaxFrameBody) and the body. The body
// is a kind byte and the kind's fields; a name is a 2-byte big-endian length and its bytes, data
// is the rest of the body.
//   Connect  version:u8 topic:name   the client opens a conversation on a topic
//   Accept                           the server takes the conversation
//   Poke     item:name data          data for an item; nothing answers it
//   Request  item:name               the client asks for an item's text
//   Answer   item:name data          the server's answer to a request
//   Close                            the sender ends the conversation
enum class FrameKind : uint8_t { Connect = 1, Accept, Poke, Request, Answer, Close };

constexpr uint8_t kChannelVersion = 1;
constexpr size_t kFrameHeaderBytes = 4;
constexpr size_t kMaxFrameBody = 64 * 1024;

struct Frame {
    FrameKind kind = FrameKind::Close;
    std::string name;  // the topic of Connect, the item of Poke, Request and Answer
    std::string data;  // the data of Poke and Answer
    friend bool operator==(const Frame&, const Frame&) = default;
};

// The largest data a Poke or Answer for an item of this name can carry.
size_t MaxFrameData(std::string_view name);

// The frame's bytes; nullopt when its body would exceed kMaxFrameBody or a field does not
// belong to its kind.
std::optional<std::string> EncodeFrame(const Frame& frame);

// Takes a peer's bytes as they arrive and cuts them into frames. A length outside
// 1..kMaxFrameBody, an unknown kind, a field running past its body, bytes left over in a body or
// a Connect of another version break the stream: the decoder then takes nothing more, and the
// connection is to be closed. It never holds more than one frame's bytes.
class FrameDecoder {
  public:
    // Appends the complete frames found in `bytes` to `frames`, in order; false once broken
    // (frames completed before the fault are still appended).
    bool feed(std::string_view bytes, std::vector<Frame>& frames);
    bool broken() const { return m_broken; }

  private:
    bool takeFrame(std::vector<Frame>& frames);

    std::string m_pending;  // the header and body of the frame being received
    size_t m_bodyLength = 0;
    bool m_broken = false;
};

}  // namespace kestrow
