#pragma once

// Checks of a picture against the drawing the walk model predicts: every
// cell of the drawing shows its outline colour where it is painted, and the
// frame has the colour the pen brought from the drawing before.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>

#include "platform/colour.h"
#include "testsupport/drawing.h"

inline QRgb rgbOf(Colour c) { return qRgb(c.red(), c.green(), c.blue()); }

// The grid: 25 pixels a cell, grid point (0, 0) 10 pixels from the left and
// the bottom edge, y growing upwards.
inline constexpr int kPitch = 25;
inline constexpr int kMargin = 10;

// A pixel of the cell's outline, on its bottom edge left of the centre:
// clear of the cell's number, of the lines that join it to its neighbours
// and of their numbers.
inline QPoint outlinePixel(const QImage& picture, GridPoint p) {
    return {p.x * kPitch + kMargin - 5, picture.height() - p.y * kPitch - kMargin + 9};
}

inline ::testing::AssertionResult showsCells(const QImage& picture, const Drawing& drawing) {
    std::int64_t number = 0;
    for (const DrawnRun& run : drawing) {
        for (const DrawnCell& cell : run.cells) {
            const QPoint pixel = outlinePixel(picture, cell.point);
            // Inside the frame only; cells beyond it are clipped.
            if (pixel.x() >= 1 && pixel.x() < picture.width() - 2 && pixel.y() >= 1 &&
                pixel.y() < picture.height() - 2 &&
                picture.pixel(pixel) != rgbOf(cell.colour)) {
                return ::testing::AssertionFailure()
                       << "cell " << number << " at (" << cell.point.x << ", " << cell.point.y
                       << ") does not show its outline colour";
            }
            ++number;
        }
    }
    return ::testing::AssertionSuccess();
}

// The frame's pixels that no cell, joining line, link or cell number of a
// drawing can cover: on the left, right and bottom side, the middle of every
// gap between two cells, away from the diagonals that cross the gap's
// corners. (Along the top the numbers of the top row's cells reach into the
// gaps.)
inline ::testing::AssertionResult framedIn(const QImage& picture, Colour colour) {
    const int right = picture.width() - 2;
    const int bottom = picture.height() - 2;
    const QRgb expected = rgbOf(colour);
    for (int x = kMargin + kPitch / 2; x < right; x += kPitch) {
        if (picture.pixel(x, bottom) != expected)
            return ::testing::AssertionFailure() << "frame pixel (" << x << ", " << bottom << ")";
    }
    for (int y = picture.height() - kMargin - kPitch / 2; y > 0; y -= kPitch) {
        for (const int x : {0, right}) {
            if (picture.pixel(x, y) != expected)
                return ::testing::AssertionFailure() << "frame pixel (" << x << ", " << y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}
