// Decoding outside bytes and measuring and cutting the text never reads or writes out of bounds.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = kestrow::DecodeExternalText(bytes);
    const int width = kestrow::Cp932Width(text);
    const std::string cut = kestrow::CutToCp932Bytes(text, width / 2);
    if (kestrow::Cp932Width(cut) > width / 2) {
        __builtin_trap();
    }
    // CP932 maps some characters many-to-one (U+00AC and U+FFE2 are both 0x81CA), so the text
    // need not come back, but the bytes the encoder writes must read and write back the same.
    const kestrow::Cp932Encoding encoded = kestrow::Utf8ToCp932(text);
    if (encoded.ok()) {
        const std::optional<std::string> decoded = kestrow::Cp932ToUtf8(encoded.bytes);
        if (!decoded || kestrow::Utf8ToCp932(*decoded).bytes != encoded.bytes) {
            __builtin_trap();
        }
    }
    return 0;
}
