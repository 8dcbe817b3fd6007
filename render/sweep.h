#pragma once

#include <QByteArray>
#include <QTextStream>

#include "analysis/sweep.h"
#include "form/drawinginputs.h"
#include "render/renderoptions.h"

// The sweep's figures as CSV: a header line, then one line for each method
// and direction: method,dx,dy,angle,painted,ideal,missing,extra,repainted,
// band_area.
QByteArray sweepCsv(const Sweep& sweep);

// Runs the sweep the options ask for and writes its chart and CSV, with the
// messages on err; returns the exit status.
int runSweep(const RenderOptions& options, const DrawingInputs& inputs, QTextStream& err);
