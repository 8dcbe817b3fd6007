// The analysis of a drawing against its ideal band, alone and over a sweep
// of the first octant, with the time per cell painted.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/drawinganalysis.h"
#include "analysis/methodanalysis.h"
#include "analysis/sweep.h"
#include "ratioreporter.h"

namespace {

// About 10,000 cells: a line 1059 long and 9.5 thick.
const ThickLine kLargeDrawing{{0, 0}, {1000, 350}, 9.5f};

// 500 directions of the first octant.
constexpr int kSweepLength = 707;

void BM_AnalyseDrawing(benchmark::State& state) {
    // The benchmark's argument is an index into kDrawingMethods; at() throws on an index beyond
    // its end.
    const DrawingMethod method = kDrawingMethods.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(std::string(methodKey(method)));
    // The cells and the band are made before the loop, so the time measured is that of
    // analyseDrawing alone.
    const std::vector<GridPoint> painted = paintedCells(method, kLargeDrawing);
    const IdealBand band = std::get<IdealBand>(idealBandOf(method, kLargeDrawing));
    for (auto _ : state) benchmark::DoNotOptimize(analyseDrawing(band, painted));
    state.counters["cells"] = static_cast<double>(painted.size());
    // The rate multiplies the cells of one iteration by the iterations and divides by the time;
    // inverting it gives seconds per cell. An iteration of 2 ms over 10,000 cells reads as 200 ns.
    state.counters["per_cell"] = benchmark::Counter(
        static_cast<double>(painted.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// DenseRange includes both ends, so this runs indices 0, 1 and 2, a separate result for each
// method.
BENCHMARK(BM_AnalyseDrawing)
    ->ArgName("method")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// Draws and analyses every direction, as --sweep does.
void BM_SweepAngles(benchmark::State& state) {
    const DrawingMethod method = kDrawingMethods.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(std::string(methodKey(method)));
    // Only one method is asked for, so the front series read below holds the whole count.
    const SweepInputs inputs{{method}, 5.5f, 0.0f, kSweepLength};
    std::int64_t cells = 0;
    for (auto _ : state) {
        const Sweep sweep = std::get<Sweep>(sweepAngles(inputs));
        // Starting from zero in each iteration keeps this the count of one sweep. The counter
        // below multiplies by the iterations itself, so a running total would make the time per
        // cell too small.
        cells = 0;
        for (const CoverageFigures& figures : sweep.series.front().figures) cells += figures.painted;
        benchmark::DoNotOptimize(cells);
    }
    // The directions are listed again here only to be counted, after the loop and so outside the
    // measured time.
    state.counters["angles"] = static_cast<double>(sweepDirections(kSweepLength).size());
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["per_cell"] = benchmark::Counter(
        static_cast<double>(cells),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SweepAngles)->ArgName("method")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// --sweep-methods perp,par --thickness 100 --sweep-length 1000: 707 directions
// of about 100,000 cells each.
const SweepInputs kWideSweep{{DrawingMethod::ThickPerpendicular, DrawingMethod::ThickParallel}, 100.0f, 0.0f,
                             1000};

// Adds up the cells of both methods' series: 2 x 707 directions of about 100,000 cells come to
// some 141 million.
std::int64_t paintedOver(const Sweep& sweep) {
    std::int64_t cells = 0;
    for (const SweepSeries& series : sweep.series)
        for (const CoverageFigures& figures : series.figures) cells += figures.painted;
    return cells;
}

// Expects the cells of a single iteration, not a total over the run, since the counter scales them
// by the iterations.
void reportPerCell(benchmark::State& state, std::int64_t cells) {
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["per_cell"] = benchmark::Counter(
        static_cast<double>(cells), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void wideSweep(benchmark::State& state) {
    std::int64_t cells = 0;
    // Each pass overwrites the count, so the last sweep's is reported. Adding it up is part of the
    // measured time, but is one addition per direction and method.
    for (auto _ : state) cells = paintedOver(std::get<Sweep>(sweepAngles(kWideSweep)));
    reportPerCell(state, cells);
}

// The cells of the same sweep drawn and no more, on one core: what the
// figures cost beyond the drawing.
void wideSweepDrawing(benchmark::State& state) {
    // Declared outside the loop so that the last pass's count is still there for the report.
    std::int64_t cells = 0;
    for (auto _ : state) {
        cells = 0;
        for (const DrawingMethod method : kWideSweep.methods)
            for (const SweepDirection& direction : sweepDirections(kWideSweep.length))
                cells += static_cast<std::int64_t>(
                    paintedCells(method, {{0, 0}, direction.end, kWideSweep.thickness}).size());
        // Keeps the compiler from dropping the sum, and with it the drawing, as unused.
        benchmark::DoNotOptimize(cells);
    }
    reportPerCell(state, cells);
}

}  // namespace

// Stands outside the unnamed namespace so that another source file can call it. The ratio refers
// to the benchmarks by name, so a name changed in a registration must be changed in addRatio too.
void addAnalysisBenchmarks(RatioReporter& reporter) {
    benchmark::RegisterBenchmark("sweep/wide", wideSweep)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sweep/wideDrawingOnly", wideSweepDrawing)->Unit(benchmark::kMillisecond);
    reporter.addRatio("sweep of thickness 100, length 1000 / its drawing alone", "sweep/wide",
                      "sweep/wideDrawingOnly");
}
