#include "platform/qt/savefile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// Why the file could not be opened for writing, in the user's terms: the
// system's own reason does not tell that a folder is missing or refuses new
// files (a folder of the kernel's, such as /proc, says "No such file or
// directory").
QString openFailure(const QString& path, const QString& systemReason) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir()) return QStringLiteral("%1 is a folder").arg(path);
    if (!folder.exists())
        return QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    if (!folder.isDir()) return QStringLiteral("%1 is not a folder").arg(folder.filePath());
    if (!folder.isWritable())
        return QStringLiteral("no permission to write in the folder %1").arg(folder.filePath());
    return QStringLiteral("the folder %1 does not take new files (%2)")
        .arg(folder.filePath(), systemReason);
}

}  // namespace

std::optional<QString> saveAtomically(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return openFailure(path, file.errorString());
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}
