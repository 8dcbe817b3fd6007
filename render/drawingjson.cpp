#include "render/drawingjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

QString hexColour(Colour c) {
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QByteArray drawingJson(bool accepted, const std::vector<PaintCall>& calls) {
    QJsonArray cells;
    for (const RecordedCell& cell : cellsOf(calls))
        cells.append(QJsonArray{cell.number, cell.point.x, cell.point.y, hexColour(cell.colour),
                                cell.run});
    QJsonArray links;
    for (const PaintCall& link : callsOf(calls, PaintCall::Kind::Link))
        links.append(QJsonArray{link.from.x, link.from.y, link.to.x, link.to.y});
    const QJsonObject drawing{{"accepted", accepted}, {"cells", cells}, {"links", links}};
    return QJsonDocument(drawing).toJson(QJsonDocument::Compact) + '\n';
}
