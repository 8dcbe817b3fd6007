#include "platform/qt/imagecontrol.h"

#include <QImage>
#include <QPainter>

#include "platform/qt/bitmapimage.h"

ImageControl::ImageControl(QWidget* parent) : QWidget(parent), surface_(0, 0, text_) {
    setAttribute(Qt::WA_StaticContents);
    surface_.setChangeObserver([this] { update(); });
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
    return bitmap ? bitmapPicture(*bitmap) : QImage();
}

void ImageControl::paintEvent(QPaintEvent*) {
    const Bitmap* bitmap = surface_.bitmap();
    if (!bitmap) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, bitmapView(*bitmap));
}
