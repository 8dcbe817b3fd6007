/*
 * Builds an SVG text by appending one element per painting call to a single string. The
 * constructor writes the opening tag and a white background, and each later call adds its elements
 * behind them, so painting order is stacking order, as SVG draws later elements on top. Painting
 * calls first drop what lies wholly outside the picture; shapes that are only partly inside are
 * written at full size.
 */
#include "web/svgdocument.h"

#include <algorithm>
#include <array>

namespace {

// "#rrggbb" of a colour held as 0x00BBGGRR.
std::string hex(Colour c) {
    static constexpr std::array<char, 16> digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                 '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string out = "#";
    // Each channel gives two digits, high half first: 0x1a becomes "1" and then "a".
    for (const unsigned channel : {c.red(), c.green(), c.blue()}) {
        out += digits[channel >> 4];
        out += digits[channel & 15];
    }
    return out;
}

std::string number(int value) { return std::to_string(value); }

// A pixel's centre, value + 0.5.
std::string centre(int value) {
    // Negative values step one towards zero before the sign goes on: -3 gives "-2.5", and -1 gives
    // "-0.5", whose sign survives because it is written as text.
    return value >= 0 ? number(value) + ".5" : "-" + number(-value - 1) + ".5";
}

// Text as XML character data: the markup characters and everything beyond
// ASCII as character references.
std::string escaped(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c == U'&' || c == U'<' || c == U'>' || c >= 0x7f || c < 0x20)
            out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
        else
            out += static_cast<char>(c);
    }
    return out;
}

std::string attribute(std::string_view name, const std::string& value) {
    // The leading space lets calls be chained straight after a tag name.
    return " " + std::string(name) + "=\"" + value + "\"";
}

}  // namespace

SvgDocument::SvgDocument(int width, int height, CanvasTextRenderer& text)
    : width_(width), height_(height), text_(text) {
    // The svg element stays open here; text() closes it on a copy, so painting can go on
    // afterwards.
    body_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg" +
            attribute("width", number(width)) + attribute("height", number(height)) +
            attribute("viewBox", "0 0 " + number(width) + " " + number(height)) +
            attribute("xmlns", "http://www.w3.org/2000/svg") + attribute("version", "1.2") +
            attribute("baseProfile", "tiny") + ">\n<title>thickline drawing</title>\n";
    fill(0, 0, width, height, Colour{0xffffffu});
}

bool SvgDocument::visible(int x1, int y1, int x2, int y2) const {
    // Right and bottom edges are exclusive, so a rectangle with x2 = 0 ends at pixel -1 and is
    // out. Empty ones are refused too.
    return x1 < x2 && y1 < y2 && x2 > 0 && y2 > 0 && x1 < width_ && y1 < height_;
}

void SvgDocument::fill(int x1, int y1, int x2, int y2, Colour c) {
    // Nothing is tested here, so callers check visibility first.
    body_ += "<rect" + attribute("x", number(x1)) + attribute("y", number(y1)) +
             attribute("width", number(x2 - x1)) + attribute("height", number(y2 - y1)) +
             attribute("fill", hex(c)) + "/>\n";
}

void SvgDocument::paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) {
    if (!visible(x1, y1, x2, y2)) return;
    fill(x1, y1, x2, y2, pen);
    // The brush needs at least one pixel inside the border: a width of 3 leaves 1, while a width
    // of 2 is all pen.
    if (x2 - x1 > 2 && y2 - y1 > 2) fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, brush);
}

void SvgDocument::paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                            Colour box) {
    const int width = text_.textWidth(text, font);
    const CanvasTextRenderer::FontBox face = text_.fontBox(font);
    if (!visible(at.x, at.y, at.x + width, at.y + face.height)) return;
    fill(at.x, at.y, at.x + width, at.y + face.height, box);
    // SVG places text by its baseline, hence the ascent added to the top edge. Without xml:space,
    // runs of blanks would collapse and the text would no longer fill its measured box.
    body_ += "<text" + attribute("x", number(at.x)) + attribute("y", number(at.y + face.ascent)) +
             attribute("font-family", font.name) + attribute("font-size", number(emPixels(font.size))) +
             attribute("fill", hex(font.colour)) + attribute("xml:space", "preserve") + ">" +
             escaped(text) + "</text>\n";
}

void SvgDocument::paintLine(ImagePoint from, ImagePoint to, Colour pen) {
    // The + 1 makes the end pixel count; without it a horizontal or vertical line would be an
    // empty rectangle and vanish.
    if (from == to || !visible(std::min(from.x, to.x), std::min(from.y, to.y),
                               std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1))
        return;
    // From the centre of the first pixel to the centre of the end point,
    // which the next cell covers.
    body_ += "<polyline" +
             attribute("points", centre(from.x) + "," + centre(from.y) + " " + centre(to.x) + "," +
                                     centre(to.y)) +
             attribute("fill", "none") + attribute("stroke", hex(pen)) + attribute("stroke-width", "1") +
             attribute("stroke-linecap", "square") + "/>\n";
}

void SvgDocument::paintPixel(ImagePoint at, Colour c) {
    if (at.x >= 0 && at.y >= 0 && at.x < width_ && at.y < height_) fill(at.x, at.y, at.x + 1, at.y + 1, c);
}
