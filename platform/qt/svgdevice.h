#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/canvasdevice.h"

// Paints the canvas operations as vector graphics of a width x height
// picture; what lies wholly outside the picture is left out. The document
// declares its size as scale times the picture's pixels.
class SvgDevice final : public PaintingDevice {
public:
    SvgDevice(int width, int height, int scale = 1);

    void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) override;
    void paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                   Colour box) override;
    void paintLine(ImagePoint from, ImagePoint to, Colour pen) override;
    void paintPixel(ImagePoint at, Colour c) override;

    // Ends the drawing and returns the SVG document.
    QByteArray finish();

private:
    bool visible(const QRect& r) const { return r.intersects(picture_); }

    QRect picture_;
    int scale_;
    QByteArray data_;
    QBuffer buffer_;
    QSvgGenerator generator_;
    QPainter painter_;
};
