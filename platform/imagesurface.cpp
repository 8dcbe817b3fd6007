#include "platform/imagesurface.h"

ImageSurface::ImageSurface(int width, int height, TextRenderer& text)
    : width_(width), height_(height), text_(&text) {}

Canvas& ImageSurface::canvas() {
    if (!drawing_) {
        drawing_ = std::make_unique<Drawing>(width_, height_, *text_);
        drawing_->log.setObserver(changed_);
        if (keepOperations_) drawing_->log.startKeeping();
    }
    return drawing_->canvas;
}

void ImageSurface::mirrorTo(PaintingDevice& device) {
    canvas();  // the bitmap must exist to be mirrored
    Drawing& drawing = *drawing_;
    drawing.mirror.emplace(drawing.log, device);
    drawing.canvas.setDevice(*drawing.mirror);
}

void ImageSurface::stopMirroring() {
    if (!drawing_ || !drawing_->mirror) return;
    drawing_->canvas.setDevice(drawing_->log);
    drawing_->mirror.reset();
}

const Bitmap* ImageSurface::bitmap() const {
    return drawing_ ? &drawing_->bitmap.bitmap() : nullptr;
}

void ImageSurface::setChangeObserver(std::function<void()> changed) {
    changed_ = std::move(changed);
    if (drawing_) drawing_->log.setObserver(changed_);
}

void ImageSurface::paintPicture(PaintingDevice& device) const {
    if (!drawing_) return;
    // What the last wipe left uncovered and the later operations did not
    // paint over: the pixels in which the bitmap differs from those
    // operations painted on a new bitmap.
    const Bitmap& bitmap = drawing_->bitmap.bitmap();
    BitmapDevice repainted(bitmap.width(), bitmap.height(), *text_);
    drawing_->log.replay(repainted);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.pixel(x, y) != repainted.bitmap().pixel(x, y))
                device.paintPixel({x, y}, bitmap.pixel(x, y));
        }
    }
    drawing_->log.replay(device);
}
