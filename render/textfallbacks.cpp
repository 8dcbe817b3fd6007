#include "render/textfallbacks.h"

#include "mainwin/inputreading.h"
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
    const PointReading reading = readPoint(firstCharacters(*text, kMaxTextRead));
    const QString subject = QStringLiteral("--%1 %2: ").arg(option, quoted(*text));
    const char* parts = reading.xFellBack && reading.yFellBack ? "x and y do"
                        : reading.xFellBack                    ? "x does"
                        : reading.yFellBack                    ? "y does"
                                                               : nullptr;
    if (parts) found.push_back({subject + parts + " not convert", QStringLiteral("0")});
    const struct {
        bool outOfRange;
        const char* part;
        std::int16_t kept;
    } coordinates[] = {{reading.xOutOfRange, "x", reading.point.x},
                       {reading.yOutOfRange, "y", reading.point.y}};
    for (const auto& c : coordinates) {
        if (c.outOfRange)
            found.push_back({subject + c.part + " lies outside -32768 to 32767",
                             QString::number(c.kept)});
    }
}

// Whether text goes on after the characters a real text is read from, with
// more than blanks, which the reading would skip.
bool longerThanRead(const std::u32string& text) {
    return text.size() > kRealTextLength &&
           text.find_first_not_of(U' ', kRealTextLength) != std::u32string::npos;
}

void checkReal(std::vector<TextFallback>& found, const char* option,
               const std::optional<QString>& text, char32_t separator, float fallback) {
    if (!text) return;
    const std::u32string read = firstCharacters(*text, kMaxTextRead);
    const std::optional<float> value = readSingle(read, separator);
    const QString subject = QStringLiteral("--%1 %2").arg(option, quoted(*text));
    if (!value) {
        found.push_back({subject + " does not convert", toQString(realToText(fallback, separator))});
    } else if (longerThanRead(read)) {
        found.push_back({subject + QStringLiteral(" is longer than the %1 characters read").arg(kRealTextLength),
                         toQString(realToText(*value, separator))});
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
