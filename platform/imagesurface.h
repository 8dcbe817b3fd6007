#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/bitmapdevice.h"
#include "platform/canvas.h"
#include "platform/canvaslog.h"
#include "platform/mirrordevice.h"
#include "platform/textrenderer.h"

// The image control as the drawing code sees it: a size that can be set,
// and a canvas whose bitmap is created at the first request with the size
// of that moment, white, and is never resized or replaced.
class ImageSurface {
public:
    ImageSurface(int width, int height, TextRenderer& text);

    int width() const { return width_; }
    int height() const { return height_; }
    void setWidth(int width) { width_ = width; }
    void setHeight(int height) { height_ = height; }

    // From now on also paints every operation on device, until
    // stopMirroring.
    void mirrorTo(PaintingDevice& device);
    void stopMirroring();

    // Called after every painting operation on the bitmap, from the first on.
    void setChangeObserver(std::function<void()> changed);

    // Keeps what paintPicture needs from the first drawing on; called before
    // the first canvas request. Off by default: it costs about as much as the
    // painting itself.
    void keepOperations() { keepOperations_ = true; }

    // Paints the picture again on a device that starts white, as the bitmap
    // did: first the pixels left from before the last wipe, then every
    // operation since that wipe. Nothing before the first drawing, nor
    // without keepOperations.
    void paintPicture(PaintingDevice& device) const;

    Canvas& canvas();

    // The bitmap behind the canvas; null until the canvas is first requested.
    const Bitmap* bitmap() const;

private:
    // Created together at the first canvas request.
    struct Drawing {
        Drawing(int width, int height, TextRenderer& text)
            : bitmap(width, height, text), log(bitmap, width, height), canvas(log) {}

        BitmapDevice bitmap;
        CanvasLog log;
        Canvas canvas;
        std::optional<MirrorDevice> mirror;
    };

    int width_;
    int height_;
    TextRenderer* text_;
    bool keepOperations_ = false;
    std::function<void()> changed_;
    std::unique_ptr<Drawing> drawing_;
};
