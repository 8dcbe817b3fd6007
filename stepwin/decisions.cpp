/*
 * Puts into words why a traced walk painted its cells: the terms it held, the tests it made, the
 * cells it chose or turned down. The line is not walked again; the terms stored in the trace are
 * put once more to the tests in walktests. Candidate cells are worked out in the first octant and
 * mapped back, which needs a reflection that is set. A table row stands for a cell of a thin line
 * but for a run of a thick one, and the functions that take or give rows have to agree on that.
 */
#include "stepwin/decisions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/colourtext.h"
#include "platform/textconv.h"
#include "raster/linelength.h"
#include "raster/lineterms.h"
#include "stepwin/stepcaptions.h"
#include "trace/walktest.h"

namespace {

std::u32string number(std::int64_t value) { return integerToText(value); }

// A number that stands in a product: bracketed when negative, "3·(-4)".
std::u32string factor(std::u32string text) {
    // Only the plain hyphen is looked for, so the brackets have to be set before withMinusSigns
    // turns it into a true minus sign.
    return !text.empty() && text.front() == U'-' ? U"(" + text + U")" : text;
}

std::u32string point(GridPoint p) { return U"(" + number(p.x) + U", " + number(p.y) + U")"; }

// The four named colours get a word after their hex text; any other colour is shown by the hex
// text alone.
std::u32string colourName(Colour c) {
    const std::u32string text = colourHex(c);
    if (c == clBlack) return text + U" black";
    if (c == clGray) return text + U" gray";
    if (c == clSilver) return text + U" silver";
    if (c == clWhite) return text + U" white";
    return text;
}

// 11, 12 and 13 take "th" in spite of their last digit: 112 has lastTwo 12 and stays "112th",
// while 22 becomes "22nd" and 101 "101st".
std::u32string ordinal(int n) {
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char32_t* suffix = U"th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1) suffix = U"st";
        if (last == 2) suffix = U"nd";
        if (last == 3) suffix = U"rd";
    }
    return number(n) + suffix;
}

// The length the distance terms are measured in: a term is 2·length times
// a distance in cells.
double lineLength(const TracedLine& traced) {
    // LineLength takes 16-bit differences, so the casts keep the values only while dx and dy lie
    // within -32768 to 32767.
    return LineLength(static_cast<std::int16_t>(traced.terms.dx),
                      static_cast<std::int16_t>(traced.terms.dy));
}

// Divides the factor 2·length out of a term: with dx 4 and dy 3 the length is 5, so a term of 35
// is 35 / 10 = 3.5 cells. The length must not be 0; setUp returns before it gets here when the
// line has no reflection.
std::u32string inCells(const TracedLine& traced, double term, char32_t separator) {
    return roundedText(term / (2.0 * lineLength(traced)), separator);
}

// "distance 104 = 3.04 cells from the spine, limit 5.5 cells"
std::u32string distanceInCells(const TracedLine& traced, std::int32_t distance, float limit,
                               std::u32string_view from, char32_t separator) {
    return U"distance " + number(distance) + U" = " + inCells(traced, distance, separator) +
           U" cells from the " + std::u32string(from) + U", limit " +
           inCells(traced, limit, separator) + U" cells";
}

// cell.run is an index into trace.runs. The reference points into traced and is good only as long
// as traced is.
const TraceRun& runOf(const TracedLine& traced, const TraceCell& cell) {
    return traced.trace.runs[static_cast<std::size_t>(cell.run)];
}

// The normal run of the step a run belongs to: an extra run follows it.
const TraceRun& stepRunOf(const TracedLine& traced, const TraceCell& cell) {
    const TraceRun& run = runOf(traced, cell);
    // One index back is enough because the extra run comes straight after its normal run. An extra
    // run must not stand at index 0, where the subtraction would leave the array.
    return run.terms.extra ? traced.trace.runs[static_cast<std::size_t>(cell.run - 1)] : run;
}

bool lastOfRun(const TracedLine& traced, const TraceCell& cell) {
    // indexInRun counts from 0, so in a run of 5 cells the last has index 4.
    return cell.indexInRun + 1 == runOf(traced, cell).cellCount;
}

// Whether the method's walk treats every cell as its own row, not every run.
bool rowPerCell(DrawingMethod method) {
    return !methodDescription(method).thick;
}

// Whether the method's walk moves across the line from run to run, as the
// parallel walk does, rather than along a spine.
bool movesAcross(DrawingMethod method) {
    // With no default label a compiler can warn here when a method is added; until it gets a case,
    // the return below the switch answers for it.
    switch (method) {
        case DrawingMethod::ThinLine:
        case DrawingMethod::ThickPerpendicular: return false;
        case DrawingMethod::ThickParallel: return true;
    }
    return false;
}

// A run's term as the runs table writes it.
std::u32string termText(WalkTerm term, const TraceRun& run, char32_t separator) {
    // The value comes as a double for each kind of term, and the term's description tells whether
    // it is a real number. The cast back to float keeps the text short: 0.1 held as a float needs
    // many more digits when it is written as a double.
    const double value = walkTermValue(term, run.terms, {});
    if (walkTermDescription(term).real) return shortestRealText(static_cast<float>(value), separator);
    return number(static_cast<std::int64_t>(value));
}

