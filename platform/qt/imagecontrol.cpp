#include "platform/qt/imagecontrol.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/qt/bitmapimage.h"

ImageControl::ImageControl(QWidget* parent) : QWidget(parent), surface_(0, 0, text_) {
    setAttribute(Qt::WA_StaticContents);
    surface_.keepOperations();  // Save Picture As paints the picture again as SVG
    surface_.setChangeObserver([this] { requestRepaint(); });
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

void ImageControl::requestRepaint() {
    // One request per turn of the event loop, however many operations a
    // drawing paints: a thick line may paint a hundred thousand.
    if (repaintRequested_) return;
    repaintRequested_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            repaintRequested_ = false;
            update();
        },
        Qt::QueuedConnection);
}

QImage ImageControl::picture() const {
    const Bitmap* bitmap = surface_.bitmap();
    return bitmap ? bitmapPicture(*bitmap) : QImage();
}

int ImageControl::pixelScale(qreal devicePixelRatio) const {
    const Bitmap* bitmap = surface_.bitmap();
    if (!bitmap || bitmap->width() <= 0 || bitmap->height() <= 0) return 1;
    const qreal across = width() * devicePixelRatio / bitmap->width();
    const qreal down = height() * devicePixelRatio / bitmap->height();
    return std::max(1, static_cast<int>(std::floor(std::min(across, down))));
}

void ImageControl::paintEvent(QPaintEvent*) {
    const Bitmap* bitmap = surface_.bitmap();
    if (!bitmap) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Painted in device pixels, a whole number of them for each bitmap pixel,
    // so that a fractional desktop scale never resamples the picture; centred
    // in the control, on a whole device pixel.
    const qreal ratio = devicePixelRatioF();
    const int scale = pixelScale(ratio);
    const QSize shown = QSize(bitmap->width(), bitmap->height()) * scale;
    const QTransform toDevice = painter.deviceTransform();
    const QPointF origin = toDevice.map(QPointF(0, 0));
    const QPointF topLeft(std::round(origin.x() + (width() * ratio - shown.width()) / 2),
                          std::round(origin.y() + (height() * ratio - shown.height()) / 2));
    painter.setWorldTransform(QTransform::fromTranslate(topLeft.x(), topLeft.y()) *
                              toDevice.inverted());
    painter.drawImage(QRect(QPoint(0, 0), shown), bitmapView(*bitmap));
}
