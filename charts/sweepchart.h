#pragma once

#include <QByteArray>
#include <QChart>
#include <QSize>
#include <memory>
#include <optional>

#include "analysis/sweep.h"
#include "analysis/sweepstyle.h"

// Charts of a sweep over the first octant, against the angle of the line:
// one series for each method and figure, an axis for the angle and one for
// the cells, a legend, and a title that states the inputs (analysis/sweepstyle.h).

std::unique_ptr<QChart> sweepChart(const Sweep& sweep, SweepChartKind kind);

// The size of the picture of both charts, one above the other.
inline constexpr QSize kSweepPictureSize{900, 1000};

// Both charts as one picture, as SVG or as PNG (none when it cannot be
// encoded).
QByteArray sweepChartsSvg(const Sweep& sweep);
std::optional<QByteArray> sweepChartsPng(const Sweep& sweep);
