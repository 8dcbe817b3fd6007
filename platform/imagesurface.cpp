#include "platform/imagesurface.h"

ImageSurface::ImageSurface(int width, int height, TextRenderer& text)
    : width_(width), height_(height), text_(&text) {}

Canvas& ImageSurface::canvas() {
    if (!drawing_) drawing_ = std::make_unique<Drawing>(width_, height_, *text_);
    return drawing_->canvas;
}

void ImageSurface::mirrorTo(PaintingDevice& device) {
    canvas();  // the bitmap must exist to be mirrored
    Drawing& drawing = *drawing_;
    drawing.mirror.emplace(drawing.bitmap, device);
    drawing.canvas.setDevice(*drawing.mirror);
}

const Bitmap* ImageSurface::bitmap() const {
    return drawing_ ? &drawing_->bitmap.bitmap() : nullptr;
}
