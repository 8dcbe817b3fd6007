#pragma once

#include <string>
#include <vector>

#include "mainwin/inputreading.h"
#include "raster/gridpoint.h"

// The four texts a drawing is read from, as the user typed them.
enum class InputText { start, end, thickness, variation };

struct InputTexts {
    std::u32string start;
    std::u32string end;
    std::u32string thickness;
    std::u32string variation;
};

// A text, or a coordinate of a point's text, that is not drawn as written.
struct InputFallback {
    enum class Part { whole, x, y };
    enum class Fault {
        doesNotConvert,  // the fallback value is drawn: 0, 3 or 0
        outOfRange,      // a coordinate beyond -32768..32767: its low 16 bits are drawn
        longerThanRead,  // a real text that goes on, with more than blanks,
                         // past the characters read: the value read is drawn
    };

    InputText text;
    Part part;
    Fault fault;

    friend bool operator==(const InputFallback&, const InputFallback&) = default;
};

// The four texts as the drawing buttons read them, each from at most its
// first kMaxTextRead characters: the values drawn, and every fallback in the
// order of the texts (a point's x before its y, a failed conversion before
// a value out of range). Every front end and every output takes its
// drawing's values from here.
struct DrawingInputs {
    GridPoint start;
    GridPoint end;
    float thickness = kFallbackThickness;
    float thickvar = kFallbackVariation;
    std::vector<InputFallback> fallbacks;

    // Whether the text, or a part of it, did not convert.
    bool fellBack(InputText text) const;
};

DrawingInputs readDrawingInputs(const InputTexts& texts, char32_t decimalSeparator);
