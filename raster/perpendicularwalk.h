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
        const float thickness =
            ThicknessAt(static_cast<std::int16_t>(stepIndex_), static_cast<std::int16_t>(terms_.dx),
                        line_.thickness, line_.thickvar);
        thicknessLimit_ = static_cast<float>(thickness * 2.0L * length_);
        // A limit above 32767, infinite or NaN acts as 32767: every run then
        // ends after a bounded number of cells, far from overflowing a term.
        if (!(thicknessLimit_ <= 32767.0f)) thicknessLimit_ = 32767.0f;
        if (observer_)
            observer_->runBegins({.stepIndex = stepIndex_,
                                  .extra = extraRun_,
                                  .lineError = lineError,
                                  .perpendicularError = runError,
                                  .thickness = thickness,
                                  .thicknessLimit = thicknessLimit_});
        // The step index is the run's along coordinate, the place in the run
        // its across coordinate.
        const RunPattern pattern(line_.patternIndex, static_cast<std::int16_t>(stepIndex_),
                                 RunPattern::Place::Across);

        // 32-bit distance term: a 16-bit one would wrap before reaching a
        // large limit.
        std::int32_t distanceTerm = -lineError;
        GridPoint cell = startCell;
        for (pixelIndex_ = 0;; ++pixelIndex_) {
            // Exact comparison; a distance term equal to the limit is painted.
            if (static_cast<double>(distanceTerm) > static_cast<double>(thicknessLimit_)) {
                if (observer_) observer_->limitReached(distanceTerm);
                return;
            }
            if (observer_) observer_->cellBegins({runError, distanceTerm});
            if (pixelIndex_ != 0) painter_.LineToPixel(cell, clBlack);
            painter_.PlotPixel(cell, pattern.at(pixelIndex_));
            if (line_.startPointsOnly) return;
            if (runError < terms_.stepThreshold) {
                ++cell.y;
                runError += terms_.squareIncrement;
                distanceTerm += terms_.twoDx;
            } else {
                --cell.x;
                ++cell.y;
                runError += terms_.diagonalIncrement;
                distanceTerm += runDiagonalIncrement_;
            }
        }
    }

    const ThickLine& line_;
    Painter& painter_;
    Observer* const observer_;
    const LineTerms terms_;
    const std::int32_t runDiagonalIncrement_;
    const float length_;
    std::int32_t stepIndex_ = 0;
    std::int16_t pixelIndex_ = 0;
    float thicknessLimit_ = 0.0f;
    bool extraRun_ = false;
};

// Murphy's thick line by perpendicular runs; nothing unless
// inFirstOctant(line.start, line.end).
template <CellPainting Painter, class Observer>
void walkThickPerpendicular(const ThickLine& line, Painter& painter, Observer* observer) {
    if (!inFirstOctant(line.start, line.end)) return;
    PerpendicularWalk<Painter, Observer>(line, painter, observer).draw();
}
