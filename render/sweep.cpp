/*
 * Runs one sweep over the angles with a progress line on err, then writes its chart, its CSV or
 * both from that single result. A refused sweep ends the run before an output is written. An
 * output that fails does not keep the next from being tried; it only turns the exit status to
 * kUnwritable.
 */
#include "render/sweep.h"

#include <QTextStream>
#include <unistd.h>

#include "charts/sweepchart.h"
#include "render/exitstatus.h"
#include "render/output.h"
#include "render/progressline.h"

namespace {

// The thickness and the variation as the window reads their texts,
// fallbacks included.
SweepInputs sweepInputs(const RenderOptions& options, const DrawingInputs& read) {
    SweepInputs inputs;
    inputs.methods = options.analysis.sweepMethods;
    inputs.thickness = read.thickness;
    inputs.thickvar = read.thickvar;
    inputs.length = options.analysis.sweepLength;
    return inputs;
}

}  // namespace

QByteArray sweepCsv(const Sweep& sweep) {
    QByteArray csv = "method,dx,dy,angle,painted,ideal,missing,extra,repainted,band_area\n";
    for (const SweepSeries& series : sweep.series) {
        const QByteArray key(methodKey(series.method).data(),
                             static_cast<qsizetype>(methodKey(series.method).size()));
        for (std::size_t i = 0; i < sweep.directions.size(); ++i) {
            // The figures of a series go by the same index as sweep.directions, so a series needs
            // a figure for each direction.
            const SweepDirection& direction = sweep.directions[i];
            const CoverageFigures& f = series.figures[i];
            // QByteArray::number writes a point whatever the locale, so a comma can only separate
            // fields.
            csv += key + ',' + QByteArray::number(direction.end.x) + ',' +
                   QByteArray::number(direction.end.y) + ',' +
                   QByteArray::number(direction.angle, 'f', 6) + ',' +
                   QByteArray::number(f.painted) + ',' + QByteArray::number(f.ideal) + ',' +
                   QByteArray::number(f.missing) + ',' + QByteArray::number(f.extra) + ',' +
                   QByteArray::number(f.repainted) + ',' + QByteArray::number(f.bandArea, 'f', 6) +
                   '\n';
        }
    }
    return csv;
}

int runSweep(const RenderOptions& options, const DrawingInputs& inputs, QTextStream& err) {
    std::variant<Sweep, IdealBand::Refusal, SweepStopped> swept;
    {
        // The block destroys line before the messages below go to err.
        ProgressLine line(err, isatty(STDERR_FILENO) == 1, QStringLiteral("drawing"));
        swept = sweepAngles(sweepInputs(options, inputs), [&line](std::size_t done, std::size_t total) {
            line.update(static_cast<long long>(done), static_cast<long long>(total));
            return true;
        });
    }
    if (const auto* refusal = std::get_if<IdealBand::Refusal>(&swept)) {
        err << (*refusal == IdealBand::Refusal::notANumber
                    ? "thickline-render: cannot sweep: the thickness is not a number\n"
                    : "thickline-render: cannot sweep: the band is too large\n");
        return kRefused;
    }
    // The callback returns true at each call. Were swept to hold a SweepStopped, std::get would
    // throw std::bad_variant_access.
    const Sweep& sweep = std::get<Sweep>(swept);

    bool written = true;
    const auto write = [&](const QString& path, const QByteArray& data) {
        if (!writeOutput(path, data, err)) written = false;
    };
    if (const auto& chart = options.analysis.sweepChart) {
        // The ending picks the format in any letter case: a.SVG gives SVG, while "-" or a.txt
        // gives PNG. Only the PNG can come back empty.
        const auto data = chart->endsWith(".svg", Qt::CaseInsensitive)
                              ? std::optional(sweepChartsSvg(sweep))
                              : sweepChartsPng(sweep);
        if (data) {
            write(*chart, *data);
        } else {
            err << "thickline-render: cannot encode the chart as PNG\n";
            written = false;
        }
    }
    if (options.analysis.sweepCsv) write(*options.analysis.sweepCsv, sweepCsv(sweep));
    return written ? kDrawn : kUnwritable;
}
