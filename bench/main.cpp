#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "ratioreporter.h"

void addWalkBenchmarks(RatioReporter& reporter);

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);  // the font engine needs it
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    addWalkBenchmarks(reporter);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
