/*
 * Turns recorded paint calls into JSON, gathering cells and links in separate passes, so the
 * output does not show how the two alternated.
 */
#include "json/drawingjson.h"

#include "platform/colourtext.h"

JsonObject drawingObject(bool accepted, const std::vector<PaintCall>& calls) {
    JsonArray cells;
    for (const RecordedCell& cell : cellsOf(calls))
        cells.push_back(JsonArray{cell.number, cell.point.x, cell.point.y, colourHex(cell.colour),
                                  cell.run});
    JsonArray links;
    for (const PaintCall& link : callsOf(calls, PaintCall::Kind::Link))
        links.push_back(JsonArray{link.from.x, link.from.y, link.to.x, link.to.y});
    // A list without entries is still written, as [], so both keys are present whatever was
    // recorded.
    return {{"accepted", accepted}, {"cells", cells}, {"links", links}};
}

std::string drawingJson(bool accepted, const std::vector<PaintCall>& calls) {
    return jsonDocument(drawingObject(accepted, calls));
}