// The spine of the perpendicular walk ends with step dx; the parallel walk
// ends where the limit ends it.
bool lastStep(const TracedLine& traced, const TraceRun& run) {
    // Spine steps count from 0, so a line with dx 10 has 11 of them and ends with step 10.
    switch (traced.method) {
        case DrawingMethod::ThinLine:
        case DrawingMethod::ThickParallel: return false;
        case DrawingMethod::ThickPerpendicular: return run.terms.stepIndex == traced.terms.dx;
    }
    return false;
}

std::u32string runStep(const TracedLine& traced, const TraceRun& run) {
    // An extra run has to be sorted out first: it bears the index of its step, so lastStep would
    // also hold for the extra run of the last step.
    if (run.terms.extra) return U"extra run of step " + number(run.terms.stepIndex);
    if (lastStep(traced, run))
        return run.step == StepKind::Double ? U"last step, a double step" : U"last step";
    // A run after which no step was chosen gets an empty text. This also guards the dereference
    // below.
    if (!run.step) return U"";
    return stepName(traced.method, *run.step);
}

std::u32string candidatesText(const std::optional<Candidates>& c, std::u32string_view none) {
    if (!c) return std::u32string(none);
    return point(c->chosen) + U" chosen, " + point(c->turnedDown) + U" turned down";
}

// The test is handed the full limit, but the text shows it rounded: a distance of 104 is compared
// with a limit of 104.004, though the limit reads as 104.
std::u32string decideLimit(const WalkTest& test, std::int32_t distance, float limit,
                           char32_t separator) {
    return test.decision(distance, limit, number(distance), roundedText(limit, separator));
}

// The sums are made in int, and braces allow no narrowing, hence the casts to the 16 bits of a
// GridPoint.
GridPoint moved(GridPoint p, int x, int y) {
    return {static_cast<std::int16_t>(p.x + x), static_cast<std::int16_t>(p.y + y)};
}

// The two cells reached from p (a point of the drawn line) by the first
// octant's moves a and b, the first chosen when firstChosen.
Candidates candidates(const TracedLine& traced, GridPoint p, GridPoint a, GridPoint b,
                      bool firstChosen) {
    // The point is taken into the first octant about the line's start, moved there, and mapped
    // back. With start (0, 0) and only x negated, (-3, 1) is (3, 1) in the walk; the move (1, 1)
    // leads to (4, 2) there, which is (-4, 2) on the grid. The reflection is used unchecked, so
    // the caller must know that it is set.
    const OctantReflection& r = *traced.reflection;
    const GridPoint walk = r.toFirstOctant(traced.line.start, p);
    const GridPoint first = r.fromFirstOctant(traced.line.start, moved(walk, a.x, a.y));
    const GridPoint second = r.fromFirstOctant(traced.line.start, moved(walk, b.x, b.y));
    return firstChosen ? Candidates{first, second} : Candidates{second, first};
}

// The direction from one cell to a neighbour, y growing upwards: "up and left".
std::u32string direction(GridPoint from, GridPoint to) {
    // Only the signs of the differences count, so the points need not be neighbours. From (0, 0)
    // to (-1, 1) is "up and left"; two equal points give an empty text.
    const std::u32string vertical = to.y > from.y ? U"up" : (to.y < from.y ? U"down" : U"");
    const std::u32string horizontal = to.x > from.x ? U"right" : (to.x < from.x ? U"left" : U"");
    if (vertical.empty() || horizontal.empty()) return vertical + horizontal;
    return vertical + U" and " + horizontal;
}

// Where a line is drawn mirrored or turned, a run's move as the grid shows
// it, since the walk's words are those of the first octant it walks in.
std::u32string moveOnTheGrid(const TracedLine& traced, int cellIndex) {
    // Having candidates implies that a reflection is set, so they are asked for before it is used.
    const std::optional<Candidates> next = nextCellCandidates(traced, cellIndex);
    if (!next || traced.reflection->isIdentity()) return U"";
    const OctantReflection& r = *traced.reflection;
    const GridPoint from = traced.trace.cells[static_cast<std::size_t>(cellIndex)].point;
    // Compares the move's name on the grid with its name in the walk and speaks only when they
    // differ. With x and y swapped about (0, 0), a walk from (5, 2) to (5, 3) goes from (2, 5) to
    // (3, 5) on the grid: "up" in the walk, "right" as shown.
    const std::u32string shown = direction(from, next->chosen);
    if (shown == direction(r.toFirstOctant(traced.line.start, from),
                           r.toFirstOctant(traced.line.start, next->chosen)))
        return U"";
    return U" (on the grid: " + shown + U")";
}

// Where a line is drawn mirrored or turned, the move a tie makes as the grid
// shows it, when its rule names one the grid shows otherwise.
std::u32string tieOnTheGrid(const TracedLine& traced, const WalkTest& test) {
    // A tie move of (0, 0) means that the rule names no move. An empty result means that there is
    // nothing to add to the rule's own words.
    if (test.tieMove == GridPoint{} || !traced.reflection) return U"";
    const GridPoint origin = traced.line.start;
    // Only the direction of the move matters, so it is tried from the start point rather than from
    // the cell under test.
    const std::u32string shown = direction(
        origin, traced.reflection->fromFirstOctant(
                    origin, moved(origin, test.tieMove.x, test.tieMove.y)));
    return shown == direction({}, test.tieMove) ? U"" : shown;
}

std::u32string decide(const TracedLine& traced, const WalkTest& test, std::int32_t left,
                      std::int32_t right) {
    return test.decision(left, right, number(left), number(right), tieOnTheGrid(traced, test));
}

