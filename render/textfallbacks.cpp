#include "render/textfallbacks.h"

#include "mainwin/inputtexts.h"
#include "mainwin/parsepoint.h"
#include "platform/qt/qtext.h"
#include "platform/textconv.h"

namespace {

QString quoted(const QString& text) {
    return '"' + text + '"';
}

void checkPoint(std::vector<TextFallback>& found, const char* option,
                const std::optional<QString>& text) {
    if (!text) return;
    const PointFallbacks fallbacks = pointFallbacks(firstCharacters(*text, kMaxTextRead));
    const char* parts = fallbacks.x && fallbacks.y ? "x and y do"
                        : fallbacks.x              ? "x does"
                        : fallbacks.y              ? "y does"
                                                   : nullptr;  // "... not convert"
    if (parts)
        found.push_back(
            {QStringLiteral("--%1 %2: %3").arg(option, quoted(*text), parts), QStringLiteral("0")});
}

void checkReal(std::vector<TextFallback>& found, const char* option,
               const std::optional<QString>& text, char32_t separator, float fallback) {
    if (!text) return;
    try {
        textToSingle(firstCharacters(*text, kMaxTextRead), separator);
    } catch (const ConversionError&) {
        found.push_back({QStringLiteral("--%1 %2 does").arg(option, quoted(*text)),
                         toQString(realToText(fallback, separator))});
    }
}

}  // namespace

std::vector<TextFallback> textFallbacks(const RenderOptions& options, char32_t decimalSeparator) {
    std::vector<TextFallback> found;
    checkPoint(found, "start", options.start);
    checkPoint(found, "end", options.end);
    checkReal(found, "thickness", options.thickness, decimalSeparator, kFallbackThickness);
    checkReal(found, "variation", options.variation, decimalSeparator, kFallbackVariation);
    return found;
}
