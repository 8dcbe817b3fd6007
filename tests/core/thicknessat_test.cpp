#include "raster/thicknessat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(ThicknessAt, StartsAtTheThickness) {
    for (const float thickvar : {0.0f, 3.0f, -4.0f, 1e30f}) {
        EXPECT_EQ(ThicknessAt(0, 16, 5.5f, thickvar), 5.5f) << "variation " << thickvar;
    }
}

TEST(ThicknessAt, EndsAtThicknessPlusVariationInSingle) {
    struct Case {
        float thickness;
        float thickvar;
        std::int16_t n;
    };
    const Case cases[] = {
        {2.0f, -4.0f, 16}, {0.1f, 0.2f, 3}, {5.5f, 1e-3f, 32767}, {1.0f, 1e-8f, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(ThicknessAt(c.n, c.n, c.thickness, c.thickvar), c.thickness + c.thickvar)
            << c.thickness << " + " << c.thickvar;
    }
}

TEST(ThicknessAt, ChangesLinearlyAlongTheLine) {
    // Thickness 2, variation -4 over 16 steps: 0.25 less at every step.
    for (std::int16_t i = 0; i <= 16; ++i) {
        EXPECT_EQ(ThicknessAt(i, 16, 2.0f, -4.0f), 2.0f - 0.25f * i) << "step " << i;
    }
}

TEST(ThicknessAt, IsFormedInExtendedPrecision) {
    // 2 × 3e38 overflows a single but not the extended range.
    EXPECT_EQ(ThicknessAt(2, 4, 0.0f, 3e38f), 1.5e38f);
    // 1 + 257 × v / 32767 lies 2^-56 above the midpoint between 1 and the
    // next single: a double result rounds to the midpoint and then to 1,
    // an extended one keeps the excess and rounds up.
    EXPECT_EQ(ThicknessAt(257, 32767, 1.0f, 0x1.fdfe02p-18f), 0x1.000002p+0f);
}

TEST(ThicknessAt, OverflowGivesInfinity) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ThicknessAt(16, 16, 3e38f, 3e38f), inf);
    EXPECT_EQ(ThicknessAt(16, 16, -3e38f, -3e38f), -inf);
}

}  // namespace
