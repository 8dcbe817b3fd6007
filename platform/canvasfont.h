#pragma once

#include <string>

#include "platform/colour.h"

// The canvas's font: a typeface name (an empty name means the platform's
// default face) and a size in points. Text is drawn in the system's
// window-text colour, black here.
struct CanvasFont {
    std::string name;
    int size = 8;
    Colour colour = clBlack;

    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// The em height in bitmap pixels of a size in points. The picture is laid
// out for 96 pixels per inch, whatever the screen: 8 points give 11 pixels.
constexpr int emPixels(int points) {
    return (points * 96 + 36) / 72;
}
