/*
 * Turns frames into length-prefixed bytes and a byte stream back into frames. EncodeFrame checks
 * that the kind's fields fit it and that the body fits kMaxFrameBody, then writes the length, the
 * kind, the version for Connect, the name's length and bytes, and the data. FrameDecoder::feed
 * collects into m_pending just enough bytes for the header, then for the body. It reads the length
 * once per frame and passes a whole body through takeFrame to decodeBody, where BodyReader refuses
 * fields that overrun. fixedBodyBytes is shared, so MaxFrameData and EncodeFrame agree on body
 * size.
 */
#include "link/frame.h"

#include <algorithm>

namespace kestrow {
namespace {

// Writes the low 16 bits big-endian, for example 300 as 0x01 0x2C; the caller keeps the value at
// or below 0xFFFF.
void appendUint16(std::string& out, size_t value) {
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

// Writes four big-endian bytes; bodies are at most kMaxFrameBody, so the length fits.
void appendUint32(std::string& out, size_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

// Needs at least four bytes; feed calls it only once the header is complete.
uint32_t readUint32(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

bool hasName(FrameKind kind) {
    return kind == FrameKind::Connect || kind == FrameKind::Poke || kind == FrameKind::Request ||
           kind == FrameKind::Answer;
}

bool hasData(FrameKind kind) {
    return kind == FrameKind::Poke || kind == FrameKind::Answer;
}

// Reads fields from a body, refusing any that would run past its end.
class BodyReader {
  public:
    explicit BodyReader(std::string_view body) : m_rest(body) {}

    std::optional<uint8_t> byte() {
        if (m_rest.empty()) {
            return std::nullopt;
        }
        const auto value = static_cast<uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return value;
    }

    std::optional<std::string> name() {
        if (m_rest.size() < 2) {
            return std::nullopt;
        }
        // The two length bytes are big-endian, so 0x00 0x05 gives a name of 5 bytes.
        const size_t length =
            (static_cast<unsigned char>(m_rest[0]) << 8) | static_cast<unsigned char>(m_rest[1]);
        // The size is already known to be at least 2 here, so the subtraction cannot wrap.
        if (m_rest.size() - 2 < length) {
            return std::nullopt;
        }
        std::string value(m_rest.substr(2, length));
        m_rest.remove_prefix(2 + length);
        return value;
    }

    // Data takes everything left, so it must be the last field; atEnd is then true.
    std::string rest() {
        std::string value(m_rest);
        m_rest = {};
        return value;
    }

    bool atEnd() const { return m_rest.empty(); }

  private:
    std::string_view m_rest;
};

std::optional<Frame> decodeBody(std::string_view body) {
    BodyReader reader(body);
    const std::optional<uint8_t> kindByte = reader.byte();
    // Only kind bytes 1 through 6 (Connect to Close) are accepted.
    if (!kindByte || *kindByte < static_cast<uint8_t>(FrameKind::Connect) ||
        *kindByte > static_cast<uint8_t>(FrameKind::Close)) {
        return std::nullopt;
    }
    Frame frame;
    frame.kind = static_cast<FrameKind>(*kindByte);
    // A missing version byte gives nullopt, which compares unequal to kChannelVersion and is
    // refused as well.
    if (frame.kind == FrameKind::Connect && reader.byte() != kChannelVersion) {
        return std::nullopt;
    }
    if (hasName(frame.kind)) {
        std::optional<std::string> name = reader.name();
        if (!name) {
            return std::nullopt;
        }
        frame.name = std::move(*name);
    }
    if (hasData(frame.kind)) {
        frame.data = reader.rest();
    }
    // Leftover bytes are refused, for example an Accept body with any byte after its kind.
    if (!reader.atEnd()) {
        return std::nullopt;
    }
    return frame;
}

// For example, a Connect with a 3-byte topic needs 1 + 1 + 2 + 3 = 7 bytes before any data.
size_t fixedBodyBytes(FrameKind kind, size_t nameBytes) {
    size_t bytes = 1;
    if (kind == FrameKind::Connect) {
        bytes += 1;
    }
    if (hasName(kind)) {
        bytes += 2 + nameBytes;
    }
    return bytes;
}

}  // namespace

// A Poke with a 4-byte item name has 1 + 2 + 4 = 7 fixed bytes, leaving 65536 - 7 = 65529 for
// data; a name filling the body leaves 0.
size_t MaxFrameData(std::string_view name) {
    const size_t fixed = fixedBodyBytes(FrameKind::Poke, name.size());
    return fixed >= kMaxFrameBody ? 0 : kMaxFrameBody - fixed;
}

std::optional<std::string> EncodeFrame(const Frame& frame) {
    if (frame.kind < FrameKind::Connect || frame.kind > FrameKind::Close) {
        return std::nullopt;
    }
    if ((!hasName(frame.kind) && !frame.name.empty()) ||
        (!hasData(frame.kind) && !frame.data.empty()) || frame.name.size() > 0xFFFF) {
        return std::nullopt;
    }
    const size_t bodyBytes = fixedBodyBytes(frame.kind, frame.name.size()) + frame.data.size();
    if (bodyBytes > kMaxFrameBody) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(kFrameHeaderBytes + bodyBytes);
    appendUint32(out, bodyBytes);
    out.push_back(static_cast<char>(frame.kind));
    if (frame.kind == FrameKind::Connect) {
        out.push_back(static_cast<char>(kChannelVersion));
    }
    if (hasName(frame.kind)) {
        appendUint16(out, frame.name.size());
        out += frame.name;
    }
    out += frame.data;
    return out;
}

bool FrameDecoder::feed(std::string_view bytes, std::vector<Frame>& frames) {
    while (!m_broken && !bytes.empty()) {
        // Take only what the current frame still needs, so that a peer's flood is never stored.
        const size_t wanted = m_pending.size() < kFrameHeaderBytes
                                  ? kFrameHeaderBytes - m_pending.size()
                                  : kFrameHeaderBytes + m_bodyLength - m_pending.size();
        // Until the header is whole, m_bodyLength is 0 and only the rest of the header is wanted;
        // after it, only the rest of this frame is wanted.
        const size_t taken = std::min(wanted, bytes.size());
        m_pending.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        // The m_bodyLength == 0 test reads the length once per frame. A zero length is refused
        // because 0 means no length has been read yet, and every body has at least its kind byte.
        if (m_pending.size() == kFrameHeaderBytes && m_bodyLength == 0) {
            const uint32_t length = readUint32(m_pending);
            if (length == 0 || length > kMaxFrameBody) {
                m_broken = true;
                break;
            }
            m_bodyLength = length;
        }
        if (m_bodyLength != 0 && m_pending.size() == kFrameHeaderBytes + m_bodyLength) {
            m_broken = !takeFrame(frames);
        }
    }
    // The buffer is dropped and its memory released; later feeds do nothing, because the loop
    // tests m_broken.
    if (m_broken) {
        m_pending.clear();
        m_pending.shrink_to_fit();
    }
    return !m_broken;
}

bool FrameDecoder::takeFrame(std::vector<Frame>& frames) {
    std::optional<Frame> frame =
        decodeBody(std::string_view(m_pending).substr(kFrameHeaderBytes, m_bodyLength));
    // The state is reset before the result is checked, so the decoder is ready for a fresh header
    // either way.
    m_pending.clear();
    m_bodyLength = 0;
    if (!frame) {
        return false;
    }
    frames.push_back(std::move(*frame));
    return true;
}

}  // namespace kestrow
