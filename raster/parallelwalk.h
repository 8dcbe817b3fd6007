#pragma once

#include <cstdint>

#include "raster/cellpainting.h"
#include "raster/linelength.h"
#include "raster/lineterms.h"
#include "raster/octant.h"
#include "raster/runpattern.h"
#include "raster/thickline.h"
#include "raster/thicknessat.h"

// One drawing by parallel runs: the walk of run starts across the line and
// the run drawer, which share the walk's terms. Compiled for the painter and
// observer types (see walkThinLine); the observer may be null.
template <CellPainting Painter, class Observer>
class ParallelWalk {
public:
    ParallelWalk(const ThickLine& line, Painter& painter, Observer* observer)
        : line_(line),
          painter_(painter),
          observer_(observer),
          terms_(line.start, line.end) {}

    // Steps the run start up and to the left of the start point until its
    // distance from the line reaches the thickness, drawing a run at every
    // step and an extra run where a diagonal move would leave a gap.
    void draw() {
        const float length =
            LineLength(static_cast<std::int16_t>(terms_.dx), static_cast<std::int16_t>(terms_.dy));
        const float thicknessLimit = cappedThicknessLimit(::thicknessLimit(line_.thickness, length));
        const double limit = thicknessLimit;

        // 32-bit terms: a 16-bit distance term would wrap before reaching a
        // large limit.
        std::int32_t distanceTerm = 0;
        std::int32_t walkError = 0;
        std::int32_t startError = 0;
        GridPoint runStart = line_.start;
        GridPoint previousStart = runStart;
        // Exact comparison of the integer term with the stored single.
        for (stepIndex_ = 0; static_cast<double>(distanceTerm) < limit; ++stepIndex_) {
            if (stepIndex_ != 0) painter_.LinkStart(previousStart, runStart);
            // Tells the observer of the run about to be drawn.
            const auto runBegins = [&](bool extra) {
                if (observer_)
                    observer_->runBegins({.stepIndex = stepIndex_,
                                          .extra = extra,
                                          .walkError = walkError,
                                          .startError = startError,
                                          .distanceTerm = distanceTerm,
                                          .thickness = line_.thickness,
                                          .thicknessLimit = thicknessLimit});
            };
            runBegins(false);
            DrawParallel(runStart, startError);
            // A tie moves left.
            if (walkError < terms_.stepThreshold) {
                if (observer_) observer_->stepEnds(StepKind::Square);
                ++runStart.y;
            } else {
                distanceTerm += terms_.squareIncrement;
                walkError -= terms_.twoDx;
                if (startError < terms_.stepThreshold) {
                    if (observer_) observer_->stepEnds(StepKind::Diagonal);
                    --runStart.x;
                    ++runStart.y;
                    startError += terms_.squareIncrement;
                } else {
                    // The extra run fills the gap the diagonal move would leave;
                    // a start exactly at the thickness is still drawn.
                    --runStart.x;
                    startError += terms_.diagonalIncrement;
                    if (static_cast<double>(distanceTerm) > limit) {
                        if (observer_) {
                            observer_->stepEnds(StepKind::DoubleNotTaken);
                            observer_->limitReached(distanceTerm);
                        }
                        return;
                    }
                    if (observer_) observer_->stepEnds(StepKind::Double);
                    painter_.LinkStart(previousStart, runStart);
                    runBegins(true);
                    DrawParallel(runStart, startError);
                    ++runStart.y;
                }
            }
            distanceTerm += terms_.twoDx;
            walkError += terms_.squareIncrement;
        }
        if (observer_) observer_->limitReached(distanceTerm);
    }

private:
    // One run of dx + 1 cells parallel to the line (one cell when only start
    // points are shown).
    void DrawParallel(GridPoint runStart, std::int32_t startError) {
        // The step index is the run's across coordinate, the place in the
        // run its along coordinate.
        const RunPattern pattern(line_.patternIndex, static_cast<std::int16_t>(stepIndex_),
                                 RunPattern::Place::Along);
        // The run reads the terms from locals: a painter's writes through a
        // byte pointer could alias the walk's members and force a reload at
        // every cell.
        const LineTerms terms = terms_;
        const bool startPointsOnly = line_.startPointsOnly;
        GridPoint cell = runStart;
        std::int32_t runError = -startError;
        // 32-bit counter: a 16-bit pixel index could never pass dx = 32767.
        for (std::int32_t pixelIndex = 0; pixelIndex <= terms.dx; ++pixelIndex) {
            if (observer_) observer_->cellBegins({runError, 0});
            if (pixelIndex != 0) painter_.LineToPixel(cell, clBlack);
            painter_.PlotPixel(cell, pattern.at(pixelIndex));
            if (startPointsOnly) return;
            // A tie stays in the lower row, as the thin line does.
            if (runError > terms.stepThreshold) {
                ++cell.x;
                ++cell.y;
                runError += terms.diagonalIncrement;
            } else {
                ++cell.x;
                runError += terms.squareIncrement;
            }
        }
    }

    const ThickLine& line_;
    Painter& painter_;
    Observer* const observer_;
    const LineTerms terms_;
    std::int32_t stepIndex_ = 0;
};

// Murphy's thick line by parallel runs; nothing unless
// inFirstOctant(line.start, line.end).
template <CellPainting Painter, class Observer>
void walkThickParallel(const ThickLine& line, Painter& painter, Observer* observer) {
    if (!inFirstOctant(line.start, line.end)) return;
    ParallelWalk<Painter, Observer>(line, painter, observer).draw();
}
