#include <gtest/gtest.h>

#include "platform/colourtext.h"

namespace {

// Red sits in the low byte of a colour and comes first in its text.
TEST(ColourHexTest, WritesRedGreenBlueInUpperCase) {
    EXPECT_EQ(colourHex(clRed), U"#FF0000");
    EXPECT_EQ(colourHex(Colour{0xFF0000}), U"#0000FF");
    EXPECT_EQ(colourHex(Colour{0x0A0B0C}), U"#0C0B0A");
    EXPECT_EQ(colourHex(clSilver), U"#C0C0C0");
}

}  // namespace
