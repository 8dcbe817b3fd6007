#pragma once

#include <QString>
#include <functional>
#include <optional>

class QFileDialog;

// Writes the file chosen in dialog: save writes it and returns, when it
// cannot, the message to show. After the message the dialog comes back
// with the same folder and name, so a refused save loses nothing; it ends
// when a file is written or the dialog is cancelled.
void runSaveDialog(QFileDialog& dialog,
                   const std::function<std::optional<QString>(const QString& path)>& save);
