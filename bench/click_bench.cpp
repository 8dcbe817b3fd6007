// One whole click of a drawing button: wipe, read, walk and paint, on the
// window's canvas with the real font engine.

#include <benchmark/benchmark.h>

#include "form/plaincontrols.h"
#include "mainwin/drawingform.h"
#include "platform/qt/qttextrenderer.h"

namespace {

// The form is set up and its three boxes filled once, before the timing. The iterations all click
// the same form with the same inputs, so from the second on each one starts from a canvas that
// already holds the drawing.
void click(benchmark::State& state, DrawingMethod method, const char32_t* start, const char32_t* end,
           const char32_t* thickness) {
    QtTextRenderer text;
    PlainControls controls(text);
    DrawingForm form(controls, U'.');
    form.FormCreate();
    form.FormShow();
    controls.typeText(EditBox::startedbx, start);
    controls.typeText(EditBox::endedbx, end);
    controls.typeText(EditBox::thickedbx, thickness);
    for (auto _ : state) {
        form.click(method);
    }
    // The form's sequence number after the last click serves as the cells of one click.
    // SetItemsProcessed wants the total for the run, hence the product: 100 cells over 1,000
    // iterations are 100,000 items.
    state.counters["cells"] = form.drawState().seqno;
    state.SetItemsProcessed(state.iterations() * form.drawState().seqno);
}

}  // namespace

// The second macro argument becomes part of the benchmark's name, here click/thin_default; the
// rest are passed to click after the state.
BENCHMARK_CAPTURE(click, thin_default, DrawingMethod::ThinLine, U"4  2", U"20  8", U"5.5")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(click, perp_default, DrawingMethod::ThickPerpendicular, U"4  2", U"20  8", U"5.5")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(click, par_default, DrawingMethod::ThickParallel, U"4  2", U"20  8", U"5.5")
    ->Unit(benchmark::kMicrosecond);
// The slowest drawings there are: the largest thickness limits, and the
// longest thin line.
BENCHMARK_CAPTURE(click, perp_0_0_to_1_0_thickness_1E30, DrawingMethod::ThickPerpendicular, U"0 0", U"1 0", U"1E30")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, par_0_0_to_1_0_thickness_1E30, DrawingMethod::ThickParallel, U"0 0", U"1 0", U"1E30")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, perp_default_thickness_957, DrawingMethod::ThickPerpendicular, U"4  2", U"20  8", U"957")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, par_default_thickness_957, DrawingMethod::ThickParallel, U"4  2", U"20  8", U"957")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, thin_0_0_to_32767_0, DrawingMethod::ThinLine, U"0 0", U"32767 0", U"5.5")
    ->Unit(benchmark::kMillisecond);
// The end point makes a slope of exactly one half, as 2 x 16383 is 32766, unlike the level lines
// above.
BENCHMARK_CAPTURE(click, par_0_0_to_32766_16383_thickness_1E30, DrawingMethod::ThickParallel, U"0 0",
                  U"32766 16383", U"1E30")
    ->Unit(benchmark::kMillisecond);
