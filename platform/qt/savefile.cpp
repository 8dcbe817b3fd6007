/*
 * Encodes the path for the file system and passes the bytes as a view with an explicit length, so
 * zero bytes are written too.
 */
#include "platform/qt/savefile.h"

#include <QFile>

#include "platform/atomicfile.h"

std::optional<QString> saveAtomically(const QString& path, const QByteArray& data) {
    const auto reason = writeFileAtomically(QFile::encodeName(path).toStdString(),
                                            std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    if (!reason) return std::nullopt;
    return QFile::decodeName(QByteArray::fromStdString(*reason));
}
