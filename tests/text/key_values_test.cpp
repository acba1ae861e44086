/*
 * Checks KeyValues parsing of key=value lines: keys match without regard to case, and CRLF, CR or
 * LF all end a line.
 */
#include "text/key_values.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

TEST(KeyValues, KeysIgnoreCaseAndTheFirstLineWins) {
    // The repeated key TOP and the line without '=' are ignored, and a value is split only at the
    // first '='.
    const KeyValues values("Top=1\r\nleft=2\rTOP=3\nnoequals\n折返し=60\nEmpty=\nA=b=c");
    EXPECT_EQ(values.integer("top", 0), 1);
    EXPECT_EQ(values.integer("LEFT", 0), 2);
    EXPECT_EQ(values.integer("折返し", 74), 60);
    // An empty value counts as missing for integer, so the default comes back.
    EXPECT_EQ(values.integer("Empty", 9), 9);
    EXPECT_EQ(values.text("a"), "b=c");
    EXPECT_EQ(values.find("noequals"), nullptr);
    EXPECT_EQ(values.text("missing", "x"), "x");
    EXPECT_TRUE(SameKey("FontName", "fontname"));
    EXPECT_FALSE(SameKey("Font", "Fonts"));
}

}  // namespace
}  // namespace kestrow