// The runs table's choice after a cell, for a method with a row per cell.
std::u32string cellChoice(const TracedLine& traced, const TraceCell& cell) {
    switch (traced.method) {
        case DrawingMethod::ThinLine:
            // The cells of a thin line have the indexes 0 to dx. The last one has to be caught
            // before the test, which would still give an answer although no step follows.
            if (cell.indexInRun == traced.terms.dx) return U"last cell";
            return std::u32string(
                walktests::kThinStep.holds(cell.terms.error, traced.terms.stepThreshold)
                    ? walktests::kThinStep.ifTrue
                    : walktests::kThinStep.ifFalse);
        case DrawingMethod::ThickPerpendicular:
        case DrawingMethod::ThickParallel: break;  // a row per run
    }
    return U"";
}

std::u32string thinMove(const TracedLine& traced, const TraceCell& cell) {
    // In a thin line the index in the run is also the column counted from the start, so column dx
    // is the end of the line.
    if (cell.indexInRun == traced.terms.dx)
        return U"none: column " + number(cell.indexInRun) + U" = dx, the last cell";
    return decide(traced, walktests::kThinStep, cell.terms.error, traced.terms.stepThreshold);
}

void thinCell(const TracedLine& traced, const TraceCell& cell, std::vector<Decision>& out) {
    const std::int32_t threshold = traced.terms.stepThreshold;
    out.push_back({U"Error term", number(cell.terms.error)});
    out.push_back({U"Threshold dx \u2212 2\u00B7dy", number(threshold)});
    out.push_back({U"Choice", thinMove(traced, cell)});
}

// The stored thickness is already the one at this step; the formula after it only shows where it
// comes from. Thickness 5, variation 10, dx 20 and step 4 give "7 = 5 + 4·10 / 20". For a method
// that varies the thickness the formula is written even when the variation is 0.
std::u32string thicknessAtStep(const TracedLine& traced, const TraceRun& run, char32_t separator) {
    const ThickLine& line = traced.line;
    std::u32string text = shortestRealText(run.terms.thickness, separator);
    if (methodDescription(traced.method).variesThickness)
        text += U" = " + shortestRealText(line.thickness, separator) + U" + " +
                number(run.terms.stepIndex) + U"\u00B7" +
                factor(shortestRealText(line.thickvar, separator)) + U" / " + number(traced.terms.dx);
    return text;
}

std::u32string limitText(const TracedLine& traced, float limit, char32_t separator) {
    std::u32string text =
        shortestRealText(limit, separator) + U" (" + inCells(traced, limit, separator) + U" cells)";
    // This looks only for a limit equal to the cap. Whether the thickness asked for more is
    // settled in thicknessCapNote.
    if (limit == kThicknessLimitCap) text += U", capped";
    return text;
}

// The tests of a perpendicular step, made after its normal run.
void spineTests(const TracedLine& traced, const TraceRun& stepRun, std::vector<Decision>& out) {
    // stepRun has to be the normal run of the step, whose terms both tests use; for a cell in an
    // extra run the caller finds it with stepRunOf.
    const std::int32_t threshold = traced.terms.stepThreshold;
    out.push_back(
        {U"Spine test", decide(traced, walktests::kSpineStep, stepRun.terms.lineError, threshold)});
    // The second test matters only once the spine has moved diagonally. An empty step also
    // compares unequal to Square, so it lets the test through.
    if (stepRun.step != StepKind::Square)
        out.push_back({U"Double step test", decide(traced, walktests::kSpineDouble,
                                                   stepRun.terms.perpendicularError, threshold)});
}

void perpendicularCell(const TracedLine& traced, int cellIndex, char32_t separator,
                       std::vector<Decision>& out) {
    // The spine's errors, the thickness and the limit belong to the run, while the distance and
    // the run error belong to the cell and change along the run.
    const TraceCell& cell = traced.trace.cells[static_cast<std::size_t>(cellIndex)];
    const TraceRun& run = runOf(traced, cell);
    const float limit = run.terms.thicknessLimit;
    // The total is dx + 1 because the steps count from 0 to dx; an extra run shares the number of
    // its step.
    out.push_back({U"Spine step", countedText(run.terms.stepIndex, traced.terms.dx + 1) + U": " +
                                      runStep(traced, run)});
    out.push_back({U"Line error (spine)", number(run.terms.lineError)});
    out.push_back({U"Perpendicular error", number(run.terms.perpendicularError)});
    out.push_back({U"Thickness at step", thicknessAtStep(traced, run, separator)});
    out.push_back({U"Thickness limit 2\u00B7t\u00B7length", limitText(traced, limit, separator)});
    out.push_back({U"Distance test", decideLimit(walktests::kPerpendicularCell,
                                                 cell.terms.distanceTerm, limit, separator)});
    out.push_back({U"Distance in cells",
                   distanceInCells(traced, cell.terms.distanceTerm, limit, U"spine", separator)});
    out.push_back({U"Run error", number(cell.terms.error)});
    out.push_back({U"Run move", cellMove(traced, cellIndex, separator)});
    out.push_back({U"Next cell",
                   candidatesText(nextCellCandidates(traced, cellIndex), U"none: the run ends")});
    // In an extra run these are still the tests of the normal run before it, which led to the
    // double step.
    spineTests(traced, stepRunOf(traced, cell), out);
    out.push_back({U"Next spine step",
                   candidatesText(nextStepCandidates(traced, cellIndex), U"none: the last step")});
    out.push_back({U"Double step", run.step == StepKind::Double
                                       ? U"yes: an extra run follows"
                                       : (run.terms.extra ? U"this is its extra run" : U"no")});
}

