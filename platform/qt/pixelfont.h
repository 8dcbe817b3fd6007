#pragma once

#include <QFont>

// A font given as a face name and a height in pixels: a negative height is
// the character height (the em). A face that is missing is replaced by the
// metric-compatible face of its kind (Liberation Sans, Serif or Mono), whose
// captions fit where the original face's did.
QFont pixelFont(const char* face, int height, QFont::StyleHint kind, bool bold = false);
