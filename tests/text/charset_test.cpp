/*
 * Checks the charset helpers. It covers how label names map to a Charset, strict and lenient
 * decoding into UTF-8, guessing the set of unlabelled bytes, and which lead bytes start a two-byte
 * character whose second byte can fall in the ASCII range. Most checks are tables walked in a
 * loop, and each failure prints its input so the failing row can be found.
 */
#include "text/charset.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

// A name must match whatever its case and its dashes or underscores. Several labels fold onto one
// broader set: GB2312 and GBK go to Gb18030, EUC-KR to Cp949, and BIG5-HKSCS to Big5. A name the
// function does not know, ASCII among them, gives nullopt rather than a default set.
TEST(Charset, NamesAreMatchedWithoutCaseDashesOrUnderscores) {
    struct Case {
        const char* name;
        std::optional<Charset> charset;
    };
    const Case cases[] = {
        {"UTF-8", Charset::Utf8},
        {"utf8", Charset::Utf8},
        {"Shift_JIS", Charset::Cp932},
        {"shift-jis", Charset::Cp932},
        {"MS_KANJI", Charset::Cp932},
        {"Windows-31J", Charset::Cp932},
        {"CP932", Charset::Cp932},
        {"EUC-JP", Charset::EucJp},
        {"euc_jp", Charset::EucJp},
        {"GB2312", Charset::Gb18030},
        {"gbk", Charset::Gb18030},
        {"GB18030", Charset::Gb18030},
        {"EUC-KR", Charset::Cp949},
        {"cp949", Charset::Cp949},
        {"Big5", Charset::Big5},
        {"BIG5-HKSCS", Charset::Big5},
        {"ISO-8859-1", Charset::Latin1},
        {"ISO8859_1", Charset::Latin1},
        {"latin1", Charset::Latin1},
        {"ASCII", std::nullopt},
        {"", std::nullopt},
        {"klingon", std::nullopt},
    };
    for (const Case& c : cases) {
        // The streamed name goes into the failure message, so a failed row names itself instead of
        // showing only the two values.
        EXPECT_EQ(CharsetFromName(c.name), c.charset) << c.name;
    }
}

// Strict decoding gives nullopt as soon as the input ends inside a character: a lone CP932 lead
// byte, or a UTF-8 sequence cut after two of its three bytes. Lenient decoding keeps what decoded
// and puts U+FFFD (EF BF BD in UTF-8) in place of the broken part.
TEST(Charset, DecodesEachSetStrictlyOrLeniently) {
    EXPECT_EQ(DecodeCharset("\xB0\xE6\xBB\xB3", Charset::EucJp), "井山");
    // The literal is split in two because a hex escape would otherwise swallow the following "F"
    // as one more hex digit. The same holds for "c" further down.
    EXPECT_EQ(DecodeCharset("\xE9"
                            "F",
                            Charset::Gb18030),
              "镕");
    EXPECT_EQ(DecodeCharset("\xB3\x5C", Charset::Big5), "許");
    EXPECT_EQ(DecodeCharset("\x8C"
                            "c",
                            Charset::Cp949),
              "똠");
    EXPECT_EQ(DecodeCharset("\xFC", Charset::Latin1), "ü");
    EXPECT_EQ(DecodeCharset("\x81\x60", Charset::Cp932), "～");
    EXPECT_EQ(DecodeCharset("\x82", Charset::Cp932), std::nullopt);
    EXPECT_EQ(DecodeCharset("\xE9\xBB", Charset::Utf8), std::nullopt);
    EXPECT_EQ(DecodeCharsetLenient("a\x82", Charset::Cp932), "a\xEF\xBF\xBD");
    // The first two bytes make one character, and the trailing 0xFF becomes a single replacement
    // character.
    EXPECT_EQ(DecodeCharsetLenient("\xC0\xCC\xFF", Charset::Cp949), "이\xEF\xBF\xBD");
}

// Without a label: valid UTF-8 is UTF-8, except bytes that can only be half-width katakana.
TEST(Charset, GuessReadsHalfWidthKatakanaAsCp932AndEveryOtherUtf8AsUtf8) {
    struct Case {
        const char* bytes;
        Charset charset;
        const char* what;
    };
    // These rows are bytes that are valid UTF-8 and also valid as CP932 half-width katakana. The
    // expected set shows the rule: a pair that could be a Latin letter stays UTF-8. Bytes that are
    // not UTF-8 at all go to CP932. One three-byte UTF-8 character anywhere makes the whole text
    // UTF-8.
    const Case cases[] = {
        {"PB[\xD0\xB7]", Charset::Cp932, "ﾐｷ, not the Cyrillic з"},
        {"PB[\xD5\xB7]", Charset::Cp932, "ﾕｷ, not the Armenian շ"},
        {"PB[\xC3\xBD]", Charset::Utf8, "ý: a Latin letter wins over ﾃｽ"},
        {"PB[\xB1\xB2\xB3]", Charset::Cp932, "ｱｲｳ, not UTF-8 at all"},
        {"PB[\x8D\x95]", Charset::Cp932, "黒 in CP932"},
        {"PB[M\xC3\xBCller]", Charset::Utf8, "Müller"},
        {"C[\xC2\xB4]", Charset::Utf8, "an acute accent"},
        {"PB[\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD]", Charset::Utf8, "Иван"},
        {"PB[\xE9\xBB\x92]", Charset::Utf8, "黒 in UTF-8"},
        {"PB[\xD0\xB7\xE9\xBB\x92]", Charset::Utf8, "a three-byte character beside"},
        {"PB[plain]", Charset::Utf8, "ASCII"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GuessCharset(c.bytes), c.charset) << c.what;
    }
}

// The function answers true only for sets where a lead byte may be followed by an ASCII-range
// byte, so a byte scanner has to skip that byte. For EUC-JP and UTF-8 it answers false even for a
// real lead byte.
TEST(Charset, TwoByteCharactersWhoseSecondByteMayBeAscii) {
    EXPECT_TRUE(StartsTwoByteCharacter(Charset::Cp932, 0x83));
    EXPECT_FALSE(StartsTwoByteCharacter(Charset::Cp932, 0xB1));  // half-width katakana
    EXPECT_TRUE(StartsTwoByteCharacter(Charset::Big5, 0xB3));
    EXPECT_TRUE(StartsTwoByteCharacter(Charset::Gb18030, 0xE9));
    EXPECT_FALSE(StartsTwoByteCharacter(Charset::EucJp, 0xB0));
    EXPECT_FALSE(StartsTwoByteCharacter(Charset::Cp949, 0x8C));  // its second bytes are letters
    EXPECT_FALSE(StartsTwoByteCharacter(Charset::Utf8, 0xE9));
}

}  // namespace
}  // namespace kestrow
