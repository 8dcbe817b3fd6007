/*
 * Decodes one drawing from the reader, whose position moves on with each read, so the order of the
 * statements is the input's layout.
 */
#include "fuzz/drawinginput.h"

#include <cstdint>

DrawingInput readDrawingInput(ByteReader& reader) {
    const std::uint8_t choice = reader.byte();
    DrawingInput input;
    input.method = kDrawingMethods[choice % kDrawingMethods.size()];
    input.line.startPointsOnly = (choice / kDrawingMethods.size()) % 2 != 0;
    // Braces evaluate left to right, so x is read before y.
    input.line.start = {reader.take<std::int16_t>(), reader.take<std::int16_t>()};
    input.line.end = {reader.take<std::int16_t>(), reader.take<std::int16_t>()};
    input.line.thickness = reader.take<float>();
    input.line.thickvar = reader.take<float>();
    input.line.patternIndex = reader.take<std::int32_t>();
    return input;
}
