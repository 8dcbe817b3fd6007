#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <optional>
#include <vector>

#include "analysis/sweep.h"
#include "raster/drawingmethod.h"

// What the renderer is asked to analyse: the one drawing, or a sweep over
// the first octant instead of a drawing.
struct AnalysisOptions {
    bool analyse = false;  // add the analysis to the JSON output
    std::optional<QString> sweepChart;  // .svg or .png
    std::optional<QString> sweepCsv;
    std::vector<DrawingMethod> sweepMethods{kDrawingMethods.begin(), kDrawingMethods.end()};
    int sweepLength = 100;

    bool sweeping() const { return sweepChart || sweepCsv; }
};

// The analysis options of the command line.
class AnalysisOptionSet {
public:
    void addTo(QCommandLineParser& parser) const;

    // Reads the options into options; the message when they are wrong.
    std::optional<QString> read(const QCommandLineParser& parser, AnalysisOptions& options) const;

private:
    QCommandLineOption analyse_{"analyse",
                                "Add an \"analysis\" object to the JSON output: the drawing held "
                                "against its ideal band."};
    QCommandLineOption sweep_{
        "sweep",
        "Instead of one drawing, draw every first-octant direction of one length from (0, 0) "
        "and write a chart of painted against ideal cells, and of missing and extra cells, "
        "against the angle; SVG or PNG by the file's suffix. The directions: for each dy = 0, "
        "1, ... the end (dx, dy) whose dx² + dy² is closest to the length squared, while "
        "dx > dy. --thickness and --variation are read as the window reads them.",
        "FILE"};
    QCommandLineOption sweepCsv_{"sweep-csv", "Write the sweep's figures as CSV; - for standard output.",
                                  "FILE"};
    QCommandLineOption sweepMethods_{
        "sweep-methods",
        QStringLiteral("Methods of the sweep, separated by commas, each once (default %1); with "
                       "--sweep or --sweep-csv.")
            .arg(QString::fromStdString(methodKeyList(",", ","))),
        "LIST", QString::fromStdString(methodKeyList(",", ","))};
    QCommandLineOption sweepLength_{
        "sweep-length",
        "Length of the sweep's lines, 1 to " + QString::number(kMaxSweepLength) +
            " (default 100); with --sweep or --sweep-csv.",
        "N", "100"};
};