// The tests of a parallel step, made after its normal run.
void walkTests(const TracedLine& traced, const TraceRun& stepRun, char32_t separator,
               std::vector<Decision>& out) {
    const std::int32_t threshold = traced.terms.stepThreshold;
    out.push_back(
        {U"Walk test", decide(traced, walktests::kParallelMove, stepRun.terms.walkError, threshold)});
    // The check for a step is needed as well: an empty optional is unequal to Square and would
    // pass the first half alone.
    if (stepRun.step != StepKind::Square && stepRun.step)
        out.push_back({U"Extra run test",
                       decide(traced, walktests::kParallelExtra, stepRun.terms.startError, threshold)});
    std::u32string extra = U"no";
    if (stepRun.step == StepKind::Double) extra = U"yes: the diagonal move draws one";
    // limitDistance is read without a check, so a run marked DoubleNotTaken must carry it. It is
    // the distance the undrawn extra run would have had.
    if (stepRun.step == StepKind::DoubleNotTaken)
        extra = U"not taken: " + decideLimit(walktests::kParallelExtraRun, *stepRun.limitDistance,
                                             stepRun.terms.thicknessLimit, separator);
    out.push_back({U"Extra run", extra});
}

// The parallel walk's distance test of a run: < for the run of a step, <=
// for an extra run.
Decision runDistanceTest(const TraceRun& run, char32_t separator) {
    // A distance equal to the limit passes for an extra run but fails for the run of a step, so
    // the test has to follow the kind of run.
    return {U"Distance test",
            decideLimit(run.terms.extra ? walktests::kParallelExtraRun : walktests::kParallelRun,
                        run.terms.distanceTerm, run.terms.thicknessLimit, separator)};
}

// The end of the parallel walk after a run, but for a double step not taken
// (its extra-run test says why the walk ended).
void walkEnd(const TraceRun& run, char32_t separator, std::vector<Decision>& out) {
    // The distance is that of the run that would have come next, not of this one, hence the "next"
    // before the decision. A run without it did not end the walk and adds nothing.
    if (run.limitDistance && run.step != StepKind::DoubleNotTaken)
        out.push_back(
            {U"Walk ends", U"next " + decideLimit(walktests::kParallelRun, *run.limitDistance,
                                                  run.terms.thicknessLimit, separator)});
}

void parallelCell(const TracedLine& traced, int cellIndex, char32_t separator,
                  std::vector<Decision>& out) {
    const TraceCell& cell = traced.trace.cells[static_cast<std::size_t>(cellIndex)];
    const TraceRun& run = runOf(traced, cell);
    const float limit = run.terms.thicknessLimit;
    // The number of steps across is not known from dx as on the spine; it is read from the last
    // run, whose index 6 would mean 7 steps. An extra run does not count as a step of its own. The
    // existing cell means that there is a last run.
    const int steps = traced.trace.runs.back().terms.stepIndex + 1;
    out.push_back(
        {U"Step across", countedText(run.terms.stepIndex, steps) + U": " + runStep(traced, run)});
    // In this walk the distance is a term of the run, so the cells of one run all show the same
    // test; in the perpendicular walk it is a term of the cell.
    out.push_back(runDistanceTest(run, separator));
    out.push_back({U"Distance in cells",
                   distanceInCells(traced, run.terms.distanceTerm, limit, U"line", separator)});
    out.push_back({U"Walk error", number(run.terms.walkError)});
    out.push_back({U"Start error", number(run.terms.startError)});
    out.push_back({U"Thickness", thicknessAtStep(traced, run, separator)});
    out.push_back({U"Thickness limit 2\u00B7t\u00B7length", limitText(traced, limit, separator)});
    out.push_back({U"Run error", number(cell.terms.error)});
    out.push_back({U"Run move", cellMove(traced, cellIndex, separator)});
    out.push_back({U"Next cell",
                   candidatesText(nextCellCandidates(traced, cellIndex), U"none: the run ends")});
    // These tests belong to the step, so an extra run shows those of its normal run. walkEnd below
    // takes the cell's own run instead, since limitDistance is kept on the run after which the
    // walk ended.
    walkTests(traced, stepRunOf(traced, cell), separator, out);
    out.push_back({U"Next run start",
                   candidatesText(nextStepCandidates(traced, cellIndex), U"none: the walk ends")});
    walkEnd(run, separator, out);
}

