#pragma once

#include "raster/cellpainter.h"
#include "raster/walkobserver.h"
#include "trace/walktrace.h"

// Builds the trace of one walk: it is both the walk's painter (perhaps
// behind other painters) and its observer.
class TraceBuilder final : public CellPainter, public WalkObserver {
public:
    explicit TraceBuilder(GridPoint lineStart) { trace_.start = lineStart; }

    void runBegins(const RunTerms& terms) override;
    void cellBegins(const CellTerms& terms) override;
    void stepEnds(StepKind kind) override;
    void limitReached(std::int32_t distanceTerm) override;

    const WalkTrace& trace() const { return trace_; }
    WalkTrace take() { return std::move(trace_); }

protected:
    void paintLink(GridPoint from, GridPoint to) override;
    void paintLine(GridPoint to, Colour c) override;
    void paintCell(GridPoint p, Colour c) override;

private:
    // The run being drawn; the first run opens at the first call.
    TraceRun& currentRun();

    WalkTrace trace_;
    CellTerms pendingTerms_;
    bool pendingLine_ = false;
    Colour pendingLineColour_;
};
