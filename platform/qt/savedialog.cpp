/*
 * Repeats the dialog after each failed save, with the message shown in between; an accepted dialog
 * that has no file selected ends the loop too.
 */
#include "platform/qt/savedialog.h"

#include <QFileDialog>

#include "platform/qt/messagedialog.h"

void runSaveDialog(QFileDialog& dialog,
                   const std::function<std::optional<QString>(const QString& path)>& save) {
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().first();
        const std::optional<QString> failure = save(path);
        if (!failure) return;
        showMessageDialog(dialog.parentWidget(), *failure);
        dialog.selectFile(path);
    }
}
