/*
 * Checks how ParsePoint reads a point from text, and which pairs of such points inFirstOctant
 * accepts as a line. A part that is no integer counts as 0 and is not reported, so the octant
 * check sees ordinary points even for unreadable text: "abc" to "xyz" is refused because both
 * become (0, 0).
 */
#include <gtest/gtest.h>

#include "mainwin/parsepoint.h"
#include "raster/octant.h"

#include "testsupport/printabletext.h"
#include "printers.h"

#include <ostream>

namespace {

struct PointCase {
    std::u32string text;
    GridPoint point;

    friend void PrintTo(const PointCase& c, std::ostream* os) { *os << printable(c.text); }
};

class ParsePointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(ParsePointTest, ReadsXBeforeTheFirstBlankAndYAfterIt) {
    EXPECT_EQ(ParsePoint(GetParam().text), GetParam().point);
}

// Blanks before y are skipped, but one after it spoils the number, so "4 2 " gives y = 0. Values
// that fit 32 bits are cut to 16: 70000 - 65536 = 4464, and $FFFFFFFF is -1. Larger ones, such as
// 3000000000 or $100000000, are no integers and give 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePointTest,
    ::testing::Values(PointCase{U"4 2", {4, 2}}, PointCase{U"4  2", {4, 2}},
                      PointCase{U"4   2", {4, 2}},
                      PointCase{U" 4 2", {0, 0}},  // empty x; "4 2" is no integer
                      PointCase{U"4", {0, 4}},     // no blank: all of it is y
                      PointCase{U"", {0, 0}}, PointCase{U"4 ", {4, 0}},
                      PointCase{U"4 2 ", {4, 0}}, PointCase{U"4 2 7", {4, 0}},
                      PointCase{U"-3 5", {-3, 5}}, PointCase{U"+3 +5", {3, 5}},
                      PointCase{U"70000 2", {4464, 2}}, PointCase{U"-70000 2", {-4464, 2}},
                      PointCase{U"32768 0", {-32768, 0}}, PointCase{U"3000000000 1", {0, 1}},
                      PointCase{U"$A 2", {10, 2}}, PointCase{U"$a $1F", {10, 31}},
                      PointCase{U"$FFFFFFFF 2", {-1, 2}}, PointCase{U"$100000000 2", {0, 2}},
                      PointCase{U"4,2", {0, 0}}, PointCase{U"4\t2", {0, 0}},
                      PointCase{U"\uFF14 2", {0, 2}},   // a full-width digit is no digit
                      PointCase{U"4 \u200F2", {4, 0}}));  // nor is a right-to-left mark

TEST(ParsePointLimitsTest, YPartIsAtMost99Characters) {
    // The single blank after the 1 ends x, so the y part starts with these 98 blanks and has room
    // for one more character.
    const std::u32string blanks98(98, U' ');
    EXPECT_EQ(ParsePoint(U"1 " + blanks98 + U"7"), (GridPoint{1, 7}));   // 99 characters
    EXPECT_EQ(ParsePoint(U"1 " + blanks98 + U" 7"), (GridPoint{1, 0}));  // the 7 is cut off
    // The 5 is the 100th character and is dropped, which leaves 7 and not 75.
    EXPECT_EQ(ParsePoint(U"1 " + blanks98 + U"75"), (GridPoint{1, 7}));
}

struct OctantCase {
    std::u32string start;
    std::u32string end;
    bool accepted;

    friend void PrintTo(const OctantCase& c, std::ostream* os) {
        *os << printable(c.start) << " to " << printable(c.end);
    }
};

class OctantTest : public ::testing::TestWithParam<OctantCase> {};

TEST_P(OctantTest, AcceptsOnlyTheFirstOctant) {
    EXPECT_EQ(inFirstOctant(ParsePoint(GetParam().start), ParsePoint(GetParam().end)),
              GetParam().accepted);
}

// A line is accepted when 0 <= dy < dx, with both differences wrapped to 16 bits: level lines
// pass, diagonals and single points don't. From -32768 to 32767 the difference 65535 wraps to -1,
// while from -16384 to 16383 it is 32767 and still fits. The start "4" is the point (0, 4), which
// leaves dx = 20 and dy = 4.
INSTANTIATE_TEST_SUITE_P(
    Lines, OctantTest,
    ::testing::Values(OctantCase{U"4  2", U"20  8", true}, OctantCase{U"0 0", U"10 0", true},
                      OctantCase{U"0 0", U"5 5", false}, OctantCase{U"3 3", U"3 3", false},
                      OctantCase{U"20 8", U"4 2", false}, OctantCase{U"0 5", U"10 2", false},
                      OctantCase{U"4", U"20 8", true}, OctantCase{U"abc", U"xyz", false},
                      OctantCase{U"-32768 0", U"32767 0", false},  // dx wraps to -1
                      OctantCase{U"30 2", U"40 3", true},
                      OctantCase{U"0 0", U"32767 0", true},
                      OctantCase{U"0 -32768", U"32767 32767", false},  // dy wraps to -1
                      OctantCase{U"-16384 0", U"16383 0", true}));     // dx 32767

}  // namespace
