/*
 * Gives one reporter its tables and ratios, then runs the benchmarks through it. The add calls
 * come before the run because addWalkBenchmarks also registers benchmarks.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "ratioreporter.h"

void addWalkBenchmarks(RatioReporter& reporter);
void addExportBenchmarks(RatioReporter& reporter);
void addAnalysisBenchmarks(RatioReporter& reporter);
void addStepThroughBenchmarks(RatioReporter& reporter);

int main(int argc, char* argv[]) {
    // The 0 keeps a platform already set in the environment; QApplication reads it when
    // constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);  // the font engine and the window need it
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    addWalkBenchmarks(reporter);
    addExportBenchmarks(reporter);
    addAnalysisBenchmarks(reporter);
    addStepThroughBenchmarks(reporter);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
