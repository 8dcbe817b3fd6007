#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "stepwin/steppicture.h"
#include "stepwin/stepinputs.h"
#include "stepwin/stepmarks.h"
#include "trace/tracedline.h"
#include "web/canvastextrenderer.h"

// The Step Through window behind the page's second view: one drawing, traced
// in any direction, whose grown grid is painted a region at a time with the
// marks of the moment on top, as the window's grid view paints them.
class StepPage {
public:
    explicit StepPage(char32_t decimalSeparator) : separator_(decimalSeparator) {}

    // Reads the texts by the drawing buttons' rules and traces their line;
    // returns a note for every text that fell back.
    std::vector<std::u32string> setInputs(const StepTexts& texts);

    const TracedLine& traced() const { return traced_; }
    const StepPicture& picture() const { return picture_; }
    char32_t separator() const { return separator_; }

    // Region, in picture pixels, with the walk's first `shown` cells, the
    // current one framed, the rest of its run tinted and the candidates of
    // the decision at it marked, sampled every `step` pixels as the
    // picture's render samples it. Valid until the next call.
    const Bitmap& render(PixelRect region, int shown, int step);

private:
    void paintRunTint(int shown);
    void paintFrame(ImagePoint centre);
    void paintCandidates(int shown);
    void paintRing(PixelRect outer, PixelRect inner, Colour colour, MarkCover cover);

    char32_t separator_;
    CanvasTextRenderer text_;
    TracedLine traced_;
    StepPicture picture_{text_};
    bool stale_ = true;  // the line changed since the picture was last painted
    std::optional<Bitmap> marked_;
};
