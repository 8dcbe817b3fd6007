#include "mainwin/inputreading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "raster/drawingmethod.h"
#include "raster/paintrecorder.h"
#include "testsupport/printabletext.h"

namespace {

// The drawing buttons' reading of a thickness or variation text: converted
// at extended precision, then rounded once to a single.
TEST(ReadSingle, RoundsTheExtendedValueOnceToASingle) {
    const struct {
        std::u32string_view text;
        std::optional<float> value;
    } cases[] = {
        {U"5.5", 5.5f},
        // Above the midpoint between 1 and the next single by less than half
        // an extended place: read at extended precision it is that midpoint,
        // which goes to the even single, 1.
        {U"1.00000005960464477539062500080779356694631608874161005084957", 1.0f},
        // Far enough above the midpoint to round up.
        {U"1.00000005960464478", std::nextafter(1.0f, 2.0f)},
        // Just below and just above the edge of the singles' range.
        {U"3.4028235677973366E38", 3.4028235E38f},
        {U"3.40282357E38", std::nullopt},
        {U"1E-46", 0.0f},
        {U"-1E-46", -0.0f},
        {U"1.2E4932", std::nullopt},  // beyond the extended range: refused
        {U"abc", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<float> read = readSingle(c.text, U'.');
        ASSERT_EQ(read.has_value(), c.value.has_value()) << printable(c.text);
        if (!read) continue;
        EXPECT_EQ(*read, *c.value) << printable(c.text);
        EXPECT_EQ(std::signbit(*read), std::signbit(*c.value)) << printable(c.text);
    }
}

TEST(ReadSingle, TheSixtyDigitThicknessDrawsOneRowByParallels) {
    ThickLine line;
    line.start = {0, 0};
    line.end = {20, 0};
    line.thickness =
        readSingle(U"1.00000005960464477539062500080779356694631608874161005084957", U'.').value();
    PaintRecorder recorder;
    drawLine(DrawingMethod::ThickParallel, line, recorder);
    EXPECT_EQ(cellsOf(recorder.calls()).size(), 21u);
}

}  // namespace
