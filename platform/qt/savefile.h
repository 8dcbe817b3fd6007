#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Writes data to path through a temporary file in the same folder that is
// renamed over path once complete, so no partial file is ever left behind.
// Returns the reason when the file cannot be written.
std::optional<QString> saveAtomically(const QString& path, const QByteArray& data);
