// One whole click of a drawing button: wipe, read, walk and paint, on the
// window's canvas with the real font engine.

#include <benchmark/benchmark.h>

#include "mainwin/drawingform.h"
#include "render/rendercontrols.h"

namespace {

enum class Button { thin, perp, par };

void click(benchmark::State& state, Button button, const char* start, const char* end,
           const char* thickness) {
    RenderControls controls;
    DrawingForm form(controls, U'.');
    form.FormCreate();
    form.FormShow();
    controls.typeText(EditBox::startedbx, start);
    controls.typeText(EditBox::endedbx, end);
    controls.typeText(EditBox::thickedbx, thickness);
    for (auto _ : state) {
        switch (button) {
            case Button::thin: form.ThinBtnClick(); break;
            case Button::perp: form.ThickPerpBtnClick(); break;
            case Button::par: form.ThickParBtnClick(); break;
        }
    }
    state.counters["cells"] = form.drawState().seqno;
    state.SetItemsProcessed(state.iterations() * form.drawState().seqno);
}

}  // namespace

BENCHMARK_CAPTURE(click, thin_default, Button::thin, "4  2", "20  8", "5.5")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(click, perp_default, Button::perp, "4  2", "20  8", "5.5")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(click, par_default, Button::par, "4  2", "20  8", "5.5")
    ->Unit(benchmark::kMicrosecond);
// The slowest drawings there are: the largest thickness limits, and the
// longest thin line.
BENCHMARK_CAPTURE(click, perp_0_0_to_1_0_thickness_1E30, Button::perp, "0 0", "1 0", "1E30")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, par_0_0_to_1_0_thickness_1E30, Button::par, "0 0", "1 0", "1E30")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, perp_default_thickness_957, Button::perp, "4  2", "20  8", "957")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, par_default_thickness_957, Button::par, "4  2", "20  8", "957")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, thin_0_0_to_32767_0, Button::thin, "0 0", "32767 0", "5.5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, par_0_0_to_32766_16383_thickness_1E30, Button::par, "0 0",
                  "32766 16383", "1E30")
    ->Unit(benchmark::kMillisecond);
