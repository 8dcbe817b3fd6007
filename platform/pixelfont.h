#pragma once

#include <QFont>

// A font given as a face name and a height in pixels: a negative height is
// the character height (the em). A face that is missing is replaced by the
// nearest one of the given kind.
QFont pixelFont(const char* face, int height, QFont::StyleHint kind, bool bold = false);
