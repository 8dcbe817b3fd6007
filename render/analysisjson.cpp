/*
 * Writes a drawing as JSON together with its comparison against the ideal band. The drawing's own
 * object is built first and the analysis is then inserted into it. That member is null for a
 * refused line, an object with a reason when no band can be made, and otherwise the figures with
 * the missing and extra cells.
 */
#include "render/analysisjson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include "analysis/drawinganalysis.h"
#include "analysis/methodanalysis.h"
#include "render/drawingjson.h"

namespace {

QJsonArray cellList(const std::vector<GridPoint>& cells) {
    QJsonArray list;
    for (const GridPoint cell : cells) list.append(QJsonArray{cell.x, cell.y});
    return list;
}

// These words go into the output as they are, so a reader of the JSON may depend on them.
QString refusalText(IdealBand::Refusal refusal) {
    switch (refusal) {
        case IdealBand::Refusal::notFirstOctant: return "line not in the first octant";
        case IdealBand::Refusal::notANumber: return "thickness not a number";
        case IdealBand::Refusal::tooLarge: return "band too large";
    }
    return {};
}

// Tests acceptance before it asks for a band, so a refused line gives null and not a refusal
// reason.
QJsonValue analysisValue(bool accepted, DrawingMethod method, const ThickLine& line,
                         const std::vector<PaintCall>& calls) {
    if (!accepted) return QJsonValue::Null;
    const auto band = idealBandOf(method, line);
    // The result holds either a refusal or a band; returning here is what lets std::get below take
    // the band without throwing.
    if (const auto* refusal = std::get_if<IdealBand::Refusal>(&band))
        return QJsonObject{{"refused", refusalText(*refusal)}};

    const DrawingAnalysis analysis = analyseDrawing(std::get<IdealBand>(band), cellPoints(calls));
    const CoverageFigures& f = analysis.figures;
    return QJsonObject{{"painted", qint64(f.painted)},
                       {"ideal", qint64(f.ideal)},
                       {"missing", qint64(f.missing)},
                       {"extra", qint64(f.extra)},
                       {"repainted", qint64(f.repainted)},
                       {"band_area", f.bandArea},
                       {"missing_cells", cellList(analysis.missingCells)},
                       {"extra_cells", cellList(analysis.extraCells)}};
}

}  // namespace

QByteArray analysedDrawingJson(bool accepted, DrawingMethod method, const ThickLine& line,
                               const std::vector<PaintCall>& calls) {
    QJsonObject drawing = drawingObject(accepted, calls);
    // insert replaces a member of the same name, so the object ends with one analysis.
    drawing.insert("analysis", analysisValue(accepted, method, line, calls));
    return jsonText(drawing);
}
