/*
 * Checks the form helpers. It covers lenient and strict integer reading, zero-padded and
 * right-aligned numbers, and conversion of digits and capitals between half and full width.
 */
#include "text/forms.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

// Only an optional single leading '-' followed by digits that fill the whole text is read.
// Anything else gives the default: spaces, '+', a decimal point, or 2147483648, which is one past
// the largest int.
TEST(Forms, IntegerRuleTakesOnlyDigitsWithALeadingMinus) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"7", 7},
                 {"-3", -3},
                 {"007", 7},
                 {"", 99},
                 {"-", 99},
                 {"+3", 99},
                 {" 3", 99},
                 {"3 ", 99},
                 {"1.5", 99},
                 {"--1", 99},
                 {"2147483647", 2147483647},
                 {"2147483648", 99},
                 {"x", 99}};
    for (const auto& c : cases) {
        EXPECT_EQ(IntOrDefault(c.text, 99), c.expected) << "'" << c.text << "'";
    }
}

TEST(Forms, StrictConversionNamesTheText) {
    EXPECT_EQ(ParseIntStrict("19"), 19);
    // The exception is caught here, not with EXPECT_THROW, so that its message can be checked; the
    // message quotes the rejected text.
    try {
        ParseIntStrict("1a");
        FAIL() << "no conversion error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'1a' は整数ではありません");
    }
    EXPECT_THROW(ParseIntStrict(""), ConversionError);
}

TEST(Forms, NumberForms) {
    // TwoDigits pads to at least two digits and never cuts. RightAligned pads with spaces up to
    // the width, and a longer number runs past it.
    EXPECT_EQ(TwoDigits(4), "04");
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(19), "19");
    EXPECT_EQ(TwoDigits(105), "105");
    EXPECT_EQ(RightAligned(7, 3), "  7");
    EXPECT_EQ(RightAligned(105, 3), "105");
    EXPECT_EQ(RightAligned(1234, 3), "1234");
}

TEST(Forms, FullWidthDigitsAndCapitalsBothWays) {
    // Only digits and capital letters convert. Lower case and '-' stay half width, and
    // FromFullWidth leaves full-width lower case and kanji as they are.
    EXPECT_EQ(ToFullWidth("A19z-"), "Ａ１９z-");
    EXPECT_EQ(FromFullWidth("Ｑ１６ｚ黒"), "Q16ｚ黒");
    EXPECT_EQ(FromFullWidth(ToFullWidth("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")),
              "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

}  // namespace
}  // namespace kestrow
