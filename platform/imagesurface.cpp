#include "platform/imagesurface.h"

ImageSurface::ImageSurface(int width, int height, TextRenderer& text)
    : width_(width), height_(height), text_(&text) {}

Canvas& ImageSurface::canvas() {
    if (!canvas_) canvas_ = std::make_unique<BitmapCanvas>(width_, height_, *text_);
    return *canvas_;
}

const Bitmap* ImageSurface::bitmap() const {
    return canvas_ ? &canvas_->bitmap() : nullptr;
}
