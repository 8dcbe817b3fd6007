// The one reading of a drawing's four texts: the values drawn and which
// texts fell back, and why.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/drawinginputs.h"

namespace {

using Part = InputFallback::Part;
using Fault = InputFallback::Fault;
using IT = InputText;

// Pads a text so that its last character lands at an exact position: "5", 62 blanks and "x" put
// the x at 64, just past a real's 63. With 254 blanks the x is character 256 and goes unreported;
// with 253 it is 255 and is named.
std::u32string repeated(char32_t c, std::size_t n) {
    return std::u32string(n, c);
}

TEST(DrawingInputs, ReadsTheValuesAndNamesEveryFallback) {
    const struct {
        InputTexts texts;
        // Decides whether "5,5" converts: it gives 5.5 under a comma and falls back to 3 under a
        // point.
        char32_t separator;
        // An out-of-range coordinate keeps its low 16 bits, signed: 70000 - 65536 = 4464 and 99999
        // - 131072 = -31073. One that does not convert, such as 3000000000, becomes 0.
        GridPoint start, end;
        float thickness, thickvar;
        // Order counts, since whole vectors are compared: start, end, thickness, variation, with x
        // before y.
        std::vector<InputFallback> fallbacks;
    } cases[] = {
        {{U"4  2", U"20  8", U"5.5", U"0"}, U'.', {4, 2}, {20, 8}, 5.5f, 0.0f, {}},
        {{U"a 2", U"x y", U"abc", U""}, U'.', {0, 2}, {0, 0}, 3.0f, 0.0f,
         {{IT::start, Part::x, Fault::doesNotConvert},
          {IT::end, Part::x, Fault::doesNotConvert},
          {IT::end, Part::y, Fault::doesNotConvert},
          {IT::thickness, Part::whole, Fault::doesNotConvert},
          {IT::variation, Part::whole, Fault::doesNotConvert}}},
        {{U"70000 2", U"-70000 99999", U"5,5", U"-2,25"}, U',', {4464, 2}, {-4464, -31073}, 5.5f,
         -2.25f,
         {{IT::start, Part::x, Fault::outOfRange},
          {IT::end, Part::x, Fault::outOfRange},
          {IT::end, Part::y, Fault::outOfRange}}},
        {{U"4 b", U"3000000000 1", U"5,5", U"1e39"}, U'.', {4, 0}, {0, 1}, 3.0f, 0.0f,
         {{IT::start, Part::y, Fault::doesNotConvert},
          {IT::end, Part::x, Fault::doesNotConvert},
          {IT::thickness, Part::whole, Fault::doesNotConvert},
          {IT::variation, Part::whole, Fault::doesNotConvert}}},
        // A real text is read from its first 63 characters: what follows them
        // is named unless it is blanks.
        {{U"4 2", U"20 8", U"5" + repeated(U' ', 62) + U"x", U"7" + repeated(U' ', 80)}, U'.', {4, 2},
         {20, 8}, 5.0f, 7.0f, {{IT::thickness, Part::whole, Fault::longerThanRead}}},
        // Each text is read from its first 255 characters only.
        {{U"4 2", U"20 8", U"5" + repeated(U' ', 254) + U"x", U"5" + repeated(U' ', 253) + U"x"},
         U'.', {4, 2}, {20, 8}, 5.0f, 5.0f,
         {{IT::variation, Part::whole, Fault::longerThanRead}}},
    };
    for (const auto& c : cases) {
        const DrawingInputs inputs = readDrawingInputs(c.texts, c.separator);
        EXPECT_EQ(inputs.start, c.start);
        EXPECT_EQ(inputs.end, c.end);
        // Exact comparison works because every expected value, such as 5.5 or -2.25, has an exact
        // binary form.
        EXPECT_EQ(inputs.thickness, c.thickness);
        EXPECT_EQ(inputs.thickvar, c.thickvar);
        EXPECT_EQ(inputs.fallbacks, c.fallbacks);
    }
}

TEST(DrawingInputs, FellBackMeansOnlyAFailedConversion) {
    const DrawingInputs inputs =
        readDrawingInputs({U"70000 2", U"4 b", U"5" + repeated(U' ', 62) + U"x", U"?"}, U'.');
    // 70000 is listed as a fallback but still yields a wrapped value, so this stays false.
    EXPECT_FALSE(inputs.fellBack(IT::start));
    // One bad coordinate is enough: the 4 converts, the b does not.
    EXPECT_TRUE(inputs.fellBack(IT::end));
    EXPECT_FALSE(inputs.fellBack(IT::thickness));
    EXPECT_TRUE(inputs.fellBack(IT::variation));
}

}  // namespace
