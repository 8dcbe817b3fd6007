/*
 * Turns the fallbacks noted while the edit boxes were read into messages about the texts the
 * options give. Points and real numbers are checked apart, since the x and y of a point can fail
 * separately. The messages come in the order start, end, thickness, variation; an unset text adds
 * none, even where the inputs hold a fallback for it.
 */
#include "render/textfallbacks.h"

#include <algorithm>

#include "platform/qt/qtext.h"
#include "platform/textconv.h"

namespace {

using Part = InputFallback::Part;
using Fault = InputFallback::Fault;

QString quoted(const QString& text) {
    return '"' + text + '"';
}

bool has(const DrawingInputs& inputs, InputFallback fallback) {
    return std::find(inputs.fallbacks.begin(), inputs.fallbacks.end(), fallback) !=
           inputs.fallbacks.end();
}

void checkPoint(std::vector<TextFallback>& found, const char* option,
                const std::optional<QString>& text, const DrawingInputs& inputs, InputText which,
                GridPoint point) {
    if (!text) return;
    const QString subject = QStringLiteral("--%1 %2: ").arg(option, quoted(*text));
    const bool x = has(inputs, {which, Part::x, Fault::doesNotConvert});
    const bool y = has(inputs, {which, Part::y, Fault::doesNotConvert});
    // One entry serves both coordinates, since either is drawn as 0: with both faults it ends "x
    // and y do not convert".
    const char* parts = x && y ? "x and y do" : x ? "x does" : y ? "y does" : nullptr;
    if (parts) found.push_back({subject + parts + " not convert", QStringLiteral("0")});
    const struct {
        Part part;
        const char* name;
        std::int16_t kept;
    } coordinates[] = {{Part::x, "x", point.x}, {Part::y, "y", point.y}};
    // Range faults get an entry for each coordinate, since x and y may be kept as different
    // values.
    for (const auto& c : coordinates) {
        if (has(inputs, {which, c.part, Fault::outOfRange}))
            found.push_back({subject + c.name + " lies outside -32768 to 32767",
                             QString::number(c.kept)});
    }
}

void checkReal(std::vector<TextFallback>& found, const char* option,
               const std::optional<QString>& text, const DrawingInputs& inputs, InputText which,
               float value, char32_t separator) {
    if (!text) return;
    const QString subject = QStringLiteral("--%1 %2").arg(option, quoted(*text));
    // The value comes from the inputs, not from the text, so it is the one drawn.
    const QString drawn = toQString(realToText(value, separator));
    if (has(inputs, {which, Part::whole, Fault::doesNotConvert}))
        found.push_back({subject + " does not convert", drawn});
    // Both faults are looked for, so a text noted with both gives two entries.
    if (has(inputs, {which, Part::whole, Fault::longerThanRead}))
        found.push_back(
            {subject + QStringLiteral(" is longer than the %1 characters read").arg(kRealTextLength),
             drawn});
}

}  // namespace

std::vector<TextFallback> textFallbacks(const RenderOptions& options, const DrawingInputs& inputs,
                                        char32_t decimalSeparator) {
    std::vector<TextFallback> found;
    checkPoint(found, "start", options.start, inputs, InputText::start, inputs.start);
    checkPoint(found, "end", options.end, inputs, InputText::end, inputs.end);
    checkReal(found, "thickness", options.thickness, inputs, InputText::thickness,
              inputs.thickness, decimalSeparator);
    checkReal(found, "variation", options.variation, inputs, InputText::variation,
              inputs.thickvar, decimalSeparator);
    return found;
}
