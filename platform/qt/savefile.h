#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// writeFileAtomically for Qt's strings: a file is replaced only once the
// new one is wholly on the disk, a device or FIFO is written into. Returns
// the reason when the file cannot be written; the old file then stays.
std::optional<QString> saveAtomically(const QString& path, const QByteArray& data);
