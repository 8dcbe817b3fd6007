// Texts far longer than what is read of them: the cut to the first
// characters, and a click of the window with a million characters in every
// edit box.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>

#include "mainwin/qt/thckline.h"
#include "platform/qt/qtext.h"

namespace {

void firstCharactersOfLongText(benchmark::State& state) {
    const QString text(10'000'000, QLatin1Char('7'));
    for (auto _ : state) benchmark::DoNotOptimize(firstCharacters(text, 255));
}

void clickWithAMillionCharacters(benchmark::State& state) {
    const QString tail(1'000'000, QLatin1Char('9'));
    TForm1 form(U'.');
    form.show();
    form.startedbx->setText("4 2" + tail);
    form.endedbx->setText("20 8" + tail);
    form.thickedbx->setText("5" + QString(62, QLatin1Char(' ')) + tail);
    form.tvaredbx->setText(tail);
    for (auto _ : state) form.ThickPerpBtn->click();
    state.counters["cells"] = form.drawState().seqno;
}

}  // namespace

BENCHMARK(firstCharactersOfLongText)->Unit(benchmark::kMicrosecond);
BENCHMARK(clickWithAMillionCharacters)->Unit(benchmark::kMillisecond);
