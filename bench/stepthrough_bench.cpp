// The Step Through window's update after a drag of the end point and after
// a step of the timeline, on a drawing of about 3000 cells, painted as the
// window paints it, at the zoom that fits the drawing and at zoom 1; a drag
// on one of about 10,000; its animation; and the walks traced, beside the
// plain walks.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "raster/drawingmethod.h"
#include "stepwin/qt/stepgridview.h"
#include "stepwin/qt/stepthroughwindow.h"
#include "stepwin/qt/steptimeline.h"
#include "ratioreporter.h"
#include "trace/tracebuilder.h"

namespace {

// Thickness 20 along a line of dx 150: 3,207 cells.
// Along dx 480 instead: 10,273 cells.
StepTexts drawingTo(std::u32string end) {
    StepTexts texts;
    texts.start = U"0  0";
    texts.end = std::move(end);
    texts.thickness = U"20";
    texts.variation = U"0";
    return texts;
}

// The window, shown and at its usual size, with the drawing fitted.
struct ShownWindow {
    explicit ShownWindow(std::u32string end = U"150  40") {
        window.resize(1100, 720);
        window.show();
        window.setInputs(drawingTo(std::move(end)));
        QApplication::processEvents();
    }
    void paint() { window.gridView()->viewport()->repaint(); }

    StepThroughWindow window{U'.'};
};

// The pointer's button pressed, moved or let go at a point of the grid view.
void sendMouse(StepGridView* view, QEvent::Type type, GridPoint at) {
    const QPointF point = view->widgetPoint(at);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, view->viewport()->mapToGlobal(point), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

// A drag of the end point by one grid point to the right and back, each
// move traced and painted as the window does while the pointer moves; zoom
// 0 keeps the zoom that fits the drawing.
void dragEnd(benchmark::State& state, std::u32string at, GridPoint end, double zoom) {
    ShownWindow shown(at);
    StepGridView* view = shown.window.gridView();
    if (zoom > 0) view->setZoom(zoom);
    shown.paint();
    sendMouse(view, QEvent::MouseButtonPress, end);
    const GridPoint moved{static_cast<std::int16_t>(end.x + 1), end.y};
    // The drag's first moves show every cell, and the font engine draws each
    // number in view once for the text cache (about 0.1 s at the fit): a
    // move there and back before the timing, which is of the moves after.
    for (const GridPoint p : {moved, end}) {
        sendMouse(view, QEvent::MouseMove, p);
        shown.paint();
    }
    bool away = false;
    for (auto _ : state) {
        sendMouse(view, QEvent::MouseMove, away ? end : moved);
        away = !away;
        shown.paint();
    }
    sendMouse(view, QEvent::MouseButtonRelease, away ? moved : end);
    state.counters["cells"] = static_cast<double>(shown.window.tracedLine().trace.cells.size());
    state.counters["zoom"] = view->zoom();
}

// Zoom 0 keeps the zoom that fits the drawing, 1/6.
void stepForward(benchmark::State& state, double zoom) {
    ShownWindow shown;
    if (zoom > 0) shown.window.gridView()->setZoom(zoom);
    StepTimeline* timeline = shown.window.timeline();
    timeline->setPosition(timeline->cellCount() / 2);
    shown.paint();
    for (auto _ : state) {
        timeline->next();
        shown.paint();
        state.PauseTiming();
        if (timeline->position() == timeline->cellCount()) {
            timeline->setPosition(timeline->cellCount() / 2);
            shown.paint();
        }
        state.ResumeTiming();
    }
    state.counters["cells"] = timeline->cellCount();
}

void stepBack(benchmark::State& state, double zoom) {
    ShownWindow shown;
    if (zoom > 0) shown.window.gridView()->setZoom(zoom);
    StepTimeline* timeline = shown.window.timeline();
    for (auto _ : state) {
        timeline->previous();
        shown.paint();
        state.PauseTiming();
        if (timeline->position() == 0) {
            timeline->last();
            shown.paint();
        }
        state.ResumeTiming();
    }
    state.counters["cells"] = timeline->cellCount();
}

// The window's animation of the drawing, a frame per cell.
void saveAnimation(benchmark::State& state) {
    ShownWindow shown;
    std::size_t bytes = 0;
    for (auto _ : state) bytes = static_cast<std::size_t>(shown.window.animationAsGif(false, 50).size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The band of the walk benchmarks, walked into a trace with the observer.
void tracedWalk(benchmark::State& state, DrawingMethod method) {
    ThickLine line;
    line.start = {0, 0};
    line.end = {100, 30};
    line.thickness = 150.0f;
    std::size_t cells = 0;
    for (auto _ : state) {
        TraceBuilder builder(line.start);
        drawLine(method, line, builder, &builder);
        cells = builder.trace().cells.size();
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(cells));
}

}  // namespace

BENCHMARK_CAPTURE(dragEnd, 3207, U"150  40", GridPoint{150, 40}, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dragEnd, 10k, U"480  130", GridPoint{480, 130}, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dragEnd, 10kZoom1, U"480  130", GridPoint{480, 130}, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stepForward, fit, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stepBack, fit, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stepForward, zoom1, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stepBack, zoom1, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(saveAnimation)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(tracedWalk, perp, DrawingMethod::ThickPerpendicular);
BENCHMARK_CAPTURE(tracedWalk, par, DrawingMethod::ThickParallel);

void addStepThroughBenchmarks(RatioReporter& reporter) {
    reporter.addRatio("Step Through, step back / step forward, at the fit (1/6)", "stepBack/fit",
                      "stepForward/fit");
    reporter.addRatio("Step Through, step back / step forward, at zoom 1", "stepBack/zoom1", "stepForward/zoom1");
    reporter.addRatio("Step Through, drag at about 10,250 cells at the fit (1/8) / step forward", "dragEnd/10k",
                      "stepForward/fit");
    reporter.addRatio("Step Through, drag at about 10,250 cells at zoom 1 / step forward", "dragEnd/10kZoom1",
                      "stepForward/fit");
}
