// Reading any bytes as a settings file ("Kestrow.ini") never crashes, and what is written of it
// reads back as the same file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/cp932.h"
#include "ui/core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kestrow;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Settings read = ParseSettings(DecodeExternalText(bytes), "/data");
    const std::string written = FormatSettings(read);
    if (FormatSettings(ParseSettings(written, "/data")) != written) {
        std::abort();
    }
    return 0;
}
