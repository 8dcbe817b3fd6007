/*
 * Builds the pseudo-code rows of one drawing method, with the terms of a chosen cell beside the
 * rows that read them. The cell index picks the cell, the cell names its run, and from these two
 * and the line's own terms come the values shown. The method then selects one of three fixed
 * sequences of rows, appended to a local builder in the order they are listed. Conditions take
 * their wording from the shared test descriptions, while the other rows are written out here.
 * Nothing is kept between calls.
 */
#include "stepwin/walklisting.h"

#include "platform/textconv.h"
#include "stepwin/decisions.h"
#include "trace/walktest.h"

namespace {

std::u32string number(std::int64_t value) { return integerToText(value); }

std::u32string point(GridPoint p) { return U"(" + number(p.x) + U", " + number(p.y) + U")"; }

// Level 3 gives six spaces; a negative level would turn into a huge count in the cast.
std::u32string indented(int level, std::u32string_view code) {
    return std::u32string(static_cast<std::size_t>(2 * level), U' ') + std::u32string(code);
}

// The rows of one method; each takes the values it shows when a cell is current.
struct Builder {
    std::vector<ListingRow> rows;
    // Must be set before the first add, which reads it for each row.
    bool atCell = false;

    // Drops the values when there is no current cell, so callers may pass a label with an empty
    // number behind it, such as "error ", without testing for the cell themselves.
    void add(int level, std::u32string_view code, std::u32string values = {},
             bool current = false) {
        rows.push_back({indented(level, code), atCell ? std::move(values) : U"", current});
    }
    void test(int level, std::u32string_view prefix, const WalkTest& t,
              std::u32string values = {}) {
        add(level, std::u32string(prefix) + t.listing(), std::move(values));
    }
};

// For dx 10 and dy 3 the listed formula gives 10 − 2·3, so the text is "dx 10, dy 3, threshold 4".
std::u32string setUpValues(const TracedLine& traced) {
    const LineTerms& t = traced.terms;
    return U"dx " + number(t.dx) + U", dy " + number(t.dy) + U", threshold " +
           number(t.stepThreshold);
}

}  // namespace

