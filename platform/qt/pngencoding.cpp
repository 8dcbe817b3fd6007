/*
 * Encodes an image as PNG into a byte array in memory; each failing step ends with no value.
 */
#include "platform/qt/pngencoding.h"

#include <QBuffer>
#include <QImageWriter>

std::optional<QByteArray> encodePng(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QImageWriter writer(&buffer, "png");
    // RGB888 has no alpha channel, so the encoded file carries no transparency.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) return std::nullopt;
    return data;
}
