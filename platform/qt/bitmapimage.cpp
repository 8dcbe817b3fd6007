/*
 * Wraps a bitmap's pixel memory in Qt images, either sharing it or as a detached copy.
 */
#include "platform/qt/bitmapimage.h"

QImage bitmapView(const Bitmap& bitmap) {
    return QImage(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  bitmap.bytesPerLine(), QImage::Format_RGBX8888);
}

QImage paintableView(Bitmap& bitmap) {
    // The pointer must be non-const: Qt then paints into this memory, whereas an image over const
    // data copies itself before a write.
    return QImage(reinterpret_cast<uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  bitmap.bytesPerLine(), QImage::Format_RGBX8888);
}

QImage bitmapPicture(const Bitmap& bitmap) {
    return bitmapView(bitmap).copy();
}
