#pragma once

#include <functional>
#include <string_view>

#include "platform/colour.h"

// The numbers Fill Cells writes over the filled squares, in device pixels
// so that they stay crisp, in a bold sans face.
inline constexpr std::string_view kFillNumberFace = "Liberation Sans";
// Numbers smaller than this many device pixels are left out.
inline constexpr int kMinFillNumberSize = 7;

struct TextBox {
    double width = 0;
    double height = 0;
};

// Measures text in the fill face, bold, size device pixels high.
using FillNumberMeasure = std::function<TextBox(int size, std::u32string_view text)>;

// The pixel size of the numbers at a zoom (device pixels per picture pixel)
// when the widest of them has `digits` digits: the largest at which it fits
// inside its square with a margin of a picture pixel, and at least two
// device pixels, on every side; 0 when none of at least
// kMinFillNumberSize fits.
int fillNumberSize(int digits, double zoom, const FillNumberMeasure& measure);

// The colour of a number that reads on a square filled with fill.
Colour fillNumberColour(Colour fill);
