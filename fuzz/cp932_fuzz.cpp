// Decoding outside bytes and measuring and cutting the text never reads or writes out of bounds.
#include <cstddef>
#include <cstdint>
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
    const kestrow::Cp932Encoding encoded = kestrow::Utf8ToCp932(text);
    if (encoded.ok() && kestrow::Cp932ToUtf8(encoded.bytes).value_or("") != text) {
        __builtin_trap();
    }
    return 0;
}
