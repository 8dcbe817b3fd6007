/*
 * Turns the recorded paint calls of a drawing into a JSON object and that object into text.
 */
#include "render/drawingjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "platform/colourtext.h"
#include "platform/qt/qtext.h"

QString hexColour(Colour c) {
    return toQString(colourHex(c));
}

QJsonObject drawingObject(bool accepted, const std::vector<PaintCall>& calls) {
    QJsonArray cells;
    // A cell is an array, not an object, so the order of its values is the format: a reader finds
    // the run at index 4.
    for (const RecordedCell& cell : cellsOf(calls))
        cells.append(QJsonArray{cell.number, cell.point.x, cell.point.y, hexColour(cell.colour),
                                cell.run});
    QJsonArray links;
    for (const PaintCall& link : callsOf(calls, PaintCall::Kind::Link))
        links.append(QJsonArray{link.from.x, link.from.y, link.to.x, link.to.y});
    return {{"accepted", accepted}, {"cells", cells}, {"links", links}};
}

QByteArray jsonText(const QJsonObject& object) {
    // Compact text has no line break of its own; the one added here ends the line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray drawingJson(bool accepted, const std::vector<PaintCall>& calls) {
    return jsonText(drawingObject(accepted, calls));
}
