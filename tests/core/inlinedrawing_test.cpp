// The walks compiled for a painter known at compile time give exactly the
// call stream of the walks through the painter interface.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "printers.h"
#include "randomlines.h"
#include "raster/cellpainting.h"
#include "raster/drawingmethod.h"
#include "raster/inlinedrawing.h"
#include "raster/paintrecorder.h"
#include "raster/walkobserver.h"

namespace {

constexpr int kCases = 700;

// The cells alone, as a caller of the inlined form collects them.
struct CellCollector : CellsOnlyPainting {
    void PlotPixel(GridPoint p, Colour c) { cells.push_back({p, c}); }

    struct Cell {
        GridPoint point;
        Colour colour;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    std::vector<Cell> cells;
};

class InlineDrawing : public ::testing::TestWithParam<DrawingMethod> {};

TEST_P(InlineDrawing, GivesTheInterfaceFormsCallStream) {
    RandomLines lines(0x5eed0000u + static_cast<unsigned>(methodIndex(GetParam())));
    for (int i = 0; i < kCases; ++i) {
        const ThickLine line = lines.next();
        PaintRecorder throughInterface;
        drawLine(GetParam(), line, throughInterface);
        // PaintRecorder is final: compiled for it, the walk calls it directly.
        PaintRecorder inlined;
        drawLineInline(GetParam(), line, inlined);
        ASSERT_EQ(inlined.calls(), throughInterface.calls()) << "case " << i;
    }
}

TEST_P(InlineDrawing, GivesACellsOnlyPainterTheSameCellsInOrder) {
    RandomLines lines(0x5eed1000u + static_cast<unsigned>(methodIndex(GetParam())));
    for (int i = 0; i < kCases; ++i) {
        const ThickLine line = lines.next();
        PaintRecorder throughInterface;
        drawLine(GetParam(), line, throughInterface);
        std::vector<CellCollector::Cell> expected;
        for (const RecordedCell& cell : cellsOf(throughInterface.calls()))
            expected.push_back({cell.point, cell.colour});
        CellCollector collector;
        drawLineInline(GetParam(), line, collector);
        ASSERT_EQ(collector.cells, expected) << "case " << i;
    }
}

// Counts what a walk tells its observer.
struct CountingObserver final : WalkObserver {
    void runBegins(const RunTerms&) override { ++runs; }
    void cellBegins(const CellTerms&) override { ++cells; }
    void stepEnds(StepKind) override {}
    void limitReached(std::int32_t) override {}
    std::size_t runs = 0;
    std::size_t cells = 0;
};

// The walk with an observer is the walk compiled for one: it paints the
// same and tells a run for every run of a thick line and a cell for every
// cell.
TEST_P(InlineDrawing, PaintsTheSameWithAnObserverAndTellsItEveryRunAndCell) {
    RandomLines lines(0x5eed2000u + static_cast<unsigned>(methodIndex(GetParam())));
    for (int i = 0; i < kCases; ++i) {
        const ThickLine line = lines.next();
        PaintRecorder unobserved;
        drawLine(GetParam(), line, unobserved);
        PaintRecorder observed;
        CountingObserver observer;
        drawLine(GetParam(), line, observed, &observer);
        ASSERT_EQ(observed.calls(), unobserved.calls()) << "case " << i;
        const auto cells = cellsOf(observed.calls());
        ASSERT_EQ(observer.cells, cells.size()) << "case " << i;
        if (GetParam() != DrawingMethod::ThinLine && !observed.calls().empty()) {
            ASSERT_EQ(observer.runs, callsOf(observed.calls(), PaintCall::Kind::Link).size() + 1)
                << "case " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, InlineDrawing, ::testing::ValuesIn(kDrawingMethods),
                         [](const auto& info) { return std::string(methodKey(info.param)); });

}  // namespace
