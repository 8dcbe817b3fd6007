#pragma once

#include <string>

#include "trace/tracedline.h"

// The runs of a traced drawing as JSON, in drawing order: each with its
// start cell, its terms and its cells with theirs, and the decisions in
// the Step Through window's words (reals with a full stop). A refused line
// is {"accepted": false}.
std::string traceJson(bool accepted, const TracedLine& traced);
