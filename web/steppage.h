#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "stepwin/steppicture.h"
#include "stepwin/stepinputs.h"
#include "stepwin/stepmarks.h"
#include "stepwin/stepoverlay.h"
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

    // Fill Cells, and the View menu's overlay, recomputed for every line.
    void setView(bool filled, StepViewOptions options);
    bool filled() const { return filled_; }
    const StepOverlay& overlay() const { return overlay_; }

    const TracedLine& traced() const { return traced_; }
    const StepPicture& picture() const { return picture_; }
    char32_t separator() const { return separator_; }

    // Region, in picture pixels, with the walk's first `shown` cells (their
    // squares filled with their colours and without their numbers under
    // Fill Cells), the current one framed, the rest of its run tinted, the
    // overlay's cells and the candidates of the decision at it marked, as
    // the window's grid paints them, sampled every `step` pixels as the
    // picture's render samples it. While the overlay has a band's outline
    // or an ideal line, which the page draws over the picture, those marks
    // go into marks() instead, to lie above them as in the window. Valid
    // until the next call.
    const Bitmap& render(PixelRect region, int shown, int step);

    // The marks the last render left out, on a picture of its size whose
    // other words are zero, which a canvas takes as transparent; 0 x 0 when
    // the render painted them itself.
    const Bitmap& marks() const { return marks_; }

private:
    void updateOverlay();
    void paintFill(int shown);
    void paintMark(GridPoint cell, Colour colour, bool painted);
    void paintRunTint(int shown);
    void paintFrame(ImagePoint centre);
    void paintCandidates(int shown);
    void paintRing(PixelRect outer, PixelRect inner, Colour colour, MarkCover cover);

    char32_t separator_;
    StepTexts texts_;
    bool filled_ = false;
    StepViewOptions options_;
    StepOverlay overlay_;
    CanvasTextRenderer text_;
    TracedLine traced_;
    StepPicture picture_{text_};
    bool stale_ = true;  // the line changed since the picture was last painted
    std::optional<Bitmap> marked_;
    Bitmap marks_{0, 0, Colour{}};
    Bitmap* target_ = nullptr;  // what the marks are painted on
};
