/*
 * Builds the JSON of a traced drawing from the outside in: the line with its shared terms, then
 * its runs, then the cells of each run. The texts of tests and moves are asked for with a point as
 * decimal separator, so they do not follow the user's locale. A key that does not apply is left
 * out rather than written as null.
 */
#include "render/tracejson.h"

#include <QJsonArray>
#include <QJsonObject>

#include "platform/qt/qtext.h"
#include "render/drawingjson.h"
#include "stepwin/decisions.h"

namespace {

QJsonArray pointJson(GridPoint p) {
    return {p.x, p.y};
}

QString stepKindKey(StepKind kind) {
    switch (kind) {
        case StepKind::Square: return QStringLiteral("square");
        case StepKind::Diagonal: return QStringLiteral("diagonal");
        case StepKind::Double: return QStringLiteral("double");
        case StepKind::DoubleNotTaken: return QStringLiteral("doubleNotTaken");
    }
    return {};
}

QJsonObject runJson(const TracedLine& traced, const TraceRun& run, int index) {
    const DrawingMethod method = traced.method;
    QJsonObject object{{"run", index}, {"start", pointJson(run.start)}, {"linked", run.linked}};
    // A thin line's run carries only its index, start, linked flag and cells.
    if (method != DrawingMethod::ThinLine) {
        object["step"] = run.terms.stepIndex;
        object["extra"] = run.terms.extra;
        object["thickness"] = run.terms.thickness;
        object["thicknessLimit"] = run.terms.thicknessLimit;
        // Both values are optional: a missing key means that the run has none, which is not the
        // same as 0.
        if (run.step) object["stepKind"] = stepKindKey(*run.step);
        if (run.limitDistance) object["limitDistance"] = *run.limitDistance;
    }
    if (method == DrawingMethod::ThickPerpendicular) {
        object["lineError"] = run.terms.lineError;
        object["perpendicularError"] = run.terms.perpendicularError;
    }
    if (method == DrawingMethod::ThickParallel) {
        object["distanceTerm"] = run.terms.distanceTerm;
        object["walkError"] = run.terms.walkError;
        object["startError"] = run.terms.startError;
    }
    // The texts of the decisions, as the Step Through window writes them.
    QJsonArray tests;
    // There are no tests for a thin line or for an extra run of the perpendicular walk.
    for (const Decision& test : runTests(traced, index, U'.'))
        tests.append(QJsonObject{{"test", toQString(test.name)}, {"outcome", toQString(test.value)}});
    if (!tests.isEmpty()) object["tests"] = tests;
    QJsonArray cells;
    // The cells of a run lie together in trace.cells: firstCell 12 and cellCount 3 give cells 12
    // to 14, and cellCount 0 an empty array.
    for (int i = run.firstCell; i < run.firstCell + run.cellCount; ++i) {
        const TraceCell& cell = traced.trace.cells[static_cast<std::size_t>(i)];
        QJsonObject c{{"number", cell.number},
                      {"x", cell.point.x},
                      {"y", cell.point.y},
                      {"colour", hexColour(cell.colour)},
                      {"error", cell.terms.error}};
        if (method == DrawingMethod::ThickPerpendicular) c["distanceTerm"] = cell.terms.distanceTerm;
        // cellMove wants the index in the whole trace, not the place in the run.
        c["move"] = toQString(cellMove(traced, i, U'.'));
        cells.append(c);
    }
    object["cells"] = cells;
    return object;
}

}  // namespace

QByteArray traceJson(bool accepted, const TracedLine& traced) {
    QJsonObject object{{"accepted", accepted}};
    // For a refused line nothing is read from traced.
    if (accepted) {
        const std::string_view key = methodKey(traced.method);
        object["method"] = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
        object["start"] = pointJson(traced.line.start);
        object["end"] = pointJson(traced.line.end);
        object["dx"] = traced.terms.dx;
        object["dy"] = traced.terms.dy;
        object["stepThreshold"] = traced.terms.stepThreshold;
        QJsonArray runs;
        for (std::size_t r = 0; r < traced.trace.runs.size(); ++r)
            runs.append(runJson(traced, traced.trace.runs[r], static_cast<int>(r)));
        object["runs"] = runs;
    }
    return jsonText(object);
}
