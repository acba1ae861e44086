// Conversion between the program's UTF-8 text and the CP932 (Shift-JIS) bytes of files and the
// link, and the CP932 byte counts that every width and cut of the program is measured in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrow {

// Result of turning UTF-8 text into CP932 bytes: either the bytes, or the first character
// CP932 cannot hold (so the caller can name it to the user before anything is written).
struct Cp932Encoding {
    std::string bytes;
    std::string unencodable;  // empty on success, else the UTF-8 form of the offending character
    bool ok() const { return unencodable.empty(); }
};

// CP932 bytes to UTF-8; nullopt when the bytes are not valid CP932.
std::optional<std::string> Cp932ToUtf8(std::string_view bytes);

// CP932 bytes to UTF-8, replacing each undecodable byte sequence with U+FFFD.
std::string Cp932ToUtf8Lenient(std::string_view bytes);

// UTF-8 text to CP932 bytes.
Cp932Encoding Utf8ToCp932(std::string_view utf8);

// True when the bytes form valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Text of a file or of link data: UTF-16 when it starts with a UTF-16 byte-order mark; UTF-8 when
// it starts with a UTF-8 byte-order mark (dropped); otherwise by GuessCharset (charset.h): UTF-8
// when it is valid UTF-8, save half-width katakana, else CP932.
std::string DecodeExternalText(std::string_view bytes);

// Number of bytes the UTF-8 character starting at text[pos] takes in UTF-8 (1 for a stray byte).
int Utf8CharLength(std::string_view text, size_t pos);

// CP932 width of one Unicode code point: 1 for ASCII and half-width katakana, else 2.
int Cp932CharWidth(char32_t codePoint);

// CP932 byte width of a UTF-8 text.
int Cp932Width(std::string_view utf8);

// The longest prefix of a UTF-8 text whose CP932 width is at most maxBytes; never splits a
// character.
std::string CutToCp932Bytes(std::string_view utf8, int maxBytes);

// Splits UTF-8 text into code points (invalid bytes become U+FFFD).
std::u32string Utf8ToCodePoints(std::string_view utf8);

// Joins code points back into UTF-8.
std::string CodePointsToUtf8(std::u32string_view codePoints);

}  // namespace kestrow
