#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

// Texts between Qt and the core, which counts characters as code points.
QString toQString(std::u32string_view text);

// At most the first maxLength characters of text; a long text costs no more
// than those characters.
std::u32string firstCharacters(const QString& text, std::size_t maxLength);
