#include <gtest/gtest.h>

#include <string>

#include "mainwin/parsepoint.h"

namespace {

// Which coordinates ParsePoint reads as 0 for want of a number; a value that
// converts and wraps to 16 bits is no fallback.
TEST(ReadPointTest, NamesTheCoordinatesThatFallBack) {
    const struct {
        std::u32string text;
        bool x;
        bool y;
    } cases[] = {
        {U"4 2", false, false},   {U"4  2", false, false},        {U"70000 2", false, false},
        {U"$a $1F", false, false}, {U"0 0", false, false},         {U" 4 2", true, true},
        {U"4", true, false},      {U"", true, true},               {U"4 ", false, true},
        {U"4 2 ", false, true},   {U"3000000000 1", true, false},  {U"4,2", true, true},
    };
    for (const auto& c : cases) {
        const PointReading reading = readPoint(c.text);
        const std::string shown(c.text.begin(), c.text.end());
        EXPECT_EQ(reading.xFellBack, c.x) << '"' << shown << '"';
        EXPECT_EQ(reading.yFellBack, c.y) << '"' << shown << '"';
    }
}

}  // namespace
