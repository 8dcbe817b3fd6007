/*
 * Registers the analysis options and turns the parsed command line into AnalysisOptions. read
 * stops at the first conflict or bad value and returns its message, leaving the options partly
 * filled; nullopt means they can be used. Without a sweep it returns early, and the sweep's
 * methods and length keep the values they had.
 */
#include "render/analysisoptions.h"

#include <QStringList>
#include <algorithm>

void AnalysisOptionSet::addTo(QCommandLineParser& parser) const {
    parser.addOptions({analyse_, sweep_, sweepCsv_, sweepMethods_, sweepLength_});
}

std::optional<QString> AnalysisOptionSet::read(const QCommandLineParser& parser,
                                               AnalysisOptions& options) const {
    options.analyse = parser.isSet(analyse_);
    // A sweep refuses --json further down, so --analyse and a sweep can never be accepted
    // together.
    if (options.analyse && !parser.isSet("json"))
        return QStringLiteral("--analyse adds to the JSON output: give --json too");

    if (parser.isSet(sweep_)) {
        const QString chart = parser.value(sweep_);
        // The suffix is compared without case, so chart.SVG passes, while "-" for standard output
        // does not.
        if (!chart.endsWith(".svg", Qt::CaseInsensitive) &&
            !chart.endsWith(".png", Qt::CaseInsensitive))
            return "The sweep's chart must be an .svg or a .png file: " + chart;
        options.sweepChart = chart;
    }
    if (parser.isSet(sweepCsv_)) options.sweepCsv = parser.value(sweepCsv_);
    if (!options.sweeping()) {
        // Both options have default values, so isSet, not value, tells whether the user gave them.
        for (const QCommandLineOption* option : {&sweepMethods_, &sweepLength_}) {
            if (parser.isSet(*option))
                return "--" + option->names().first() + " does nothing without --sweep or --sweep-csv";
        }
        return std::nullopt;
    }

    // A sweep draws its own lines from (0, 0), whole, by the methods of
    // --sweep-methods, and writes no drawing, walk or animation.
    for (const char* drawingOption : {"start", "end", "start-points-only", "png", "svg", "json",
                                      "gif", "frames", "trace", "scale", "pattern", "method"}) {
        // isSet ignores default values, so only an option really given stops the sweep.
        if (parser.isSet(drawingOption))
            return QStringLiteral("A sweep draws no single line: leave out --%1").arg(drawingOption);
    }

    // The list starts out with the default methods; left in place, they would make the user's own
    // keys count as repeats.
    options.sweepMethods.clear();
    for (const QString& key : parser.value(sweepMethods_).split(',')) {
        const auto method = methodFromKey(key.trimmed().toStdString());
        if (!method)
            return "Unknown method in --sweep-methods: " + key + " (" +
                   QString::fromStdString(methodKeyList(", ", " or ")) + ")";
        // Compares methods and not text, so keys that differ only in surrounding spaces are still
        // repeats.
        if (std::find(options.sweepMethods.begin(), options.sweepMethods.end(), *method) !=
            options.sweepMethods.end())
            return "--sweep-methods names " + key.trimmed() + " twice";
        options.sweepMethods.push_back(*method);
    }

    bool ok = false;
    // toInt clears ok for text that is no integer or overflows an int; 0 parses but fails the
    // lower bound.
    options.sweepLength = parser.value(sweepLength_).toInt(&ok);
    if (!ok || options.sweepLength < 1 || options.sweepLength > kMaxSweepLength)
        return QStringLiteral("The sweep's length must be an integer from 1 to %1: %2")
            .arg(kMaxSweepLength)
            .arg(parser.value(sweepLength_));
    return std::nullopt;
}
