#pragma once

#include <QFont>

#include "platform/textrenderer.h"

// Text through Qt's font engine, drawn straight into the bitmap's memory.
// Needs a QGuiApplication.
class QtTextRenderer final : public TextRenderer {
public:
    int textWidth(std::u32string_view text, const CanvasFont& font) override;
    int drawText(Bitmap& bitmap, int x, int y, std::u32string_view text, const CanvasFont& font,
                 Colour boxColour) override;

private:
    const QFont& qFont(const CanvasFont& font);

    CanvasFont cachedFor_;
    QFont cached_;
    bool hasCached_ = false;
};

QColor toQColor(Colour c);

// The Qt font of a canvas font: its face, and an em in pixels for its size.
QFont toQFont(const CanvasFont& font);
