// One iconv conversion descriptor for the text library's decoders and encoders.
#pragma once

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

// Opened once and used for every part of a text, so that a decoder resuming after each bad byte
// opens no new descriptor per byte; closed when the conversion is done.
class IconvConverter {
  public:
    IconvConverter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~IconvConverter() {
        if (valid()) {
            iconv_close(m_cd);
        }
    }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input; on an invalid or unconvertible sequence stops and returns false,
    // leaving *consumed at the offset of that sequence.
    bool convert(std::string_view in, std::string& out, size_t* consumed) {
        out.clear();
        if (!valid()) {
            *consumed = 0;
            return false;
        }
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        // A bounded buffer: callers that resume after a bad byte must not pay for the whole
        // rest of the input each time.
        std::vector<char> buffer(std::min<size_t>(in.size() * 4 + 16, 4096));
        while (inLeft > 0) {
            char* outPtr = buffer.data();
            size_t outLeft = buffer.size();
            const size_t rc = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), buffer.size() - outLeft);
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
                *consumed = in.size() - inLeft;
                return false;
            }
        }
        *consumed = in.size();
        return true;
    }

  private:
    iconv_t m_cd;
};

}  // namespace kestrow
