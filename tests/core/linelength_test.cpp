/*
 * Checks that LineLength turns two signed 16-bit differences into the single nearest to the root
 * of the sum of their squares. Both tables run through the same exact comparison, one with small
 * differences and one whose squares outgrow 16 bits.
 */
#include "raster/linelength.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

// Lengths that are not whole are given as hexadecimal literals, which name one single exactly,
// with no decimal rounding.
struct LengthCase {
    std::int16_t a;
    std::int16_t b;
    float length;  // the single nearest the true length

    // Found by gtest through the argument's type, so a failure shows the two differences.
    friend void PrintTo(const LengthCase& c, std::ostream* os) {
        *os << '(' << c.a << ", " << c.b << ')';
    }
};

class LineLengthTest : public ::testing::TestWithParam<LengthCase> {};

// EXPECT_EQ rather than EXPECT_FLOAT_EQ, which would let a neighbouring single pass.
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

}  // namespace
