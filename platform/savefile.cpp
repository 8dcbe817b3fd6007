/*
 * Saves bytes through QSaveFile, which replaces the target only on commit, and encodes images as
 * PNG in memory.
 */
#include "platform/savefile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

std::optional<QString> saveAtomically(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(data) != data.size()) {
        // Taken before cancelWriting, so the reason is that of the failed write.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

QByteArray encodePng(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // RGB888 has no alpha channel, so the PNG carries no transparency.
    writer.write(image.convertToFormat(QImage::Format_RGB888));
    return data;
}
