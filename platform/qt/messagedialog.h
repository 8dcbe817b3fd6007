#pragma once

#include <QString>

class QWidget;

// The plain modal message box: the text, no icon, one "OK" button, the
// program's file name as its caption, centred on the screen. Returns when
// it has been dismissed.
void showMessageDialog(QWidget* owner, const QString& text);
