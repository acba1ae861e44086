/*
 * Checks the CP932 layer. It covers conversion in both directions, the report of the first
 * character CP932 cannot hold, and strict against lenient decoding. It also covers the guess that
 * turns external bytes (BOM, UTF-16 with either byte order, UTF-8 or CP932) into UTF-8, the
 * display width, cutting to a byte limit, and the code point round trip.
 */
#include "text/cp932.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

// Each row pairs a UTF-8 text with its exact CP932 bytes, and the same row is checked in both
// directions.
struct Cp932Case {
    const char* utf8;
    const char* cp932;
};

TEST(Cp932, ConvertsBothWaysByteForByte) {
    const Cp932Case cases[] = {
        {"INT 19 0", "INT 19 0"},
        {"黒番:", "\x8d\x95\x94\xd4:"},
        {"Ａ０", "\x82\x60\x82\x4f"},
        {"～－", "\x81\x60\x81\x7c"},  // the two that glibc's SHIFT_JIS table lacks
        {"ｶﾀｶﾅ", "\xb6\xc0\xb6\xc5"},
        {"①", "\x87\x40"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp932(c.utf8).bytes, c.cp932) << c.utf8;
        // value_or turns a failed decode into a visible marker, so the failure shows as a mismatch
        // next to the input.
        EXPECT_EQ(Cp932ToUtf8(c.cp932).value_or("<invalid>"), c.utf8) << c.utf8;
    }
}

TEST(Cp932, NamesTheFirstCharacterItCannotHold) {
    // Only the first character that cannot be held is reported. The later one in the input does
    // not appear in unencodable.
    const Cp932Encoding result = Utf8ToCp932("abc😀def한");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.unencodable, "😀");
}

TEST(Cp932, RefusesInvalidBytesAndReplacesThemWhenLenient) {
    EXPECT_FALSE(Cp932ToUtf8("\x82").has_value());
    EXPECT_EQ(Cp932ToUtf8Lenient("A\x82"), "A\xEF\xBF\xBD");
}

// A UTF-8 BOM is dropped. Bytes that are not valid UTF-8 are read as CP932, and plain ASCII comes
// back unchanged.
TEST(Cp932, ExternalTextIsUtf8OnlyWhenValidAndNonAscii) {
    EXPECT_EQ(DecodeExternalText("PB[\xe9\xbb\x92]"), "PB[黒]");
    EXPECT_EQ(DecodeExternalText("\xEF\xBB\xBFPB[x]"), "PB[x]");
    EXPECT_EQ(DecodeExternalText("PB[\x8d\x95]"), "PB[黒]");
    EXPECT_EQ(DecodeExternalText("plain"), "plain");
}

// ASCII and half-width katakana count one each, every other character two; for example "a黒ｱ" is 1
// + 2 + 1 = 4.
TEST(Cp932, WidthCountsFullWidthAsTwoAndHalfWidthKatakanaAsOne) {
    EXPECT_EQ(Cp932Width(""), 0);
    EXPECT_EQ(Cp932Width("ab"), 2);
    EXPECT_EQ(Cp932Width("黒白"), 4);
    EXPECT_EQ(Cp932Width("ﾃｷｽﾄ"), 4);
    EXPECT_EQ(Cp932Width("a黒ｱ"), 4);
}

// The limit counts CP932 bytes. In "a黒白" the three characters take 1, 2 and 2 bytes, so a limit of
// 2 keeps only "a", because 黒 would need bytes 2 and 3.
TEST(Cp932, CutNeverSplitsACharacter) {
    EXPECT_EQ(CutToCp932Bytes("a黒白", 2), "a");
    EXPECT_EQ(CutToCp932Bytes("a黒白", 3), "a黒");
    EXPECT_EQ(CutToCp932Bytes("a黒白", 99), "a黒白");
    EXPECT_EQ(CutToCp932Bytes("黒", 0), "");
    const std::string longText(300, 'x');
    EXPECT_EQ(CutToCp932Bytes(longText, 255).size(), 255u);
}

TEST(Cp932, CodePointsRoundTrip) {
    const std::string text = "aÅ黒😀";
    EXPECT_EQ(Utf8ToCodePoints(text).size(), 4u);
    EXPECT_EQ(CodePointsToUtf8(Utf8ToCodePoints(text)), text);
}

TEST(Cp932, ExternalTextReadsCp932Utf8AndUtf16) {
    EXPECT_EQ(DecodeExternalText("\x8d\x95 PB"), "黒 PB");
    EXPECT_EQ(DecodeExternalText("黒 PB"), "黒 PB");
    // The length is passed explicitly because these literals hold NUL bytes, which would otherwise
    // end the string early.
    EXPECT_EQ(DecodeExternalText(std::string("\xff\xfe(\0;\0\xd2\x9e", 8)), "(;黒");
    EXPECT_EQ(DecodeExternalText(std::string("\xfe\xff\0(\x9e\xd2", 6)), "(黒");
    EXPECT_EQ(DecodeExternalText(std::string("\xff\xfe\x3d\xd8\x00\xde", 6)), "\xF0\x9F\x98\x80");
    // After the BOM, a high surrogate with no low surrogate, then a single odd byte, gives one
    // replacement for each.
    EXPECT_EQ(DecodeExternalText(std::string("\xff\xfe\x3d\xd8"
                                             "a",
                                             5)),
              "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace kestrow
