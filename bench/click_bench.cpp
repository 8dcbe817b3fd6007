// One whole click of a drawing button: wipe, read, walk and paint, on the
// window's canvas with the real font engine.

#include <benchmark/benchmark.h>

#include "mainwin/drawingform.h"
#include "render/rendercontrols.h"

namespace {

void click(benchmark::State& state, DrawingMethod method, const char* start, const char* end,
           const char* thickness) {
    RenderControls controls;
    DrawingForm form(controls, U'.');
    form.FormCreate();
    form.FormShow();
    controls.typeText(EditBox::startedbx, start);
    controls.typeText(EditBox::endedbx, end);
    controls.typeText(EditBox::thickedbx, thickness);
    for (auto _ : state) {
        form.click(method);
    }
    state.counters["cells"] = form.drawState().seqno;
    state.SetItemsProcessed(state.iterations() * form.drawState().seqno);
}

}  // namespace

BENCHMARK_CAPTURE(click, thin_default, DrawingMethod::ThinLine, "4  2", "20  8", "5.5")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(click, perp_default, DrawingMethod::ThickPerpendicular, "4  2", "20  8", "5.5")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(click, par_default, DrawingMethod::ThickParallel, "4  2", "20  8", "5.5")
    ->Unit(benchmark::kMicrosecond);
// The slowest drawings there are: the largest thickness limits, and the
// longest thin line.
BENCHMARK_CAPTURE(click, perp_0_0_to_1_0_thickness_1E30, DrawingMethod::ThickPerpendicular, "0 0", "1 0", "1E30")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, par_0_0_to_1_0_thickness_1E30, DrawingMethod::ThickParallel, "0 0", "1 0", "1E30")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, perp_default_thickness_957, DrawingMethod::ThickPerpendicular, "4  2", "20  8", "957")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, par_default_thickness_957, DrawingMethod::ThickParallel, "4  2", "20  8", "957")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, thin_0_0_to_32767_0, DrawingMethod::ThinLine, "0 0", "32767 0", "5.5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, par_0_0_to_32766_16383_thickness_1E30, DrawingMethod::ThickParallel, "0 0",
                  "32766 16383", "1E30")
    ->Unit(benchmark::kMillisecond);