std::vector<ListingRow> walkListing(const TracedLine& traced, int cellIndex, char32_t separator) {
    const WalkTrace& trace = traced.trace;
    // An index past the last cell shows no values, like a negative one, but only a negative one
    // marks the set-up row; past the end no row is current.
    const bool atCell = cellIndex >= 0 && cellIndex < static_cast<int>(trace.cells.size());
    Builder b;
    b.atCell = atCell;
    const TraceCell* cell = atCell ? &trace.cells[static_cast<std::size_t>(cellIndex)] : nullptr;
    // The cell's run number is used unchecked, so it must be a valid index into trace.runs.
    const TraceRun* run = atCell ? &trace.runs[static_cast<std::size_t>(cell->run)] : nullptr;
    // An extra run must directly follow the normal run of its step, as the line below steps back
    // by one: for an extra run at index 5 the step's terms are read from run 4. Without a cell,
    // both pointers stay null.
    const bool extra = run && run->terms.extra;
    // The normal run of the step, whose terms the step's tests read.
    const TraceRun* stepRun = extra ? run - 1 : run;
    const std::u32string error = cell ? number(cell->terms.error) : U"";
    const std::u32string limit = run ? roundedText(run->terms.thicknessLimit, separator) : U"";
    // The set-up line shows its values before the first cell too.
    const std::u32string setUp = traced.reflection ? setUpValues(traced) : U"";
    // Pushes its row directly, since add would blank the values before the first cell, where this
    // row still has to show them.
    const auto setUpRow = [&](std::u32string_view code) {
        b.rows.push_back({std::u32string(code), setUp, cellIndex < 0});
    };
    switch (traced.method) {
        case DrawingMethod::ThinLine:
            setUpRow(U"dx, dy := end \u2212 start; threshold := dx \u2212 2\u00B7dy; error := 0");
            b.add(0, U"for each column 0 to dx:",
                  cell ? U"column " + number(cell->indexInRun) : U"");
            b.add(1, U"paint the cell", cell ? point(cell->point) : U"", atCell);
            b.test(1, U"", walktests::kThinStep, U"error " + error);
            b.add(1,
                  U"error += 2\u00B7dy on a horizontal step, 2\u00B7dy \u2212 2\u00B7dx on a "
                  U"diagonal one");
            break;
        case DrawingMethod::ThickPerpendicular:
            setUpRow(
                U"dx, dy := end \u2212 start; threshold := dx \u2212 2\u00B7dy; "
                U"line error, perpendicular error := 0");
            b.add(0, U"for each spine step 0 to dx:",
                  run ? U"step " + number(run->terms.stepIndex) : U"");
            b.add(1, U"limit := 2\u00B7length\u00B7(thickness + step\u00B7variation / dx)",
                  U"limit " + limit);
            b.add(1,
                  U"run from the spine cell: distance := \u2212line error, run error := "
                  U"perpendicular error",
                  run ? U"line error " + number(run->terms.lineError) + U", perpendicular error " +
                            number(run->terms.perpendicularError)
                      : U"");
            b.test(
                2, U"while the run goes on: ", walktests::kPerpendicularCell,
                cell ? U"distance " + number(cell->terms.distanceTerm) + U", limit " + limit : U"");
            // A cell of an extra run marks the double-step row further down instead, so one row at
            // most is current.
            b.add(3, U"paint the cell", cell ? point(cell->point) : U"", atCell && !extra);
            b.test(3, U"", walktests::kPerpendicularMove, U"run error " + error);
            // Read from stepRun, so that with the current cell in an extra run the row still shows
            // the normal run's terms.
            b.test(1, U"", walktests::kSpineStep,
                   stepRun ? U"line error " + number(stepRun->terms.lineError) : U"");
            b.add(1, U"on a diagonal move: line error \u2212= 2\u00B7dx");
            b.test(1, U"on a diagonal move: ", walktests::kSpineDouble,
                   stepRun ? U"perpendicular error " + number(stepRun->terms.perpendicularError)
                           : U"");
            b.add(2,
                  U"on a double step: perpendicular error += 2\u00B7dy \u2212 2\u00B7dx; the same run "
                  U"from the cell above the spine, then the step right",
                  {}, atCell && extra);
            b.add(2, U"on a diagonal step: perpendicular error += 2\u00B7dy");
            b.add(1, U"line error += 2\u00B7dy");
            break;
        case DrawingMethod::ThickParallel:
            setUpRow(
                U"dx, dy := end \u2212 start; threshold := dx \u2212 2\u00B7dy; "
                U"limit := 2\u00B7length\u00B7thickness; distance, walk error, start error := 0");
            b.add(0, U"for each step across, from the start point:",
                  run ? U"step " + number(run->terms.stepIndex) : U"");
            // This test and the extra run's test below share the distance and limit: each shows
            // them only when the current cell lies in its own kind of run, and the other stays
            // blank.
            b.test(1, U"", walktests::kParallelRun,
                   run && !extra
                       ? U"distance " + number(run->terms.distanceTerm) + U", limit " + limit
                       : U"");
            // Takes the start error of the run being painted, extra or not, whereas the test for
            // an extra run below takes the normal run's.
            b.add(1, U"run of dx + 1 cells from the run start, run error := \u2212start error",
                  run ? U"start error " + number(run->terms.startError) : U"");
            b.add(2, U"paint the cell", cell ? point(cell->point) : U"", atCell && !extra);
            b.test(2, U"", walktests::kParallelStep, U"run error " + error);
            b.test(1, U"", walktests::kParallelMove,
                   stepRun ? U"walk error " + number(stepRun->terms.walkError) : U"");
            b.add(1, U"on a diagonal move: distance += 2\u00B7dy, walk error \u2212= 2\u00B7dx");
            b.test(1, U"on a diagonal move: ", walktests::kParallelExtra,
                   stepRun ? U"start error " + number(stepRun->terms.startError) : U"");
            b.add(2, U"without one: start error += 2\u00B7dy");
            b.add(2, U"with one: start error += 2\u00B7dy \u2212 2\u00B7dx");
            b.test(2, U"on an extra run: ", walktests::kParallelExtraRun,
                   run && extra
                       ? U"distance " + number(run->terms.distanceTerm) + U", limit " + limit
                       : U"");
            b.add(3, U"the same run from one column left, then one row up", {}, atCell && extra);
            b.add(1, U"distance += 2\u00B7dx, walk error += 2\u00B7dy");
            break;
    }
    return b.rows;
}
