/*
 * Extends a drawing's JSON object with a comparison of its painted cells against the line's ideal
 * band. The plain drawing object is built first, then analysisValue settles on one of three
 * outcomes: null, a refusal reason, or the figures with their cell lists. Both parts read the same
 * recorded calls.
 */
#include "json/analysisjson.h"

#include "analysis/drawinganalysis.h"
#include "analysis/methodanalysis.h"
#include "json/drawingjson.h"

namespace {

JsonArray cellList(const std::vector<GridPoint>& cells) {
    JsonArray list;
    for (const GridPoint cell : cells) list.push_back(JsonArray{cell.x, cell.y});
    return list;
}

const char* refusalText(IdealBand::Refusal refusal) {
    switch (refusal) {
        case IdealBand::Refusal::notFirstOctant: return "line not in the first octant";
        case IdealBand::Refusal::notANumber: return "thickness not a number";
        case IdealBand::Refusal::tooLarge: return "band too large";
    }
    return "";
}

JsonValue analysisValue(bool accepted, DrawingMethod method, const ThickLine& line,
                        const std::vector<PaintCall>& calls) {
    // A refused line is answered before idealBandOf runs, so no band is computed for it.
    if (!accepted) return nullptr;
    const auto band = idealBandOf(method, line);
    // std::get below throws if the variant holds a refusal, so this return has to come first.
    if (const auto* refusal = std::get_if<IdealBand::Refusal>(&band))
        return JsonObject{{"refused", refusalText(*refusal)}};

    const DrawingAnalysis analysis = analyseDrawing(std::get<IdealBand>(band), cellPoints(calls));
    const CoverageFigures& f = analysis.figures;
    return JsonObject{{"painted", f.painted},
                      {"ideal", f.ideal},
                      {"missing", f.missing},
                      {"extra", f.extra},
                      {"repainted", f.repainted},
                      {"band_area", f.bandArea},
                      {"missing_cells", cellList(analysis.missingCells)},
                      {"extra_cells", cellList(analysis.extraCells)}};
}

}  // namespace

std::string analysedDrawingJson(bool accepted, DrawingMethod method, const ThickLine& line,
                                const std::vector<PaintCall>& calls) {
    JsonObject drawing = drawingObject(accepted, calls);
    // set inserts by sorted key, so "analysis" is written between "accepted" and "cells".
    drawing.set("analysis", analysisValue(accepted, method, line, calls));
    return jsonDocument(drawing);
}
