/*
 * Builds a Qt font sized in pixels; the sign of the height is dropped, so -11 and 11 give the same
 * font.
 */
#include "platform/pixelfont.h"

#include <cstdlib>

QFont pixelFont(const char* face, int height, QFont::StyleHint kind, bool bold) {
    QFont font(QString::fromLatin1(face));
    font.setStyleHint(kind);
    font.setPixelSize(std::abs(height));
    font.setBold(bold);
    return font;
}
