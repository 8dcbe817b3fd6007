#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>

// Writes data to the file at path, or to standard output for "-"; a file is
// written to a temporary one and renamed, so no partial file is left. False,
// after a message on err, when it cannot be written.
bool writeOutput(const QString& path, const QByteArray& data, QTextStream& err);
