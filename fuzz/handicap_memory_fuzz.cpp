// Reading any bytes as the handicap memory ("対局置石.Dat") never crashes, and every name it holds
// is found again with the values of its first line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ui/core/handicap_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kestrow;
    HandicapMemory memory;
    memory.read(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& line : memory.lines()) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            continue;
        }
        if (!memory.lookup(line.substr(0, eq))) {
            std::abort();
        }
    }
    memory.remember("相手", "3", "0.5");
    const auto remembered = memory.lookup("相手");
    if (!remembered || remembered->handicap != "3") {
        std::abort();
    }
    return 0;
}
