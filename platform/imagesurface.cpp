#include "platform/imagesurface.h"

namespace {

CanvasDevice& deviceOf(BitmapDevice& bitmap, std::optional<MirrorDevice>& mirror,
                       CanvasDevice* mirrored) {
    if (!mirrored) return bitmap;
    mirror.emplace(bitmap, *mirrored);
    return *mirror;
}

}  // namespace

ImageSurface::Drawing::Drawing(int width, int height, TextRenderer& text, CanvasDevice* mirrored)
    : bitmap(width, height, text), canvas(deviceOf(bitmap, mirror, mirrored)) {}

ImageSurface::ImageSurface(int width, int height, TextRenderer& text)
    : width_(width), height_(height), text_(&text) {}

Canvas& ImageSurface::canvas() {
    if (!drawing_) drawing_ = std::make_unique<Drawing>(width_, height_, *text_, mirror_);
    return drawing_->canvas;
}

const Bitmap* ImageSurface::bitmap() const {
    return drawing_ ? &drawing_->bitmap.bitmap() : nullptr;
}
