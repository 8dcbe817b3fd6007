/*
 * Builds a Qt font from an ordered family list: the requested face first, then a substitute picked
 * by style hint for when that face is missing.
 */
#include "platform/qt/pixelfont.h"

#include <QStringList>
#include <cstdlib>

namespace {

QString replacementFor(QFont::StyleHint kind) {
    switch (kind) {
        case QFont::TypeWriter: return QStringLiteral("Liberation Mono");
        case QFont::Serif: return QStringLiteral("Liberation Serif");
        // Takes every hint but the two above, QFont::Monospace included.
        default: return QStringLiteral("Liberation Sans");
    }
}

}  // namespace

QFont pixelFont(const char* face, int height, QFont::StyleHint kind, bool bold) {
    QFont font;
    font.setFamilies(QStringList{QString::fromLatin1(face), replacementFor(kind)});
    font.setStyleHint(kind);
    // Qt needs a positive pixel size, so -11 becomes 11.
    font.setPixelSize(std::abs(height));
    font.setBold(bold);
    return font;
}
