#include "json/tracejson.h"

#include "json/jsonvalue.h"
#include "platform/colourtext.h"
#include "stepwin/decisions.h"

namespace {

// JSON is read the same everywhere: its reals take a full stop.
constexpr char32_t kJsonSeparator = U'.';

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
    return "";
}

// The terms of the thick walks that every run of both has.
void addThickRunTerms(JsonObject& object, const TraceRun& run) {
    object.set("step", run.terms.stepIndex);
    object.set("extra", run.terms.extra);
    object.set("thickness", run.terms.thickness);
    object.set("thicknessLimit", run.terms.thicknessLimit);
    if (run.step) object.set("stepKind", stepKindKey(*run.step));
    if (run.limitDistance) object.set("limitDistance", *run.limitDistance);
}

// The terms the method's walk keeps for a run.
void addRunTerms(JsonObject& object, DrawingMethod method, const TraceRun& run) {
    switch (method) {
        case DrawingMethod::ThinLine: return;
        case DrawingMethod::ThickPerpendicular:
            addThickRunTerms(object, run);
            object.set("lineError", run.terms.lineError);
            object.set("perpendicularError", run.terms.perpendicularError);
            return;
        case DrawingMethod::ThickParallel:
            addThickRunTerms(object, run);
            object.set("distanceTerm", run.terms.distanceTerm);
            object.set("walkError", run.terms.walkError);
            object.set("startError", run.terms.startError);
            return;
    }
}

// The terms the method's walk keeps for a cell besides its error.
void addCellTerms(JsonObject& object, DrawingMethod method, const TraceCell& cell) {
    switch (method) {
        case DrawingMethod::ThinLine:
        case DrawingMethod::ThickParallel: return;
        case DrawingMethod::ThickPerpendicular:
            object.set("distanceTerm", cell.terms.distanceTerm);
            return;
    }
}

JsonObject runJson(const TracedLine& traced, const TraceRun& run, int index) {
    JsonObject object{{"run", index}, {"start", pointJson(run.start)}, {"linked", run.linked}};
    addRunTerms(object, traced.method, run);
    JsonArray tests;
    for (const Decision& test : runTests(traced, index, kJsonSeparator))
        tests.push_back(JsonObject{{"test", test.name}, {"outcome", test.value}});
    if (!tests.empty()) object.set("tests", tests);
    JsonArray cells;
    for (int i = run.firstCell; i < run.firstCell + run.cellCount; ++i) {
        const TraceCell& cell = traced.trace.cells[static_cast<std::size_t>(i)];
        JsonObject c{{"number", cell.number},
                     {"x", cell.point.x},
                     {"y", cell.point.y},
                     {"colour", colourHex(cell.colour)},
                     {"error", cell.terms.error},
                     {"move", cellMove(traced, i, kJsonSeparator)}};
        addCellTerms(c, traced.method, cell);
        cells.push_back(c);
    }
    object.set("cells", cells);
    return object;
}

}  // namespace

std::string traceJson(bool accepted, const TracedLine& traced) {
    JsonObject object{{"accepted", accepted}};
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
