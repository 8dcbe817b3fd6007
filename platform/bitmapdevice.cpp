#include "platform/bitmapdevice.h"

#include "platform/linepixels.h"

BitmapDevice::BitmapDevice(int width, int height, TextRenderer& text)
    : bitmap_(width, height, clWhite), text_(&text) {}

void BitmapDevice::paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) {
    // The whole rectangle in the pen colour, then its inside in the brush
    // colour, leaves the 1-pixel ring in the pen colour.
    bitmap_.fill({x1, y1, x2, y2}, pen);
    bitmap_.fill({x1 + 1, y1 + 1, x2 - 1, y2 - 1}, brush);
}

int BitmapDevice::textWidth(std::u32string_view text, const CanvasFont& font) {
    return text_->textWidth(text, font);
}

void BitmapDevice::paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                             Colour box) {
    text_->drawText(bitmap_, at.x, at.y, text, font, box);
}

void BitmapDevice::paintLine(ImagePoint from, ImagePoint to, Colour pen) {
    forEachLinePixel(from, to, bitmap_.width(), bitmap_.height(),
                     [&](int x, int y) { bitmap_.setPixel(x, y, pen); });
}

void BitmapDevice::paintPixel(ImagePoint at, Colour c) {
    bitmap_.setPixel(at.x, at.y, c);
}
