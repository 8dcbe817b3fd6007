#pragma once

#include <QFont>
#include <QFontMetrics>
#include <optional>

#include "platform/textrenderer.h"

// Text through Qt's font engine, drawn straight into the bitmap's memory.
// Needs a QGuiApplication.
class QtTextRenderer final : public TextRenderer {
public:
    int textWidth(std::u32string_view text, const CanvasFont& font) override;
    void drawText(Bitmap& bitmap, int x, int y, std::u32string_view text, const CanvasFont& font,
                  Colour boxColour) override;

private:
    // A font with the metrics that bound its text boxes.
    struct Face {
        CanvasFont font;
        QFont qfont;
        QFontMetrics metrics;
        int widestCharacter;
    };
    const Face& face(const CanvasFont& font);

    std::optional<Face> face_;
};
