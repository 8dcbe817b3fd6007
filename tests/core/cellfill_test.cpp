// The cells-only fill writes exactly the cells and colours of the walk,
// clipped to the buffer, and nothing else.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "randomlines.h"
#include "raster/cellfill.h"
#include "raster/drawingmethod.h"
#include "raster/paintrecorder.h"

namespace {

constexpr CellPixels<std::uint8_t> kBytes{.black = 1, .gray = 2, .silver = 3, .white = 4};
constexpr CellPixels<std::uint32_t> kWords{
    .black = 0xFF000001, .gray = 0xFF808002, .silver = 0xFFC0C003, .white = 0xFFFFFF04};

template <class Pixel>
Pixel pixelOf(Colour c, const CellPixels<Pixel>& pixels) {
    if (c == clGray) return pixels.gray;
    if (c == clSilver) return pixels.silver;
    if (c == clWhite) return pixels.white;
    EXPECT_EQ(c, clBlack);
    return pixels.black;
}

// A buffer whose rows are followed by padding, every pixel first set to a
// value no cell is written as.
template <class Pixel>
struct TestBuffer {
    TestBuffer(int width, int height, int padding)
        : rowPixels(width + padding),
          storage(static_cast<std::size_t>(rowPixels) * height, Pixel{0x5A}),
          view{storage.data(), width, height,
               static_cast<std::ptrdiff_t>(rowPixels * sizeof(Pixel))} {}

    int rowPixels;
    std::vector<Pixel> storage;
    PixelBuffer<Pixel> view;
};

// The buffer the walk's cells give when written one by one, in its order.
template <class Pixel>
TestBuffer<Pixel> walked(DrawingMethod method, const ThickLine& line, int width, int height,
                         int padding, const CellPixels<Pixel>& pixels) {
    TestBuffer<Pixel> buffer(width, height, padding);
    PaintRecorder recorder;
    drawLine(method, line, recorder);
    for (const RecordedCell& cell : cellsOf(recorder.calls()))
        if (cell.point.x >= 0 && cell.point.x < width && cell.point.y >= 0 && cell.point.y < height)
            buffer.storage[static_cast<std::size_t>(cell.point.y) * buffer.rowPixels + cell.point.x] =
                pixelOf(cell.colour, pixels);
    return buffer;
}

template <class Pixel>
::testing::AssertionResult fillsAsTheWalk(DrawingMethod method, const ThickLine& line, int width,
                                          int height, int padding,
                                          const CellPixels<Pixel>& pixels) {
    const TestBuffer<Pixel> expected = walked(method, line, width, height, padding, pixels);
    TestBuffer<Pixel> filled(width, height, padding);
    if (!fillLine(method, line, filled.view, pixels))
        return ::testing::AssertionFailure() << "refused a valid buffer";
    for (std::size_t i = 0; i < expected.storage.size(); ++i)
        if (filled.storage[i] != expected.storage[i])
            return ::testing::AssertionFailure()
                   << "pixel (" << i % expected.rowPixels << ", " << i / expected.rowPixels
                   << ") is " << +filled.storage[i] << ", the walk's " << +expected.storage[i];
    return ::testing::AssertionSuccess();
}

class CellFill : public ::testing::TestWithParam<DrawingMethod> {};

// Random lines around a 64 × 48 buffer, so that drawings cross every edge;
// rows padded to a stride wider than the width.
TEST_P(CellFill, WritesTheWalksCellsClippedToTheBuffer) {
    RandomLines lines(0xf111u + static_cast<unsigned>(methodIndex(GetParam())));
    for (int i = 0; i < 1500; ++i) {
        ThickLine line = lines.next();
        line.start = {static_cast<std::int16_t>(line.start.x + 20),
                      static_cast<std::int16_t>(line.start.y + 10)};
        line.end = {static_cast<std::int16_t>(line.end.x + 20),
                    static_cast<std::int16_t>(line.end.y + 10)};
        ASSERT_TRUE(fillsAsTheWalk(GetParam(), line, 64, 48, 7, kBytes)) << "8 bits, case " << i;
        ASSERT_TRUE(fillsAsTheWalk(GetParam(), line, 64, 48, 3, kWords)) << "32 bits, case " << i;
    }
}

// Every pattern, and start points only, on a line inside the buffer.
TEST_P(CellFill, GivesEveryPatternsColours) {
    for (int pattern = -1; pattern <= 6; ++pattern) {
        for (const bool startPointsOnly : {false, true}) {
            const ThickLine line{.start = {12, 3}, .end = {40, 14}, .thickness = 7.5f,
                                 .thickvar = 3.0f, .patternIndex = pattern,
                                 .startPointsOnly = startPointsOnly};
            EXPECT_TRUE(fillsAsTheWalk(GetParam(), line, 48, 36, 0, kBytes)) << "pattern " << pattern;
            EXPECT_TRUE(fillsAsTheWalk(GetParam(), line, 48, 36, 5, kWords)) << "pattern " << pattern;
        }
    }
}

// Cells whose columns run below -32768 wrap to the right end of a buffer as
// wide as the 16-bit range, as the walk's coordinates do.
TEST_P(CellFill, WrapsCoordinatesAsTheWalkDoes) {
    for (const int pattern : {0, 3}) {
        const ThickLine line{.start = {-32766, 2}, .end = {-32746, 17}, .thickness = 10.0f,
                             .patternIndex = pattern};
        EXPECT_TRUE(fillsAsTheWalk(GetParam(), line, 32768, 40, 1, kBytes)) << "pattern " << pattern;
        const ThickLine upward{.start = {32750, 32760}, .end = {32767, 32766}, .thickness = 6.0f,
                               .patternIndex = pattern};
        EXPECT_TRUE(fillsAsTheWalk(GetParam(), upward, 64, 32768, 0, kBytes)) << "pattern " << pattern;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, CellFill, ::testing::ValuesIn(kDrawingMethods),
                         [](const auto& info) { return std::string(methodKey(info.param)); });

TEST(CellFill, RefusesWhatIsNoBufferAndWritesNothing) {
    std::vector<std::uint32_t> storage(64, 7);
    const ThickLine line{.start = {0, 0}, .end = {6, 2}, .thickness = 3.0f};
    const PixelBuffer<std::uint32_t> invalid[] = {
        {nullptr, 8, 8, 32},         {storage.data(), 0, 8, 32}, {storage.data(), 8, -1, 32},
        {storage.data(), 8, 8, 28},  {storage.data(), 8, 8, 34}, {storage.data(), 8, 8, -32}};
    for (const auto& buffer : invalid)
        EXPECT_FALSE(fillLine(DrawingMethod::ThickParallel, line, buffer, kWords));
    EXPECT_EQ(storage, std::vector<std::uint32_t>(64, 7));
}

}  // namespace
