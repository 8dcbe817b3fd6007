// The analysis of a drawing against its ideal band, alone and over a sweep
// of the first octant, with the time per cell painted.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/drawinganalysis.h"
#include "analysis/methodanalysis.h"
#include "analysis/sweep.h"

namespace {

// About 10,000 cells: a line 1059 long and 9.5 thick.
const ThickLine kLargeDrawing{{0, 0}, {1000, 350}, 9.5f};

// 500 directions of the first octant.
constexpr int kSweepLength = 707;

void BM_AnalyseDrawing(benchmark::State& state) {
    const DrawingMethod method = kDrawingMethods.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(std::string(methodKey(method)));
    const std::vector<GridPoint> painted = paintedCells(method, kLargeDrawing);
    const IdealBand band = std::get<IdealBand>(idealBandOf(method, kLargeDrawing));
    for (auto _ : state) benchmark::DoNotOptimize(analyseDrawing(band, painted));
    state.counters["cells"] = static_cast<double>(painted.size());
    state.counters["per_cell"] = benchmark::Counter(
        static_cast<double>(painted.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnalyseDrawing)
    ->ArgName("method")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// Draws and analyses every direction, as --sweep does.
void BM_SweepAngles(benchmark::State& state) {
    const DrawingMethod method = kDrawingMethods.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(std::string(methodKey(method)));
    const SweepInputs inputs{{method}, 5.5f, 0.0f, kSweepLength};
    std::int64_t cells = 0;
    for (auto _ : state) {
        const Sweep sweep = std::get<Sweep>(sweepAngles(inputs));
        cells = 0;
        for (const CoverageFigures& figures : sweep.series.front().figures) cells += figures.painted;
        benchmark::DoNotOptimize(cells);
    }
    state.counters["angles"] = static_cast<double>(sweepDirections(kSweepLength).size());
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["per_cell"] = benchmark::Counter(
        static_cast<double>(cells),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SweepAngles)->ArgName("method")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
