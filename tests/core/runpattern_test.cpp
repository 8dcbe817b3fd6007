// The colours worked out once per run are PatternColor's, for every pattern,
// every place in a run and step indices across the 16-bit range.

#include <gtest/gtest.h>

#include <cstdint>

#include "raster/patterncolor.h"
#include "raster/runpattern.h"

namespace {

constexpr std::int16_t kSteps[] = {-32768, -32767, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4,
                                   5,      6,      7,  99, 1000, 16383, 32766, 32767};

TEST(RunPattern, GivesPatternColorForEveryPlaceOfEveryRun) {
    for (int pattern = -1; pattern <= 7; ++pattern) {
        for (const std::int16_t step : kSteps) {
            const RunPattern across(pattern, step, RunPattern::Place::Across);
            const RunPattern along(pattern, step, RunPattern::Place::Along);
            for (std::int32_t place = -32768; place <= 32767; ++place) {
                const auto p = static_cast<std::int16_t>(place);
                ASSERT_EQ(across.at(place), PatternColor(pattern, {p, step}))
                    << "pattern " << pattern << ", step " << step << ", across " << place;
                ASSERT_EQ(along.at(place), PatternColor(pattern, {step, p}))
                    << "pattern " << pattern << ", step " << step << ", along " << place;
            }
        }
    }
}

}  // namespace
