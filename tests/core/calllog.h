#pragma once

#include <sstream>
#include <string>

#include "raster/cellpainter.h"

// Writes every painter call with its points and colours into one text, so
// that two call streams compare as a whole.
class CallLog final : public CellPainter {
public:
    void LinkStart(GridPoint& previousStart, GridPoint nextStart) override {
        text_ << "K" << previousStart.x << ',' << previousStart.y << '>' << nextStart.x << ','
              << nextStart.y << ' ';
        previousStart = nextStart;
    }
    void LineToPixel(GridPoint p, Colour c) override {
        text_ << "L" << p.x << ',' << p.y << '#' << c.ref << ' ';
    }
    void PlotPixel(GridPoint p, Colour c) override {
        text_ << "P" << p.x << ',' << p.y << '#' << c.ref << ' ';
    }

    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
};
