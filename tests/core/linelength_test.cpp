#include "raster/linelength.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace {

struct LengthCase {
    std::int16_t a;
    std::int16_t b;
    float length;  // the single nearest the true length

    friend void PrintTo(const LengthCase& c, std::ostream* os) {
        *os << '(' << c.a << ", " << c.b << ')';
    }
};

class LineLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LineLengthTest, IsTheNearestSingle) {
    const LengthCase& c = GetParam();
    EXPECT_EQ(LineLength(c.a, c.b), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    WithinTheGrid, LineLengthTest,
    ::testing::Values(LengthCase{3, 4, 5.0f}, LengthCase{-3, 4, 5.0f}, LengthCase{3, -4, 5.0f},
                      LengthCase{1, 0, 1.0f}, LengthCase{0, 0, 0.0f},
                      LengthCase{16, 6, 0x1.11687ap+4f},     // √292 ≈ 17.088007
                      LengthCase{24, 14, 0x1.bc8ee6p+4f}));  // √772, the grid's diagonal

// Sums of squares beyond 16 bits: they would wrap (256² to 0) or turn
// negative, and -32768 has the magnitude 32768.
INSTANTIATE_TEST_SUITE_P(
    BeyondSixteenBits, LineLengthTest,
    ::testing::Values(LengthCase{256, 0, 256.0f}, LengthCase{0, -256, 256.0f},
                      LengthCase{200, 100, 0x1.bf36aep+7f},  // √50000 ≈ 223.6068
                      LengthCase{181, 181, 0x1.fff2p+7f},    // √65522 ≈ 255.97266
                      LengthCase{300, 400, 500.0f}, LengthCase{-32768, 0, 32768.0f},
                      LengthCase{0, -32768, 32768.0f},
                      LengthCase{32767, 32767, 0x1.6a0712p+15f},      // ≈ 46339.535
                      LengthCase{-32768, -32768, 0x1.6a09e6p+15f}));  // ≈ 46340.95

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
