#pragma once

#include <QByteArray>

#include "trace/tracedline.h"

// The runs of a traced drawing as JSON, in drawing order: each with its
// start cell, its terms and its cells with theirs. A refused line is
// {"accepted": false}.
QByteArray traceJson(bool accepted, const TracedLine& traced);
