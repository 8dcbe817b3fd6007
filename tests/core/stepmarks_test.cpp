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
#include <vector>

#include "analysis/analysisstyle.h"
#include "platform/bitmap.h"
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
        {"perp only", rgb(kOnlyFirstColour)}, {"par only", rgb(kOnlySecondColour)},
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

// A ring's pixels as a picture of characters, row by row: '#' where the
// ring paints.
std::vector<std::string> ringRows(const Bitmap& picture, PixelRect region, PixelRect outer,
                                  PixelRect inner, MarkCover cover) {
    std::vector<std::string> rows(static_cast<std::size_t>(outer.bottom - outer.top),
                                  std::string(static_cast<std::size_t>(outer.right - outer.left), '.'));
    forRingPixels(picture, {{region.left, region.top}, 1}, outer, inner, cover, [&](int u, int v) {
        rows[static_cast<std::size_t>(v + region.top - outer.top)]
            [static_cast<std::size_t>(u + region.left - outer.left)] = '#';
    });
    return rows;
}

TEST(StepMarksTest, ARingCoversWhatItsCoverTakes) {
    // A white picture of 7 x 6 pixels showing the picture's pixels from
    // (10, 20) on, with ink at (13, 21): the ring from (10, 20) to (15, 25)
    // around (11, 21) to (14, 24).
    Bitmap picture(7, 6, clWhite);
    picture.setPixel(3, 1, clBlack);
    const PixelRect region{10, 20, 17, 26};
    const PixelRect outer{10, 20, 15, 25};
    const PixelRect inner{11, 21, 14, 24};
    const std::pair<MarkCover, std::vector<std::string>> cases[] = {
        {MarkCover::everything, {"#####", "#...#", "#...#", "#...#", "#####"}},
        // Not on the ink.
        {MarkCover::white, {"#####", "#...#", "#...#", "#...#", "#####"}},
        // Not on the ink nor beside it.
        {MarkCover::clearOfInk, {"##...", "#....", "#....", "#...#", "#####"}},
    };
    for (const auto& [cover, rows] : cases)
        EXPECT_EQ(ringRows(picture, region, outer, inner, cover), rows) << static_cast<int>(cover);

    // The ink on the ring itself: the white cover leaves that pixel.
    picture.setPixel(2, 0, clBlack);
    EXPECT_EQ(ringRows(picture, region, outer, inner, MarkCover::white),
              (std::vector<std::string>{"##.##", "#...#", "#...#", "#...#", "#####"}));
}

TEST(StepMarksTest, ARingKeepsToThePictureItIsJudgedBy) {
    // The picture shows (10, 20) to (13, 23); the ring reaches beyond it on
    // the right and below, and before it on the left and above.
    const Bitmap picture(3, 3, clWhite);
    const PixelRect region{10, 20, 13, 23};
    EXPECT_EQ(ringRows(picture, region, {9, 19, 14, 24}, {10, 20, 13, 23}, MarkCover::everything),
              (std::vector<std::string>{".....", ".....", ".....", ".....", "....."}));
    EXPECT_EQ(ringRows(picture, region, {10, 20, 14, 24}, {11, 21, 12, 22}, MarkCover::everything),
              (std::vector<std::string>{"###.", "#.#.", "###.", "...."}));
    EXPECT_EQ(markBox(picture, {{region.left, region.top}, 1}, {13, 20, 15, 22}), std::nullopt);
}

}  // namespace