// Position 0: the terms the walk starts from.
void setUp(const TracedLine& traced, char32_t separator, std::vector<Decision>& out) {
    out.push_back({U"Cell", U"none yet: the set-up"});
    // Without a reflection there are no terms worth showing, and start and end may be the same
    // point. Returning here keeps a length of 0 out of the divisions below.
    if (!traced.reflection) {
        out.push_back({U"Octant", reflectionNote(traced)});
        return;
    }
    const LineTerms& t = traced.terms;
    const int cells = static_cast<int>(traced.trace.cells.size());
    const int runs = static_cast<int>(traced.trace.runs.size());
    out.push_back({U"Drawing", rowPerCell(traced.method)
                                   ? number(cells) + U" cells"
                                   : number(cells) + U" cells in " + number(runs) + U" runs"});
    out.push_back({U"dx, dy", number(t.dx) + U", " + number(t.dy)});
    out.push_back({U"Octant", reflectionNote(traced)});
    // With dx 10 and dy 3 the increments are 6 and 6 - 20 = -14, and the threshold is 10 - 6 = 4.
    out.push_back({U"Increments", U"square 2\u00B7dy = " + number(t.squareIncrement) +
                                      U", diagonal 2\u00B7dy \u2212 2\u00B7dx = " +
                                      number(t.diagonalIncrement)});
    out.push_back({U"Threshold dx \u2212 2\u00B7dy", number(t.stepThreshold)});
    switch (traced.method) {
        // A thin line is finished here: the length, the limit and the variation below concern only
        // the thick walks.
        case DrawingMethod::ThinLine: out.push_back({U"Initial terms", U"error 0"}); return;
        case DrawingMethod::ThickPerpendicular:
            out.push_back({U"Initial terms", U"line error 0, perpendicular error 0"});
            break;
        case DrawingMethod::ThickParallel:
            out.push_back({U"Initial terms", U"distance 0, walk error 0, start error 0"});
            break;
    }
    out.push_back({U"Line length", shortestRealText(static_cast<float>(lineLength(traced)), separator) +
                                       U" = \u221A(" + number(t.dx) + U"\u00B2 + " + number(t.dy) +
                                       U"\u00B2)"});
    // This is the limit of the first run only; where the thickness varies along the line, later
    // runs have limits of their own.
    if (runs > 0) {
        const TraceRun& first = traced.trace.runs.front();
        out.push_back({U"Thickness limit 2\u00B7t\u00B7length",
                       limitText(traced, first.terms.thicknessLimit, separator)});
    } else if (traced.trace.limitBeforeAnyRun) {
        // With no run there is no stored limit to show, so the text tells why the first test
        // failed: the distance starts at 0 and has to be below the limit.
        out.push_back({U"Thickness limit 2\u00B7t\u00B7length",
                       U"not above 0: the distance 0 of the first run start is not below it, "
                       U"so no run is drawn"});
    }
    const ThickLine& line = traced.line;
    // A variation of exactly 0 gets no line. Any other value is explained, even for the parallel
    // walk, which does not use it.
    if (line.thickvar != 0.0f) {
        switch (traced.method) {
            case DrawingMethod::ThinLine: break;
            case DrawingMethod::ThickPerpendicular:
                out.push_back({U"Variation", U"thickness at step i = " +
                                                 shortestRealText(line.thickness, separator) +
                                                 U" + i\u00B7" +
                                                 factor(shortestRealText(line.thickvar, separator)) +
                                                 U" / " + number(t.dx)});
                break;
            case DrawingMethod::ThickParallel:
                out.push_back({U"Variation", U"not used: parallel runs keep one thickness"});
                break;
        }
    }
    // An empty note means that no run was held back by the cap, and the caption is then left out
    // as well.
    const std::u32string cap = thicknessCapNote(traced, separator);
    if (!cap.empty()) out.push_back({std::u32string(kThinnerThanAskedCaption), cap});
}

}  // namespace

// index counts from 0 and total is a count: 4 and 12 give "4 (5th of 12)".
std::u32string countedText(int index, int total) {
    return number(index) + U" (" + ordinal(index + 1) + U" of " + number(total) + U")";
}

// Positions run one ahead of cell indexes because position 0 is the set-up: with 12 cells,
// position 5 is "cell 4 (5th of 12)". cellDecisions wants the index, so position 0 matches its
// index -1.
std::u32string positionText(int position, int cellCount) {
    if (position == 0) return U"set-up (0 of " + number(cellCount) + U")";
    return U"cell " + countedText(position - 1, cellCount);
}

