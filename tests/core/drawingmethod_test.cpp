#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "raster/drawingmethod.h"
#include "raster/paintrecorder.h"
#include "testsupport/drawing.h"
#include "testsupport/walkmodel.h"

namespace {

struct MethodNames {
    DrawingMethod method;
    std::string_view caption;
    std::string_view key;
};

// The buttons' captions and the renderer's names, in the buttons' order.
constexpr MethodNames kNames[] = {
    {DrawingMethod::ThinLine, "Thin Line", "thin"},
    {DrawingMethod::ThickPerpendicular, "Thick (perp)", "perp"},
    {DrawingMethod::ThickParallel, "Thick (par)", "par"},
};

TEST(DrawingMethodTest, EveryMethodHasItsCaptionAndKeyInButtonOrder) {
    ASSERT_EQ(kDrawingMethods.size(), std::size(kNames));
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        EXPECT_EQ(kDrawingMethods[i], kNames[i].method) << i;
        EXPECT_EQ(methodCaption(kNames[i].method), kNames[i].caption);
        EXPECT_EQ(methodKey(kNames[i].method), kNames[i].key);
        EXPECT_EQ(methodFromKey(kNames[i].key), kNames[i].method);
    }
}

TEST(DrawingMethodTest, UnknownKeysNameNoMethod) {
    for (const std::string_view key : {"", "round", "Thin", "thin ", "Thin Line"})
        EXPECT_EQ(methodFromKey(key), std::nullopt) << key;
}

// drawLine runs each method's own walk: the one the model predicts, which
// differs between the three methods for this line.
TEST(DrawingMethodTest, DrawLineRunsTheMethodsWalk) {
    const ThickLine line{{4, 2}, {20, 8}, 5.5f, 0.0f, 3, false};
    for (const DrawingMethod method : kDrawingMethods) {
        PaintRecorder recorder;
        drawLine(method, line, recorder);
        EXPECT_EQ(drawingOf(recorder.calls(), line.start), expectedDrawing(method, line))
            << methodKey(method);
    }
}

}  // namespace
