#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "ratioreporter.h"

void addWalkBenchmarks(RatioReporter& reporter);

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);  // the font engine and the window need it
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    addWalkBenchmarks(reporter);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
