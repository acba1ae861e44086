// Number and text forms shared by the whole program: two-digit and right-aligned numbers, the
// integer rule of settings and records, the conversion error, full-width digits and letters.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrow {

// Raised where a number is required and the text is not one; what() is the user's message
// "'<text>' は整数ではありません".
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string_view text);
};

// The message of a conversion error for the given text.
std::string ConversionErrorMessage(std::string_view text);

// Decimal integer of a text that is non-empty digits with at most a leading '-'; otherwise
// fallback. Values beyond the 32-bit range also give fallback.
int IntOrDefault(std::string_view text, int fallback);

// True when IntOrDefault would convert the text.
bool IsIntegerText(std::string_view text);

// Decimal integer of a text, or ConversionError naming the text.
int ParseIntStrict(std::string_view text);

// Number with at least two digits, a leading zero below 10 ("04").
std::string TwoDigits(int value);

// Number right-aligned with blanks to the given width ("  7"); wider numbers stay whole.
std::string RightAligned(int value, int width);

// Full-width form of ASCII digits and capital letters (the CP932 characters with lead byte 0x82
// and trail byte ASCII + 31); any other character is kept.
std::string ToFullWidth(std::string_view text);

// Half-width form of full-width digits and capital letters; any other character is kept.
std::string FromFullWidth(std::string_view text);

}  // namespace kestrow
