#include "platform/qt/qtext.h"

QString toQString(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::u32string firstCharacters(const QString& text, std::size_t maxLength) {
    // A character takes at most two UTF-16 units, so this prefix holds them.
    std::u32string characters =
        text.left(static_cast<qsizetype>(2 * maxLength)).toStdU32String();
    if (characters.size() > maxLength) characters.resize(maxLength);
    return characters;
}
