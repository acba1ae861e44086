/*
 * Converts between UTF-8 and CP932 through iconv, and works on UTF-8 directly with its own
 * decoder: validation, splitting into code points and joining them back, and measuring or cutting
 * text by CP932 byte count. decodeUtf8 is the single validity rule. IsValidUtf8, Utf8CharLength,
 * the width and cut functions and Utf8ToCodePoints all call it, and all but IsValidUtf8 treat a
 * rejected byte as a one-byte character. DecodeExternalText checks byte-order marks first, then
 * applies GuessCharset, with the lenient CP932 decoder as the last resort.
 */
#include "text/cp932.h"

#include "text/charset.h"
#include "text/iconv_converter.h"

namespace kestrow {
namespace {

// Does not check the value. Example: U+00E9 takes the two-byte branch, 0xC0 | 0x03 and 0x80 |
// 0x29, giving C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the UTF-8 character at pos; returns its length, or 0 when the bytes there are invalid.
int decodeUtf8(std::string_view s, size_t pos, char32_t* cp) {
    // Requires pos < s.size(), since the first byte is read unchecked.
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        *cp = b0;
        return 1;
    }
    int len = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // Continuation bytes 0x80..0xBF and bytes 0xF8..0xFF match no pattern, so they are rejected as
    // a first byte.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        value = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        value = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        value = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A character cut short by the end of the text is invalid.
    if (pos + static_cast<size_t>(len) > s.size()) {
        return 0;
    }
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + static_cast<size_t>(i)]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below the two-byte minimum 0x80), values past
    // U+10FFFF, and UTF-16 surrogates.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    *cp = value;
    return len;
}

// UTF-16 (after its byte-order mark) to UTF-8; unpaired surrogates and an odd last byte become
// U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    // Reads the 16-bit unit at byte i; both callers first check that i + 1 is in range.
    const auto unit = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t u = unit(i);
        i += 2;
        // A high surrogate is joined with a following low one: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = U+1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < bytes.size()) {
            const char32_t low = unit(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        // An unjoined surrogate becomes U+FFFD. When a high surrogate is followed by anything
        // else, only the high one is replaced, and the next unit is read on the next pass.
        appendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
    }
    // One byte left over means the length was odd.
    if (i < bytes.size()) {
        appendUtf8(out, 0xFFFD);
    }
    return out;
}

}  // namespace

std::optional<std::string> Cp932ToUtf8(std::string_view bytes) {
    IconvConverter converter("UTF-8", "CP932");
    std::string out;
    size_t consumed = 0;
    if (!converter.convert(bytes, out, &consumed)) {
        return std::nullopt;
    }
    return out;
}

std::string Cp932ToUtf8Lenient(std::string_view bytes) {
    return DecodeCharsetLenient(bytes, Charset::Cp932);
}

Cp932Encoding Utf8ToCp932(std::string_view utf8) {
    IconvConverter converter("CP932", "UTF-8");
    Cp932Encoding result;
    size_t consumed = 0;
    // On failure, the bytes converted so far stay in result.bytes, and consumed is the UTF-8
    // offset where conversion stopped.
    if (!converter.convert(utf8, result.bytes, &consumed)) {
        // Takes the whole character at that offset, or one byte if it is not valid UTF-8.
        const int len = Utf8CharLength(utf8, consumed);
        result.unencodable = std::string(utf8.substr(consumed, static_cast<size_t>(len)));
        // An offset at the end of the input yields an empty string, which ok() would read as
        // success, so "?" takes its place.
        if (result.unencodable.empty()) {
            result.unencodable = "?";
        }
    }
    return result;
}

bool IsValidUtf8(std::string_view bytes) {
    size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t cp = 0;
        const int len = decodeUtf8(bytes, pos, &cp);
        if (len == 0) {
            return false;
        }
        pos += static_cast<size_t>(len);
    }
    return true;
}

std::string DecodeExternalText(std::string_view bytes) {
    if (bytes.size() >= 2) {
        const auto a = static_cast<unsigned char>(bytes[0]);
        const auto b = static_cast<unsigned char>(bytes[1]);
        // FF FE is the little-endian mark and FE FF the big-endian one.
        if ((a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF)) {
            return utf16ToUtf8(bytes.substr(2), a == 0xFE);
        }
    }
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.substr(0, kBom.size()) == kBom) {
        bytes.remove_prefix(kBom.size());
        // A UTF-8 mark followed by invalid bytes falls through to guessing, with the mark already
        // removed.
        if (IsValidUtf8(bytes)) {
            return std::string(bytes);
        }
    }
    if (GuessCharset(bytes) == Charset::Utf8) {
        return std::string(bytes);
    }
    // Undecodable sequences become U+FFFD, so text always comes back.
    return Cp932ToUtf8Lenient(bytes);
}

int Utf8CharLength(std::string_view text, size_t pos) {
    // Gives 0 past the end and never 0 otherwise, so loops that advance by it always make
    // progress.
    if (pos >= text.size()) {
        return 0;
    }
    char32_t cp = 0;
    const int len = decodeUtf8(text, pos, &cp);
    return len == 0 ? 1 : len;
}

int Cp932CharWidth(char32_t codePoint) {
    // U+FF61..U+FF9F are the half-width katakana, single bytes in CP932. Every other non-ASCII
    // code point counts 2, whether or not CP932 holds it.
    if (codePoint < 0x80 || (codePoint >= 0xFF61 && codePoint <= 0xFF9F)) {
        return 1;
    }
    return 2;
}

int Cp932Width(std::string_view utf8) {
    int width = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0xFFFD;
        const int len = decodeUtf8(utf8, pos, &cp);
        // An invalid byte counts 1. Example: "ｱA漢" measures 1 + 1 + 2 = 4.
        width += len == 0 ? 1 : Cp932CharWidth(cp);
        pos += static_cast<size_t>(len == 0 ? 1 : len);
    }
    return width;
}

std::string CutToCp932Bytes(std::string_view utf8, int maxBytes) {
    int width = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0xFFFD;
        const int len = decodeUtf8(utf8, pos, &cp);
        const int charWidth = len == 0 ? 1 : Cp932CharWidth(cp);
        // Stops before the first character that would pass the limit: "漢字" with maxBytes 3 keeps
        // "漢", since 2 + 2 = 4 > 3. A maxBytes of 0 or less gives empty text.
        if (width + charWidth > maxBytes) {
            break;
        }
        width += charWidth;
        pos += static_cast<size_t>(len == 0 ? 1 : len);
    }
    // The prefix is cut from the input bytes, so any invalid bytes in it are kept as they are.
    return std::string(utf8.substr(0, pos));
}

std::u32string Utf8ToCodePoints(std::string_view utf8) {
    std::u32string out;
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0xFFFD;
        const int len = decodeUtf8(utf8, pos, &cp);
        // Gives one U+FFFD per invalid byte, so a truncated sequence such as E3 81 yields two.
        out += len == 0 ? U'\uFFFD' : cp;
        pos += static_cast<size_t>(len == 0 ? 1 : len);
    }
    return out;
}

std::string CodePointsToUtf8(std::u32string_view codePoints) {
    std::string out;
    for (const char32_t cp : codePoints) {
        // Each value is encoded as appendUtf8 gives it, without checks.
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace kestrow
