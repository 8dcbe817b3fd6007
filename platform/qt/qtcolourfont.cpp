#include "platform/qt/qtcolourfont.h"

#include <QString>

QColor toQColor(Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

QFont toQFont(const CanvasFont& font) {
    QFont qfont = font.name.empty() ? QFont() : QFont(QString::fromStdString(font.name));
    // A fixed em in bitmap pixels, whatever the screen's resolution.
    qfont.setPixelSize(emPixels(font.size));
    return qfont;
}
