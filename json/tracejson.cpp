/*
 * Turns a traced drawing into JSON text from the outside in: traceJson builds the top object,
 * runJson adds one object per run, and each of those holds one object per cell. Terms common to
 * the thick walks come from one helper, and terms that belong to a single method come from another
 * that serves runs and cells alike. The whole tree is built as JsonValue data and becomes text in
 * one step at the end. Objects keep their members sorted by key, so the order of the set calls
 * does not show in the output.
 */
#include "json/tracejson.h"

#include "json/jsonvalue.h"
#include "platform/colourtext.h"
#include "stepwin/decisions.h"

namespace {

// JSON is read the same everywhere: its reals take a full stop.
constexpr char32_t kJsonSeparator = U'.';

// A point is an array read by position, x first: (4, 2) is written as [4,2].
JsonArray pointJson(GridPoint p) {
    return {p.x, p.y};
}

const char* stepKindKey(StepKind kind) {
    switch (kind) {
        case StepKind::Square: return "square";
        case StepKind::Diagonal: return "diagonal";
        case StepKind::Double: return "double";
        case StepKind::DoubleNotTaken: return "doubleNotTaken";
    }
    // Reached only by a value that none of the cases names, so a kind added to StepKind needs its
    // key above.
    return "";
}

// The terms every thick walk keeps for a run; the thin line's one run has
// none.
void addThickRunTerms(JsonObject& object, const TraceRun& run) {
    object.set("step", run.terms.stepIndex);
    object.set("extra", run.terms.extra);
    object.set("thickness", run.terms.thickness);
    object.set("thicknessLimit", run.terms.thicknessLimit);
    // These two terms may be absent, and then the member is left out rather than written as null;
    // a reader of the JSON has to test for the key.
    if (run.step) object.set("stepKind", stepKindKey(*run.step));
    if (run.limitDistance) object.set("limitDistance", *run.limitDistance);
}

// The terms of its own the method's walk keeps for a run, or for a cell.
void addOwnTerms(JsonObject& object, DrawingMethod method, bool ofCell, const RunTerms& run,
                 const CellTerms& cell) {
    // One list of terms serves both calls, and ofCell picks the part that is wanted. The call for
    // a run passes empty cell terms, so the filter is what keeps a term of a cell from being read
    // out of them.
    for (const WalkTerm term : methodDescription(method).tracedTerms) {
        const WalkTermDescription description = walkTermDescription(term);
        if (description.ofCell == ofCell)
            object.set(std::string(description.key), walkTermValue(term, run, cell));
    }
}

JsonObject runJson(const TracedLine& traced, const TraceRun& run, int index) {
    JsonObject object{{"run", index}, {"start", pointJson(run.start)}, {"linked", run.linked}};
    if (methodDescription(traced.method).thick) addThickRunTerms(object, run);
    addOwnTerms(object, traced.method, false, run.terms, {});
    JsonArray tests;
    // The tests are looked up by the run's index, so index must be the position of run in the
    // trace.
    for (const Decision& test : runTests(traced, index, kJsonSeparator))
        tests.push_back(JsonObject{{"test", test.name}, {"outcome", test.value}});
    // An empty list of tests is left out, whereas "cells" is set even when the run has no cell.
    if (!tests.empty()) object.set("tests", tests);
    JsonArray cells;
    // A run owns no cells but names a stretch of the trace's common list: firstCell 10 with
    // cellCount 3 covers the cells 10, 11 and 12. The stretch must lie inside the list, as the
    // access below is unchecked.
    for (int i = run.firstCell; i < run.firstCell + run.cellCount; ++i) {
        const TraceCell& cell = traced.trace.cells[static_cast<std::size_t>(i)];
        JsonObject c{{"number", cell.number},
                     {"x", cell.point.x},
                     {"y", cell.point.y},
                     {"colour", colourHex(cell.colour)},
                     {"error", cell.terms.error},
                     {"move", cellMove(traced, i, kJsonSeparator)}};
        // Here i counts through the whole trace, as in the call of cellMove, not from the start of
        // the run.
        addOwnTerms(c, traced.method, true, run.terms, cell.terms);
        cells.push_back(c);
    }
    object.set("cells", cells);
    return object;
}

}  // namespace

std::string traceJson(bool accepted, const TracedLine& traced) {
    JsonObject object{{"accepted", accepted}};
    // For a refused line nothing of traced is read, so its contents do not matter then.
    if (accepted) {
        object.set("method", methodKey(traced.method));
        object.set("start", pointJson(traced.line.start));
        object.set("end", pointJson(traced.line.end));
        object.set("dx", traced.terms.dx);
        object.set("dy", traced.terms.dy);
        object.set("stepThreshold", traced.terms.stepThreshold);
        JsonArray runs;
        for (std::size_t r = 0; r < traced.trace.runs.size(); ++r)
            runs.push_back(runJson(traced, traced.trace.runs[r], static_cast<int>(r)));
        object.set("runs", runs);
    }
    return jsonDocument(object);
}
