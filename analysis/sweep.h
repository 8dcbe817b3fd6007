#pragma once

#include <cstddef>
#include <functional>
#include <variant>
#include <vector>

#include "analysis/drawinganalysis.h"
#include "analysis/idealband.h"
#include "raster/drawingmethod.h"
#include "raster/gridpoint.h"

// What a sweep over the first octant draws: every direction of one length,
// with each of the methods, the same thickness and variation.
struct SweepInputs {
    std::vector<DrawingMethod> methods{kDrawingMethods.begin(), kDrawingMethods.end()};
    float thickness = 5.5f;
    float thickvar = 0.0f;
    int length = 100;
};

// The longest line a sweep draws; longer ones would take minutes.
inline constexpr int kMaxSweepLength = 2000;

// One direction: the end point of a line from (0, 0), and its angle above
// the horizontal in degrees.
struct SweepDirection {
    GridPoint end;
    double angle = 0.0;
};

// Every first-octant direction of a line of the given length (1 to
// kMaxSweepLength): for each row dy = 0, 1, ... the end (dx, dy) whose
// dx² + dy² lies closest to length², as long as dx > dy; from the
// horizontal to just under the diagonal, by rising angle.
std::vector<SweepDirection> sweepDirections(int length);

// One method's figures over all directions, in the order of sweepDirections.
struct SweepSeries {
    DrawingMethod method;
    std::vector<CoverageFigures> figures;
};

struct Sweep {
    SweepInputs inputs;
    std::vector<SweepDirection> directions;
    std::vector<SweepSeries> series;  // one for each method, in the order asked
};

// A sweep stopped before its end by its progress function.
struct SweepStopped {
    friend bool operator==(SweepStopped, SweepStopped) = default;
};

// Told on the calling thread how many of the sweep's drawings are done, once
// before the first and then at most twenty times a second; returning false
// stops the sweep.
using SweepProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Draws every direction with every method and holds each drawing against its
// band; refused when a band is, stopped when progress says so.
std::variant<Sweep, IdealBand::Refusal, SweepStopped> sweepAngles(const SweepInputs& inputs,
                                                                  const SweepProgress& progress = {});
