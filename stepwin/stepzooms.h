#pragma once

#include <string>

// The zooms of the Step Through grid, in device pixels per picture pixel:
// 1/8 to 1/2, and 1 to 12. Zoomed in, a picture pixel is a whole number of
// device pixels, so the cells stay crisp.
inline constexpr double kStepZooms[] = {1.0 / 8, 1.0 / 6, 1.0 / 4, 1.0 / 3, 1.0 / 2, 1, 2, 3, 4,
                                        5,       6,       7,       8,       9,       10, 11, 12};

// The zoom as the window names it ("Zoom 2×", "Zoom 1/6×"), with a word on
// the numbers of filled cells when they are left out for want of room.
std::u32string zoomText(double zoom, bool fillNumbersLeftOut);
