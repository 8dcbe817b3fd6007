/*
 * Shows the bitmap of a drawing surface unscaled at the widget's top-left corner. Size changes go
 * to both the surface and the widget, and painting reads whatever bitmap the surface holds at that
 * moment. Until there is one, nothing is painted and picture() is a null image.
 */
#include "platform/imagecontrol.h"

#include <QImage>
#include <QPainter>

namespace {

// A view of the bitmap's memory, valid while the bitmap lives.
QImage view(const Bitmap& bitmap) {
    return QImage(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  bitmap.bytesPerLine(), QImage::Format_RGBX8888);
}

}  // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent), surface_(0, 0, text_) {
    // The picture is anchored at the top left, so enlarging the widget needs a repaint of the
    // newly exposed area only.
    setAttribute(Qt::WA_StaticContents);
}

void ImageControl::setBounds(int left, int top, int width, int height) {
    surface_.setWidth(width);
    surface_.setHeight(height);
    setGeometry(left, top, width, height);
}

void ImageControl::setHeight(int height) {
    surface_.setHeight(height);
    resize(width(), height);
}

void ImageControl::setWidth(int width) {
    surface_.setWidth(width);
    resize(width, height());
}

QImage ImageControl::picture() const {
    const Bitmap* bitmap = surface_.bitmap();
    // The copy owns its pixels and so may outlive the bitmap, which a bare view may not.
    return bitmap ? view(*bitmap).copy() : QImage();
}

void ImageControl::paintEvent(QPaintEvent*) {
    const Bitmap* bitmap = surface_.bitmap();
    if (!bitmap) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, view(*bitmap));
}
