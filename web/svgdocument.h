#pragma once

#include <string>

#include "platform/canvasdevice.h"
#include "platform/colour.h"
#include "web/canvastextrenderer.h"

// The canvas operations as an SVG document of a width x height picture, in
// the renderer's geometry: rectangles outlined as two fills, text on its box
// with its baseline at the face's ascent, lines from pixel centre to pixel
// centre, pixels as 1 x 1 squares; what lies wholly outside the picture is
// left out. Every element carries its own colours. Text is measured by the
// browser's fonts, as the page's picture is.
class SvgDocument final : public PaintingDevice {
public:
    SvgDocument(int width, int height, CanvasTextRenderer& text);

    void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) override;
    void paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                   Colour box) override;
    void paintLine(ImagePoint from, ImagePoint to, Colour pen) override;
    void paintPixel(ImagePoint at, Colour c) override;

    // The document with everything painted so far.
    std::string text() const { return body_ + "</svg>\n"; }

private:
    // x1 <= x < x2, y1 <= y < y2 in c, when any of it lies in the picture.
    void fill(int x1, int y1, int x2, int y2, Colour c);
    bool visible(int x1, int y1, int x2, int y2) const;

    int width_;
    int height_;
    CanvasTextRenderer& text_;
    std::string body_;
};
