/*
 * Maps charset names to the Charset enum and its iconv and written labels through one static
 * table, decodes bytes of a set to UTF-8 either strictly or with U+FFFD for bad bytes, and guesses
 * the set of unlabelled text. Lookups in both directions walk the same table. Each decode opens
 * one IconvConverter per call; the lenient form resumes that same converter after each failure.
 * GuessCharset uses IsValidUtf8 from cp932.cpp and a katakana test that is meaningful only on text
 * already known to be valid UTF-8.
 */
#include "text/charset.h"

#include <array>
#include <vector>

#include "text/cp932.h"
#include "text/iconv_converter.h"

namespace kestrow {
namespace {

// One row per set: the name handed to iconv, the label written out, and the input names in the
// folded form that CharsetFromName builds.
struct CharsetNames {
    Charset charset;
    const char* iconvName;
    const char* label;
    std::vector<std::string_view> aliases;  // upper case, without "-", "_" and blanks
};

// Built once on first call. CharsetFromName takes the first row whose alias matches.
const std::array<CharsetNames, 7>& charsetTable() {
    static const std::array<CharsetNames, 7> table = {{
        {Charset::Utf8, "UTF-8", "UTF-8", {"UTF8"}},
        {Charset::Cp932,
         "CP932",
         "Shift_JIS",
         {"SHIFTJIS", "SJIS", "MSKANJI", "CP932", "WINDOWS31J", "MS932", "XSJIS", "CSSHIFTJIS",
          "CSWINDOWS31J", "IBM943"}},
        {Charset::EucJp,
         "EUC-JP-MS",
         "EUC-JP",
         {"EUCJP", "EUCJPMS", "XEUCJP", "CSEUCPKDFMTJAPANESE"}},
        {Charset::Gb18030,
         "GB18030",
         "GB18030",
         {"GB2312", "GBK", "GB18030", "CP936", "MS936", "WINDOWS936", "EUCCN", "CSGB2312", "XGBK",
          "CHINESE", "GB231280", "ISOIR58"}},
        {Charset::Cp949,
         "CP949",
         "EUC-KR",
         {"EUCKR", "CP949", "UHC", "MS949", "WINDOWS949", "KSC5601", "KSC56011987", "CSEUCKR",
          "KOREAN", "KSX1001"}},
        {Charset::Big5,
         "BIG5-HKSCS",
         "Big5",
         {"BIG5", "BIG5HKSCS", "CP950", "MS950", "WINDOWS950", "CSBIG5", "XXBIG5", "CNBIG5"}},
        {Charset::Latin1,
         "ISO-8859-1",
         "ISO-8859-1",
         {"ISO88591", "ISO885911987", "LATIN1", "L1", "ISOLATIN1", "CP819", "IBM819", "CSISOLATIN1",
          "ISOIR100"}},
    }};
    return table;
}

const CharsetNames& namesOf(Charset charset) {
    for (const CharsetNames& names : charsetTable()) {
        if (names.charset == charset) {
            return names;
        }
    }
    // Each of the seven enumerators has a row, so this UTF-8 fallback is reached only for a value
    // outside the enum.
    return charsetTable().front();
}

// The code point of a two-byte UTF-8 character.
char32_t twoByteCodePoint(unsigned char lead, unsigned char trail) {
    return static_cast<char32_t>(((lead & 0x1F) << 6) | (trail & 0x3F));
}

bool isHalfWidthKatakanaByte(unsigned char byte) {
    return byte >= 0xA1 && byte <= 0xDF;
}

// True when every non-ASCII byte of the valid UTF-8 text is a CP932 half-width katakana and no
// character they form is a Latin letter or sign (U+00A1..U+024F).
bool readsAsHalfWidthKatakana(std::string_view bytes) {
    bool any = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            continue;
        }
        // Keeps bytes[i + 1] within the text.
        if (i + 1 >= bytes.size()) {
            return false;
        }
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        // Both bytes must lie in 0xA1..0xDF. Any three- or four-byte UTF-8 character fails here
        // because its lead byte is 0xE0 or above, so such text stays UTF-8.
        if (!isHalfWidthKatakanaByte(lead) || !isHalfWidthKatakanaByte(trail)) {
            return false;
        }
        const char32_t codePoint = twoByteCodePoint(lead, trail);
        // Example: ｱｲ is CP932 B1 B2, which decodes to U+0472, outside the range, so it counts as
        // katakana. By contrast, é (C3 A9) decodes to U+00E9 and keeps the text UTF-8.
        if (codePoint >= 0xA1 && codePoint <= 0x24F) {
            return false;
        }
        any = true;
        ++i;
    }
    // False when there is no non-ASCII byte, though GuessCharset returns before calling on such
    // text.
    return any;
}

}  // namespace

