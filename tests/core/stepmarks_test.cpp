// The Step Through window's marks of the current moment stay apart from each
// other and from the overlays' colours, and the two methods' colours of
// Compare Methods from each other, also as viewers with each kind of
// dichromacy see them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "analysis/analysisstyle.h"
#include "stepwin/stepanalysis.h"
#include "stepwin/stepmarks.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Rgb = std::array<double, 3>;  // sRGB, 0 to 255

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
const std::pair<const char*, Matrix> kVisions[] = {
    {"trichromat", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanope",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranope",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanope",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double toLinear(double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double toSrgb(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return 255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

Rgb seenAs(const Matrix& m, Rgb c) {
    const Rgb linear{toLinear(c[0]), toLinear(c[1]), toLinear(c[2])};
    Rgb seen{};
    for (int i = 0; i < 3; ++i)
        seen[i] = toSrgb(m[i][0] * linear[0] + m[i][1] * linear[1] + m[i][2] * linear[2]);
    return seen;
}

Rgb rgb(Colour c) { return {double(c.red()), double(c.green()), double(c.blue())}; }

// The tint as it shows on a white cell.
Rgb tintOnWhite() {
    const double a = kRunTint.red() * kRunTintAlpha / 255.0 + 255 * (1 - kRunTintAlpha / 255.0);
    return {a, a, a};
}

TEST(StepMarksTest, MarksAndOverlayColoursStayApartInEveryVision) {
    // Euclidean distance in sRGB as seen; the orange frame used before lay
    // 13 to 31 from the parallel walk's orange.
    constexpr double kApart = 40;
    const std::pair<const char*, Rgb> marks[] = {{"frame", rgb(kCurrentFrameInner)},
                                                 {"tint", tintOnWhite()},
                                                 {"chosen", rgb(kChosenColour)},
                                                 {"turned down", rgb(kTurnedDownColour)}};
    const std::pair<const char*, Rgb> overlays[] = {
        {"perp only", rgb(kOnlyPerpendicularColour)}, {"par only", rgb(kOnlyParallelColour)},
        {"covered", rgb(kCoveredColour)},             {"extra", rgb(kExtraColour)},
        {"missing", rgb(kMissingColour)}};
    const auto distance = [](const Matrix& m, Rgb a, Rgb b) {
        const Rgb x = seenAs(m, a);
        const Rgb y = seenAs(m, b);
        return std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
    };
    for (const auto& [vision, m] : kVisions) {
        for (const auto& [mark, a] : marks)
            for (const auto& [other, b] : marks)
                if (mark != other) {
                    EXPECT_GE(distance(m, a, b), kApart) << vision << ": " << mark << " / " << other;
                }
        EXPECT_GE(distance(m, overlays[0].second, overlays[1].second), kApart) << vision;
        for (const auto& [mark, a] : marks)
            for (const auto& [overlay, b] : overlays)
                EXPECT_GE(distance(m, a, b), kApart) << vision << ": " << mark << " / " << overlay;
    }
}

}  // namespace
