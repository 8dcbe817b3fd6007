#pragma once

#include <cstdint>

#include "raster/cellpainting.h"
#include "raster/linelength.h"
#include "raster/lineterms.h"
#include "raster/octant.h"
#include "raster/runpattern.h"
#include "raster/thickline.h"
#include "raster/thicknessat.h"

// One drawing by perpendicular runs: the walk along the spine and the run
// drawer, which share the walk's terms. Compiled for the painter and
// observer types (see walkThinLine); the observer may be null.
template <CellPainting Painter, class Observer>
class PerpendicularWalk {
public:
    PerpendicularWalk(const ThickLine& line, Painter& painter, Observer* observer)
        : line_(line),
          painter_(painter),
          observer_(observer),
          terms_(line.start, line.end),
          runDiagonalIncrement_(2 * terms_.dy + 2 * terms_.dx),
          length_(LineLength(static_cast<std::int16_t>(terms_.dx),
                             static_cast<std::int16_t>(terms_.dy))) {}

    // Walks the spine from start to end, drawing a run at every step and an
    // extra run at every double step.
    void draw() {
        GridPoint spine = line_.start;
        GridPoint previousStart = line_.start;
        std::int32_t lineError = 0;
        std::int32_t perpendicularError = 0;
        // 32-bit counter: a 16-bit step index could never pass dx = 32767.
        for (stepIndex_ = 0; stepIndex_ <= terms_.dx; ++stepIndex_) {
            if (stepIndex_ != 0) painter_.LinkStart(previousStart, spine);
            DrawPerpendicular(spine, lineError, perpendicularError);
            // Midpoint test with the tie moving up, unlike the thin line.
            if (lineError < terms_.stepThreshold) {
                if (observer_) observer_->stepEnds(StepKind::Square);
                ++spine.x;
            } else {
                lineError -= terms_.twoDx;
                if (perpendicularError < terms_.stepThreshold) {
                    if (observer_) observer_->stepEnds(StepKind::Diagonal);
                    ++spine.x;
                    ++spine.y;
                    perpendicularError += terms_.squareIncrement;
                } else {
                    // Double step: the extra run from the cell between the two
                    // spine cells fills the gap the diagonal would leave.
                    if (observer_) observer_->stepEnds(StepKind::Double);
                    ++spine.y;
                    perpendicularError += terms_.diagonalIncrement;
                    extraRun_ = true;
                    painter_.LinkStart(previousStart, spine);
                    DrawPerpendicular(spine, lineError, perpendicularError);
                    extraRun_ = false;
                    ++spine.x;
                }
            }
            lineError += terms_.squareIncrement;
        }
    }

private:
    // One run from startCell, climbing up and to the left while its cells lie
    // within the thickness of this step.
    void DrawPerpendicular(GridPoint startCell, std::int32_t lineError, std::int32_t runError) {
        setStepLimit();
        if (observer_)
            observer_->runBegins({.stepIndex = stepIndex_,
                                  .extra = extraRun_,
                                  .lineError = lineError,
                                  .perpendicularError = runError,
                                  .thickness = thickness_,
                                  .thicknessLimit = thicknessLimit_});
        // The step index is the run's along coordinate, the place in the run
        // its across coordinate.
        const RunPattern pattern(line_.patternIndex, static_cast<std::int16_t>(stepIndex_),
                                 RunPattern::Place::Across);

        // The run reads the terms from locals: a painter's writes through a
        // byte pointer could alias the walk's members and force a reload at
        // every cell.
        const LineTerms terms = terms_;
        const std::int32_t runDiagonalIncrement = runDiagonalIncrement_;
        const std::int32_t lastWithin = lastWithin_;
        const bool startPointsOnly = line_.startPointsOnly;
        // 32-bit distance term: a 16-bit one would wrap before reaching a
        // large limit.
        std::int32_t distanceTerm = -lineError;
        GridPoint cell = startCell;
        for (std::int16_t pixelIndex = 0;; ++pixelIndex) {
            // Exact comparison; a distance term equal to the limit is painted.
            if (distanceTerm > lastWithin) {
                if (observer_) observer_->limitReached(distanceTerm);
                return;
            }
            if (observer_) observer_->cellBegins({runError, distanceTerm});
            if (pixelIndex != 0) painter_.LineToPixel(cell, clBlack);
            painter_.PlotPixel(cell, pattern.at(pixelIndex));
            if (startPointsOnly) return;
            if (runError < terms.stepThreshold) {
                ++cell.y;
                runError += terms.squareIncrement;
                distanceTerm += terms.twoDx;
            } else {
                --cell.x;
                ++cell.y;
                runError += terms.diagonalIncrement;
                distanceTerm += runDiagonalIncrement;
            }
        }
    }

    // Sets the thickness of this step, its limit and the last distance term
    // within the limit. Without variation they are those of step 0 at every
    // step (each step's share of a zero variation is a zero of the
    // variation's sign), so they are worked out once.
    void setStepLimit() {
        if (limitSet_ && line_.thickvar == 0.0f) return;
        limitSet_ = true;
        thickness_ =
            ThicknessAt(static_cast<std::int16_t>(stepIndex_), static_cast<std::int16_t>(terms_.dx),
                        line_.thickness, line_.thickvar);
        thicknessLimit_ = cappedThicknessLimit(thicknessLimit(thickness_, length_));
        // The distance terms are integers, so the exact comparison with the
        // single is one with its floor; a limit below every int32 lets no
        // term pass (a distance term is always above INT32_MIN).
        lastWithin_ = lastTermWithin(thicknessLimit_);
    }

    const ThickLine& line_;
    Painter& painter_;
    Observer* const observer_;
    const LineTerms terms_;
    const std::int32_t runDiagonalIncrement_;
    const float length_;
    std::int32_t stepIndex_ = 0;
    bool limitSet_ = false;
    float thickness_ = 0.0f;
    float thicknessLimit_ = 0.0f;
    std::int32_t lastWithin_ = 0;
    bool extraRun_ = false;
};

// Murphy's thick line by perpendicular runs; nothing unless
// inFirstOctant(line.start, line.end).
template <CellPainting Painter, class Observer>
void walkThickPerpendicular(const ThickLine& line, Painter& painter, Observer* observer) {
    if (!inFirstOctant(line.start, line.end)) return;
    PerpendicularWalk<Painter, Observer>(line, painter, observer).draw();
}
