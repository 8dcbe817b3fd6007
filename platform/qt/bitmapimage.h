#pragma once

#include <QImage>

#include "platform/bitmap.h"

// The bitmap's memory seen as a Qt image, without copying: its words read
// R, G, B, 0xFF, which is Qt's RGBX layout. Valid while the bitmap lives.
QImage bitmapView(const Bitmap& bitmap);

// The same, for painting into the bitmap.
QImage paintableView(Bitmap& bitmap);

// A copy of the bitmap as a Qt image of its own.
QImage bitmapPicture(const Bitmap& bitmap);