// Rounds to hundredths, halves away from zero, and drops zeros at the end: 3.04 gives 304 and
// "3.04", 5.5 gives 550 and "5.5", 7.001 gives 700 and "7". The value times 100 has to fit a long
// long.
std::u32string roundedText(double value, char32_t separator) {
    const long long hundredths = std::llround(value * 100.0);
    const long long whole = std::llabs(hundredths) / 100;
    const long long fraction = std::llabs(hundredths) % 100;
    // The sign is taken from the rounded hundredths. So -0.5 keeps its minus although its whole
    // part is 0, while -0.004 rounds to 0 and is written without one.
    std::u32string text = (hundredths < 0 ? U"-" : U"") + number(whole);
    if (fraction == 0) return text;
    text += separator;
    text += static_cast<char32_t>(U'0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char32_t>(U'0' + fraction % 10);
    return text;
}

std::u32string withMinusSigns(std::u32string text) {
    // A hyphen counts as a minus only before a digit, so one between letters stays. Writing the
    // bound as i + 1 < size keeps the look ahead inside the text, and an empty text does not wrap
    // below 0.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == U'-' && text[i + 1] >= U'0' && text[i + 1] <= U'9') text[i] = U'\u2212';
    return text;
}

// The same kind of step needs other words in each walk: a square step goes one cell right along
// the spine in the perpendicular walk, but one cell up, across the line, in the parallel walk.
std::u32string stepName(DrawingMethod method, StepKind kind) {
    const bool across = movesAcross(method);
    switch (kind) {
        case StepKind::Square: return across ? U"vertical move" : U"square step";
        case StepKind::Diagonal: return across ? U"diagonal move" : U"diagonal step";
        case StepKind::Double: return across ? U"diagonal move with extra run" : U"double step";
        case StepKind::DoubleNotTaken:
            return across ? U"diagonal move, extra run not taken: the limit ended the walk"
                          : U"double step, not taken: the limit ended the walk";
    }
    return U"";
}

std::u32string cellMove(const TracedLine& traced, int cellIndex, char32_t separator) {
    // An index outside the trace gives an empty text, so a caller may ask without checking first.
    if (cellIndex < 0 || cellIndex >= static_cast<int>(traced.trace.cells.size())) return U"";
    const TraceCell& cell = traced.trace.cells[static_cast<std::size_t>(cellIndex)];
    const TraceRun& run = runOf(traced, cell);
    const std::int32_t threshold = traced.terms.stepThreshold;
    switch (traced.method) {
        case DrawingMethod::ThinLine: return thinMove(traced, cell);
        case DrawingMethod::ThickPerpendicular:
            // Asked before the tests, because with start points only the run stops after its first
            // cell, whatever they would say.
            if (traced.line.startPointsOnly) return U"the run ends: start points only";
            // A perpendicular run has no fixed length: it ends where the next cell fails the
            // distance test. limitDistance is the distance of that unpainted cell, so the text
            // differs from the cell's own distance test.
            if (lastOfRun(traced, cell) && run.limitDistance)
                return U"next " + decideLimit(walktests::kPerpendicularCell, *run.limitDistance,
                                              run.terms.thicknessLimit, separator);
            // A tie's rule names its move on the grid already.
            return decide(traced, walktests::kPerpendicularMove, cell.terms.error, threshold) +
                   (cell.terms.error == threshold ? U"" : moveOnTheGrid(traced, cellIndex));
        case DrawingMethod::ThickParallel:
            if (traced.line.startPointsOnly) return U"the run ends: start points only";
            // A parallel run ends by its length and not by a distance: with dx 10 it has 11 cells.
            // The move test would still answer at the last cell, so the end is looked for first.
            if (lastOfRun(traced, cell))
                return U"the run ends: its dx + 1 = " + number(traced.terms.dx + 1) +
                       U" cells are drawn";
            return decide(traced, walktests::kParallelStep, cell.terms.error, threshold);
    }
    return U"";
}

// The tests of one run, without those of its cells. They come from the same helpers as the cell's
// list, so both use the same words. An index outside the runs gives an empty list.
std::vector<Decision> runTests(const TracedLine& traced, int runIndex, char32_t separator) {
    std::vector<Decision> out;
    if (runIndex < 0 || runIndex >= static_cast<int>(traced.trace.runs.size())) return out;
    const TraceRun& run = traced.trace.runs[static_cast<std::size_t>(runIndex)];
    switch (traced.method) {
        case DrawingMethod::ThinLine: break;
        case DrawingMethod::ThickPerpendicular:
            // The step's tests are listed once, at its normal run; an extra run of this walk
            // therefore has none.
            if (!run.terms.extra) spineTests(traced, run, out);
            break;
        case DrawingMethod::ThickParallel:
            out.push_back(runDistanceTest(run, separator));
            // The order is that of the walk: the run's own distance, the choice of the next step,
            // then the limit that ended the walk, if it did so here.
            if (!run.terms.extra) walkTests(traced, run, separator, out);
            walkEnd(run, separator, out);
            break;
    }
    return out;
}

// Empty where no cell follows in the same run, and for an index outside the trace. The moves are
// those of the first octant; candidates maps them onto the grid.
std::optional<Candidates> nextCellCandidates(const TracedLine& traced, int cellIndex) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(traced.trace.cells.size()))
        return std::nullopt;
    const TraceCell& cell = traced.trace.cells[static_cast<std::size_t>(cellIndex)];
    const std::int32_t threshold = traced.terms.stepThreshold;
    const std::int32_t error = cell.terms.error;
    switch (traced.method) {
        case DrawingMethod::ThinLine:
            if (cell.indexInRun == traced.terms.dx) return std::nullopt;
            // The move made when the test holds comes first. From (4, 1) in a line drawn as it
            // stands the two cells are (5, 2) and (5, 1), and (5, 2) is chosen when kThinStep
            // holds.
            return candidates(traced, cell.point, {1, 1}, {1, 0},
                              walktests::kThinStep.holds(error, threshold));
        case DrawingMethod::ThickPerpendicular:
            if (lastOfRun(traced, cell)) return std::nullopt;
            // Across the line each move goes one row up, either straight or one column back;
            // straight up is the choice when kPerpendicularMove holds.
            return candidates(traced, cell.point, {0, 1}, {-1, 1},
                              walktests::kPerpendicularMove.holds(error, threshold));
        case DrawingMethod::ThickParallel:
            if (lastOfRun(traced, cell)) return std::nullopt;
            return candidates(traced, cell.point, {1, 1}, {1, 0},
                              walktests::kParallelStep.holds(error, threshold));
    }
    return std::nullopt;
}

