/*
 * Parses and formats numbers and converts between half- and full-width digits and capitals.
 * IsIntegerText is the shape check shared by IntOrDefault and ParseIntStrict, which differ only in
 * returning a fallback or throwing ConversionError. The width conversions work on code points from
 * cp932.h.
 */
#include "text/forms.h"

#include <charconv>
#include <limits>

#include "text/cp932.h"

namespace kestrow {

std::string ConversionErrorMessage(std::string_view text) {
    return "'" + std::string(text) + "' は整数ではありません";
}

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionErrorMessage(text)) {}

bool IsIntegerText(std::string_view text) {
    // Only '-' is accepted as a sign: "+5", " 5" and a lone "-" are rejected, while leading zeros
    // ("007", "-0") pass.
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

int IntOrDefault(std::string_view text, int fallback) {
    if (!IsIntegerText(text)) {
        return fallback;
    }
    long long value = 0;
    // Digits that pass the shape check can still overflow long long, which from_chars reports as
    // an error, or fall outside int, such as "3000000000". Both cases give the fallback.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(value);
}

int ParseIntStrict(std::string_view text) {
    const std::string_view digits = text;
    if (!IsIntegerText(digits)) {
        throw ConversionError(text);
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw ConversionError(text);
    }
    return static_cast<int>(value);
}

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    // Only a single character is padded, so -5 stays "-5" and 123 stays "123".
    return text.size() < 2 ? "0" + text : text;
}

std::string RightAligned(int value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) {
        // A width at or below the digit count, including a negative width, leaves the text
        // unchanged.
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    }
    return text;
}

// The full-width digits and capitals are U+FF10..U+FF19 and U+FF21..U+FF3A: ASCII + 0xFEE0.
std::string ToFullWidth(std::string_view text) {
    std::u32string codePoints = Utf8ToCodePoints(text);
    for (char32_t& cp : codePoints) {
        // Example: '7' (U+0037) becomes U+FF17 and 'A' becomes U+FF21. Lower-case letters are
        // kept, and invalid UTF-8 bytes come out as U+FFFD.
        if ((cp >= U'0' && cp <= U'9') || (cp >= U'A' && cp <= U'Z')) {
            cp += 0xFEE0;
        }
    }
    return CodePointsToUtf8(codePoints);
}

std::string FromFullWidth(std::string_view text) {
    std::u32string codePoints = Utf8ToCodePoints(text);
    for (char32_t& cp : codePoints) {
        if ((cp >= 0xFF10 && cp <= 0xFF19) || (cp >= 0xFF21 && cp <= 0xFF3A)) {
            cp -= 0xFEE0;
        }
    }
    return CodePointsToUtf8(codePoints);
}

}  // namespace kestrow
