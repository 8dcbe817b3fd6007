/*
 * Checks the colour PatternColor gives a cell from a pattern index and the cell's place across and
 * along the line, and the parity test IsEven. Index 0 is silver, 1 to 5 alternate gray and white,
 * and other indices give white. Single cells cover the stripes and the 16-bit extremes, row tables
 * cover the checkerboard and the diagonals, and the last test takes the diagonals through zero.
 */
#include "raster/patterncolor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "recording.h"

namespace {

TEST(IsEven, UsesTheParityOfTheMagnitude) {
    struct Case {
        std::int16_t value;
        bool even;
    };
    // Negative odd values matter because -1 % 2 is -1 in C++, so a comparison with 1 alone would
    // call them even. -32768 has no positive counterpart in 16 bits but still counts as even.
    const Case cases[] = {{0, true},       {1, false},    {2, true},      {-1, false},
                          {-2, true},      {-3, false},   {32767, false}, {32766, true},
                          {-32767, false}, {-32768, true}};
    for (const Case& c : cases) EXPECT_EQ(IsEven(c.value), c.even) << "value " << c.value;
}

// -1 and 6 are the nearest indices on either side of the known 0 to 5.
TEST(PatternColor, UnknownIndicesGiveWhite) {
    for (const int index : {-1, 6, 100, -32768}) {
        for (const RunCoords coords : {RunCoords{0, 0}, RunCoords{1, 2}, RunCoords{-3, 5}}) {
            EXPECT_EQ(PatternColor(index, coords), clWhite) << "index " << index;
        }
    }
}

TEST(PatternColor, SolidLineIsSilverEverywhere) {
    for (const RunCoords coords : {RunCoords{0, 0}, RunCoords{1, 0}, RunCoords{0, 1},
                                   RunCoords{-1, -7}, RunCoords{-32768, 32767}}) {
        EXPECT_EQ(PatternColor(0, coords), clSilver);
    }
}

// The place is given in the order of RunCoords, across before along; gray = false expects white.
struct CellCase {
    int patternIndex;
    std::int16_t across;
    std::int16_t along;
    bool gray;

    friend void PrintTo(const CellCase& c, std::ostream* os) {
        *os << "pattern " << c.patternIndex << " at (" << c.across << ", " << c.along << ')';
    }
};

class PatternColorCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(PatternColorCells, GivesGrayOrWhite) {
    const CellCase& c = GetParam();
    EXPECT_EQ(PatternColor(c.patternIndex, {c.across, c.along}), c.gray ? clGray : clWhite);
}

// Only the parity of across decides: 2 is gray even with along at 5, and -1 is white with along at
// 4.
INSTANTIATE_TEST_SUITE_P(LongitudinalStripes, PatternColorCells,
                         ::testing::Values(CellCase{1, 0, 0, true}, CellCase{1, 2, 5, true},
                                           CellCase{1, -2, 1, true}, CellCase{1, 1, 0, false},
                                           CellCase{1, -1, 4, false}, CellCase{1, 3, 3, false}));

// The same rule with along in place of across: (5, 2) is gray and (4, -1) is white.
INSTANTIATE_TEST_SUITE_P(TransverseStripes, PatternColorCells,
                         ::testing::Values(CellCase{2, 0, 0, true}, CellCase{2, 5, 2, true},
                                           CellCase{2, 1, -2, true}, CellCase{2, 0, 1, false},
                                           CellCase{2, 4, -1, false}, CellCase{2, 3, 3, false}));

// The sum and the difference wrap to 16 bits: 32767 + 2 is -32767, whose
// half -16383 is odd, and -32768 - 1 is 32767, whose half 16383 is odd
// (unwrapped, both halves would be even).
INSTANTIATE_TEST_SUITE_P(Extremes, PatternColorCells,
                         ::testing::Values(CellCase{4, 2, 32767, false},
                                           CellCase{5, 1, -32768, false},
                                           CellCase{3, -32768, 32767, true},
                                           CellCase{1, -32768, 0, true}));

// The first cells of the two-dimensional patterns, one row per across value,
// along from 0 to 7 (G gray, W white).
struct GridCase {
    // Becomes part of the test's name in gtest, so it may hold only letters and digits.
    const char* name;
    int patternIndex;
    std::vector<std::string> rows;

    friend void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
};

class PatternColorGrid : public ::testing::TestWithParam<GridCase> {};

// The table's own size sets the cells that are checked, and any letter other than G expects white.
TEST_P(PatternColorGrid, MatchesTheTable) {
    const GridCase& c = GetParam();
    for (std::size_t across = 0; across < c.rows.size(); ++across) {
        for (std::size_t along = 0; along < c.rows[across].size(); ++along) {
            const Colour expected = c.rows[across][along] == 'G' ? clGray : clWhite;
            EXPECT_EQ(PatternColor(c.patternIndex, {static_cast<std::int16_t>(across),
                                                    static_cast<std::int16_t>(along)}),
                      expected)
                << "across " << across << ", along " << along;
        }
    }
}

// The checkerboard is gray where across and along differ in parity, so it starts with white. The
// diagonals are gray where half the sum, or half of along - across, is even: at (1, 1) the sum 2
// has the odd half 1, which is white in Diagonal1, but the difference 0 is gray in Diagonal2.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternColorGrid,
    ::testing::Values(GridCase{"Checkerboard", 3, {"WGWGWGWG", "GWGWGWGW"}},
                      GridCase{"Diagonal1", 4, {"GGWWGGWW", "GWWGGWWG", "WWGGWWGG", "WGGWWGGW"}},
                      GridCase{"Diagonal2", 5, {"GGWWGGWW", "GGGWWGGW", "WGGGWWGG", "WWGGGWWG"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The diagonal patterns by the sum or difference s, from -5 to 7: the half is
// truncated toward zero, so the gray band through 0 is three values wide.
TEST(PatternColor, DiagonalsTruncateTheHalfTowardZero) {
    // One letter for each s, with s = 0 at position 5. The values -1, 0 and 1 all halve to 0 and
    // are gray; rounding down would make -1 white.
    const std::string expected = "GGWWGGGWWGGWW";
    for (int s = -5; s <= 7; ++s) {
        const Colour colour = expected[s + 5] == 'G' ? clGray : clWhite;
        const auto value = static_cast<std::int16_t>(s);
        // Diagonal1 from the sum along + across, Diagonal2 from along − across.
        EXPECT_EQ(PatternColor(4, {0, value}), colour) << "sum " << s;
        // The same sum from across alone: both coordinates must count alike.
        EXPECT_EQ(PatternColor(4, {value, 0}), colour) << "sum " << s;
        EXPECT_EQ(PatternColor(5, {0, value}), colour) << "difference " << s;
        // With along at 0 the difference is -across, so across has to be -s.
        EXPECT_EQ(PatternColor(5, {static_cast<std::int16_t>(-s), 0}), colour)
            << "difference " << s;
        // Moving both coordinates by 3 keeps the difference: for s = -5 along is -2, and -2 - 3 is
        // -5 again.
        EXPECT_EQ(PatternColor(5, {3, static_cast<std::int16_t>(s + 3)}), colour)
            << "difference " << s;
    }
}

}  // namespace
