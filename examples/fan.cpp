// Draws a fan of thick lines, both methods and every pattern, into a 32-bit
// pixel buffer with the cells-only fill, and writes it as a PNG.
//
//   thickline-fan-example [output.png]

#include <QImage>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "raster/cellfill.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr int kLines = 12;
constexpr std::uint32_t kBackground = 0xFF203040;  // QImage's ARGB32: 0xAARRGGBB
constexpr CellPixels<std::uint32_t> kPixels{
    .black = 0xFF000000, .gray = 0xFF808080, .silver = 0xFFC0C0C0, .white = 0xFFFFFFFF};

}  // namespace

int main(int argc, char* argv[]) {
    const char* output = argc > 1 ? argv[1] : "fan.png";
    std::vector<std::uint32_t> pixels(kWidth * kHeight, kBackground);
    const PixelBuffer<std::uint32_t> buffer{pixels.data(), kWidth, kHeight, kWidth * 4};

    // Lines from one start at angles from 0 to just below 45 degrees, the
    // range of the first octant, alternating the two methods.
    const GridPoint start{20, 12};
    for (int i = 0; i < kLines; ++i) {
        const double angle = std::numbers::pi / 4 * i / kLines;
        const auto dx = static_cast<std::int16_t>(std::lround(430 * std::cos(angle)));
        const auto dy = static_cast<std::int16_t>(std::lround(430 * std::sin(angle)));
        const ThickLine line{.start = start,
                             .end = {static_cast<std::int16_t>(start.x + dx),
                                     static_cast<std::int16_t>(start.y + dy)},
                             .thickness = 9.0f,
                             .thickvar = i % 4 == 0 ? 6.0f : 0.0f,
                             .patternIndex = i % 6};
        const DrawingMethod method =
            i % 2 == 0 ? DrawingMethod::ThickPerpendicular : DrawingMethod::ThickParallel;
        fillLine(method, line, buffer, kPixels);
    }

    // Grid y grows upwards and buffer rows downwards: the picture is
    // mirrored to stand the right way up.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), kWidth, kHeight,
                       kWidth * 4, QImage::Format_ARGB32);
    if (!image.mirrored().save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return 1;
    }
    return 0;
}