// Empty for a thin line, which has no steps between runs, for an index outside the trace, and
// where no further step follows. The cells of one step, those of its extra run included, give the
// same answer.
std::optional<Candidates> nextStepCandidates(const TracedLine& traced, int cellIndex) {
    if (rowPerCell(traced.method) || cellIndex < 0 ||
        cellIndex >= static_cast<int>(traced.trace.cells.size()))
        return std::nullopt;
    const TraceCell& cell = traced.trace.cells[static_cast<std::size_t>(cellIndex)];
    const TraceRun& stepRun = stepRunOf(traced, cell);
    if (!stepRun.step) return std::nullopt;
    const bool square = stepRun.step == StepKind::Square;
    switch (traced.method) {
        case DrawingMethod::ThinLine: return std::nullopt;
        case DrawingMethod::ThickPerpendicular:
            if (lastStep(traced, stepRun)) return std::nullopt;
            // The next start is reckoned from the start of the step's normal run, not from the
            // cell asked about, which may lie anywhere in the run.
            return candidates(traced, stepRun.start, {1, 0}, {1, 1}, square);
        case DrawingMethod::ThickParallel: {
            // The parallel walk ended after this step (after its extra run,
            // if it drew one): its next start is not drawn.
            const std::size_t stepRunIndex =
                static_cast<std::size_t>(cell.run) - (runOf(traced, cell).terms.extra ? 1 : 0);
            // Finds the run that would hold the end of the walk. A cell in extra run 7 gives step
            // run 6, and the double step leads back to 7; a cell in run 6 also ends at 7. A double
            // step not taken has no extra run, so the step run itself is asked.
            const std::size_t lastRunOfStep =
                stepRunIndex + (stepRun.step == StepKind::Double ? 1 : 0);
            if (traced.trace.runs[lastRunOfStep].limitDistance) return std::nullopt;
            return candidates(traced, stepRun.start, {0, 1}, {-1, 1}, square);
        }
    }
    return std::nullopt;
}

// A negative index asks for the set-up, and one past the last cell gives an empty list. The
// entries stand in the order in which they are shown.
std::vector<Decision> cellDecisions(const TracedLine& traced, int cellIndex, char32_t separator) {
    std::vector<Decision> out;
    const int cellCount = static_cast<int>(traced.trace.cells.size());
    if (cellIndex < 0) {
        setUp(traced, separator, out);
        return out;
    }
    if (cellIndex >= cellCount) return out;
    const TraceCell& cell = traced.trace.cells[static_cast<std::size_t>(cellIndex)];
    const TraceRun& run = runOf(traced, cell);
    out.push_back({U"Cell", countedText(cell.number, cellCount)});
    out.push_back({U"Grid point", point(cell.point)});
    out.push_back({U"Colour", colourName(cell.colour)});
    if (!rowPerCell(traced.method))
        out.push_back({U"Run", countedText(cell.run, static_cast<int>(traced.trace.runs.size()))});
    switch (traced.method) {
        case DrawingMethod::ThinLine: thinCell(traced, cell, out); break;
        case DrawingMethod::ThickPerpendicular:
            // Here a run goes across the line, so the index in the run is the "across" number and
            // the step is the "along" number.
            out.push_back(
                {U"Across, along", number(cell.indexInRun) + U", " + number(run.terms.stepIndex)});
            perpendicularCell(traced, cellIndex, separator, out);
            break;
        case DrawingMethod::ThickParallel:
            // The parallel walk has the two the other way round: its runs go along the line and
            // its steps across.
            out.push_back(
                {U"Across, along", number(run.terms.stepIndex) + U", " + number(cell.indexInRun)});
            parallelCell(traced, cellIndex, separator, out);
            break;
    }
    // The thick methods have written their next cell already, among the run's entries, so only a
    // method with a row per cell gets it here.
    if (rowPerCell(traced.method))
        out.push_back({U"Next cell", candidatesText(nextCellCandidates(traced, cellIndex),
                                                    U"none: the last cell")});
    const std::u32string cap = thicknessCapNote(traced, separator);
    if (!cap.empty()) out.push_back({std::u32string(kThinnerThanAskedCaption), cap});
    return out;
}

std::vector<std::u32string> decisionColumns(DrawingMethod method) {
    if (rowPerCell(method)) return {U"Cell", U"Grid point", U"Error", U"Threshold", U"Choice"};
    // Titles and values are matched only by place: four columns, the method's tableTerms, then
    // three more. decisionRow builds its values in the same order, so a change to one needs the
    // same change in the other.
    std::vector<std::u32string> columns{U"Run", U"Step", U"Start", U"Cells"};
    for (const WalkTerm term : methodDescription(method).tableTerms)
        columns.emplace_back(walkTermDescription(term).column);
    columns.insert(columns.end(),
                   {U"Limit", movesAcross(method) ? U"Move" : U"Spine step", U"Ended by"});
    return columns;
}

int decisionRowCount(const TracedLine& traced) {
    const WalkTrace& trace = traced.trace;
    return static_cast<int>(rowPerCell(traced.method) ? trace.cells.size() : trace.runs.size());
}

int decisionRowCell(const TracedLine& traced, int row) {
    if (rowPerCell(traced.method)) return row;
    const int cellCount = static_cast<int>(traced.trace.cells.size());
    // A run that paints no cell has as firstCell the place where the next cell goes. For an empty
    // last run that is one past the end: with 30 cells, 30 becomes 29. With no cells at all the
    // result is -1, which cellDecisions takes for the set-up.
    return std::min(traced.trace.runs[static_cast<std::size_t>(row)].firstCell, cellCount - 1);
}

// Undoes decisionRowCell only for runs that paint. The row of an empty run leads to a cell of
// another run, so going there and back ends on another row. The cell index is not checked here.
int decisionRowOf(const TracedLine& traced, int cell) {
    if (rowPerCell(traced.method)) return cell;
    return traced.trace.cells[static_cast<std::size_t>(cell)].run;
}

