#include <gtest/gtest.h>

#include <optional>
#include <set>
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
    bool thick;
    bool variesThickness;
};

// The buttons' captions, the renderer's names and what each method reads,
// in the buttons' order.
constexpr MethodNames kNames[] = {
    {DrawingMethod::ThinLine, "Thin Line", "thin", false, false},
    {DrawingMethod::ThickPerpendicular, "Thick (perp)", "perp", true, true},
    {DrawingMethod::ThickParallel, "Thick (par)", "par", true, false},
};

TEST(DrawingMethodTest, EveryMethodHasItsDescriptionInButtonOrder) {
    ASSERT_EQ(kDrawingMethods.size(), std::size(kNames));
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        const MethodNames& names = kNames[i];
        EXPECT_EQ(kDrawingMethods[i], names.method) << i;
        EXPECT_EQ(methodCaption(names.method), names.caption);
        EXPECT_EQ(methodKey(names.method), names.key);
        EXPECT_EQ(methodFromKey(names.key), names.method);
        EXPECT_EQ(methodDescription(names.method).thick, names.thick) << names.key;
        EXPECT_EQ(methodDescription(names.method).variesThickness, names.variesThickness)
            << names.key;
    }
}

TEST(DrawingMethodTest, KeyListsNameEveryMethodInOrder) {
    EXPECT_EQ(methodKeyList(",", ","), "thin,perp,par");
    EXPECT_EQ(methodKeyList(", ", " or "), "thin, perp or par");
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

// A method's own terms stand where the trace, the runs table and the chart
// can show them: no key of the trace twice in one object or over a key
// every run or cell has, the runs table only a run's terms, and a chart of
// the step error and the distance for every thick method.
TEST(DrawingMethodTest, DescriptionsPutEachTermWhereItCanBeShown) {
    const std::set<std::string_view> runKeys{"run",   "start",     "linked",         "step",
                                             "extra", "thickness", "thicknessLimit", "stepKind",
                                             "limitDistance", "tests", "cells"};
    const std::set<std::string_view> cellKeys{"number", "x", "y", "colour", "error", "move"};
    for (const DrawingMethod method : kDrawingMethods) {
        SCOPED_TRACE(methodKey(method));
        const MethodDescription description = methodDescription(method);
        std::set<std::string_view> run = runKeys;
        std::set<std::string_view> cell = cellKeys;
        for (const WalkTerm term : description.tracedTerms) {
            const WalkTermDescription t = walkTermDescription(term);
            EXPECT_TRUE((t.ofCell ? cell : run).insert(t.key).second) << t.key;
        }
        for (const WalkTerm term : description.tableTerms)
            EXPECT_FALSE(walkTermDescription(term).ofCell);
        EXPECT_EQ(description.stepError.has_value(), description.thick);
        EXPECT_EQ(description.distance.has_value(), description.thick);
        if (!description.thick) {
            EXPECT_TRUE(description.tracedTerms.empty());
            EXPECT_TRUE(description.tableTerms.empty());
        }
    }
}

}  // namespace