// Folds the name the way the aliases are stored: it drops '-', '_' and spaces and upper-cases
// ASCII letters, so "ms_kanji" becomes "MSKANJI". Other bytes pass unchanged and must match
// exactly. An empty key matches no alias.
std::optional<Charset> CharsetFromName(std::string_view name) {
    std::string key;
    for (const char c : name) {
        if (c == '-' || c == '_' || c == ' ') {
            continue;
        }
        key += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    for (const CharsetNames& names : charsetTable()) {
        for (const std::string_view alias : names.aliases) {
            if (alias == key) {
                return names.charset;
            }
        }
    }
    return std::nullopt;
}

std::string_view CharsetLabel(Charset charset) {
    return namesOf(charset).label;
}

std::optional<std::string> DecodeCharset(std::string_view bytes, Charset charset) {
    // UTF-8 needs no conversion; the bytes are returned as they are once every character is valid.
    if (charset == Charset::Utf8) {
        return IsValidUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
    }
    IconvConverter converter("UTF-8", namesOf(charset).iconvName);
    std::string out;
    size_t consumed = 0;
    // A failed or unopened conversion gives nullopt, and the partial output is discarded.
    if (!converter.convert(bytes, out, &consumed)) {
        return std::nullopt;
    }
    return out;
}

std::string DecodeCharsetLenient(std::string_view bytes, Charset charset) {
    // For UTF-8, each invalid byte becomes one U+FFFD through Utf8ToCodePoints, and everything
    // else is re-encoded unchanged.
    if (charset == Charset::Utf8) {
        return CodePointsToUtf8(Utf8ToCodePoints(bytes));
    }
    IconvConverter converter("UTF-8", namesOf(charset).iconvName);
    std::string result;
    while (!bytes.empty()) {
        std::string part;
        size_t consumed = 0;
        // convert clears part and fills it with what it converted before stopping, so that text is
        // kept ahead of the replacement.
        const bool done = converter.convert(bytes, part, &consumed);
        result += part;
        if (done) {
            break;
        }
        result += "\xEF\xBF\xBD";
        // Skips the converted bytes plus the one failing byte and resumes on the same descriptor.
        // Example: a failure at offset 3 keeps the output of three bytes, adds U+FFFD and restarts
        // at offset 4. If the descriptor never opened, consumed stays 0 and every byte becomes
        // U+FFFD.
        bytes.remove_prefix(consumed + 1);
    }
    return result;
}

// EUC-JP, CP949, UTF-8 and Latin-1 fall to the default and give false.
bool StartsTwoByteCharacter(Charset charset, unsigned char byte) {
    switch (charset) {
        case Charset::Cp932:
            return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        case Charset::Gb18030:
        case Charset::Big5:
            return byte >= 0x81 && byte <= 0xFE;
        default:
            return false;
    }
}

Charset GuessCharset(std::string_view bytes) {
    bool nonAscii = false;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            nonAscii = true;
            break;
        }
    }
    // Pure ASCII, including empty text, reads as UTF-8.
    if (!nonAscii) {
        return Charset::Utf8;
    }
    // Everything else, including invalid UTF-8, is read as CP932.
    if (IsValidUtf8(bytes) && !readsAsHalfWidthKatakana(bytes)) {
        return Charset::Utf8;
    }
    return Charset::Cp932;
}

}  // namespace kestrow