std::optional<Decision> emptyRunDecision(const TracedLine& traced, int row, char32_t separator) {
    // A row per cell cannot be empty, so only the tables of runs can have such a row.
    if (rowPerCell(traced.method) || row < 0 || row >= decisionRowCount(traced)) return std::nullopt;
    const TraceRun& run = traced.trace.runs[static_cast<std::size_t>(row)];
    if (run.cellCount > 0) return std::nullopt;
    std::u32string text =
        countedText(row, static_cast<int>(traced.trace.runs.size())) + U" paints no cell";
    // The distance is that of the run's first cell, which failed the test and was not painted.
    if (run.limitDistance)
        text += U": its first " + decideLimit(walktests::kPerpendicularCell, *run.limitDistance,
                                              run.terms.thicknessLimit, separator);
    // These two endings follow decisionRowCell, which goes to the next run's first cell or, past
    // the end, back to the last cell.
    text += run.firstCell < static_cast<int>(traced.trace.cells.size())
                ? U"; shown: the cell the next run begins with"
                : U"; shown: the last cell painted";
    return Decision{U"Run chosen", text};
}

std::vector<Decision> panelDecisions(const TracedLine& traced, int cell, int chosenRow, char32_t separator) {
    std::vector<Decision> decisions = cellDecisions(traced, cell, separator);
    // The chosen row is passed beside the cell because the cell alone cannot tell that an empty
    // run was chosen. The note goes in front, since the entries after it describe a cell of
    // another run.
    if (std::optional<Decision> empty = emptyRunDecision(traced, chosenRow, separator))
        decisions.insert(decisions.begin(), std::move(*empty));
    return decisions;
}

std::vector<std::u32string> decisionRow(const TracedLine& traced, int row, char32_t separator) {
    const WalkTrace& trace = traced.trace;
    // The row is used as an index without a check, here and below; it has to lie under
    // decisionRowCount.
    if (rowPerCell(traced.method)) {
        const TraceCell& cell = trace.cells[static_cast<std::size_t>(row)];
        return {number(cell.number), point(cell.point), number(cell.terms.error),
                number(traced.terms.stepThreshold), cellChoice(traced, cell)};
    }
    const TraceRun& run = trace.runs[static_cast<std::size_t>(row)];
    // The range names the first and the last cell, both included: firstCell 12 with 5 cells gives
    // 12 to 16. An empty run would end before it began, so it gets a word instead.
    const std::u32string cells = run.cellCount == 0 ? U"none"
                                                    : number(run.firstCell) + U"\u2013" +
                                                          number(run.firstCell + run.cellCount - 1);
    const std::u32string step = number(run.terms.stepIndex) + (run.terms.extra ? U" (extra)" : U"");
    const std::u32string ended = run.limitDistance ? number(*run.limitDistance) : U"";
    const std::u32string limit = shortestRealText(run.terms.thicknessLimit, separator);
    std::vector<std::u32string> columns{number(row), step, point(run.start), cells};
    for (const WalkTerm term : methodDescription(traced.method).tableTerms)
        columns.push_back(termText(term, run, separator));
    columns.insert(columns.end(), {limit, runStep(traced, run), ended});
    return columns;
}

std::u32string reflectionNote(const TracedLine& traced) {
    if (!traced.reflection) {
        // Asked first, because equal points also have |dx| = |dy| and would otherwise get the
        // reason below.
        if (traced.line.start == traced.line.end)
            return U"Start and end are the same point: no line.";
        return U"No octant holds this line (|dx| = |dy|, or a difference of \u221232768): "
               U"nothing is drawn.";
    }
    const OctantReflection& r = *traced.reflection;
    if (r.isIdentity()) return U"First octant: drawn as it stands; the band lies on the left.";
    std::u32string text = U"Drawn in the first octant by ";
    std::u32string steps;
    const auto add = [&steps](std::u32string_view step) {
        if (!steps.empty()) steps += U", then ";
        steps += step;
    };
    // The steps are named in the order in which they apply, the swap last: a difference of (-2, 5)
    // becomes (2, 5) and then (5, 2). Named the other way round, the same steps would describe
    // another reflection.
    if (r.negateX) add(U"x \u2192 \u2212x");
    if (r.negateY) add(U"y \u2192 \u2212y");
    if (r.swapXY) add(U"x \u2194 y");
    text += steps + U" about the start point, cells mapped back; the band lies on the ";
    text += r.bandOnLeft() ? U"left" : U"right";
    return text + U" of the direction of drawing.";
}

std::u32string thicknessCapNote(const TracedLine& traced, char32_t separator) {
    // A thin line has no limit to cap, and without a reflection the length may be 0, which the
    // last division could not take.
    if (!methodDescription(traced.method).thick || !traced.reflection) return U"";
    const double twiceLength = 2.0 * lineLength(traced);
    for (const TraceRun& run : traced.trace.runs) {
        const double asked = twiceLength * run.terms.thickness;
        // Tells of the first run that sits at the cap and asked for more; one that only just
        // reaches the cap is passed over. With dx 4 and dy 3 the doubled length is 10, so
        // thickness 4000 asks for 40000 and is drawn as 32767 / 10 = 3276.7. The negated
        // comparison also passes over a NaN.
        if (run.terms.thicknessLimit != kThicknessLimitCap || !(asked > kThicknessLimitCap)) continue;
        return U"thickness " + shortestRealText(run.terms.thickness, separator) +
               U" asks for the limit 2\u00B7t\u00B7length = " + roundedText(asked, separator) +
               U", above 32767, the most the walk's terms reach; it is drawn as thickness " +
               roundedText(kThicknessLimitCap / twiceLength, separator);
    }
    return U"";
}
