#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/imagesurface.h"

// The four edit boxes of the main window.
enum class EditBox { startedbx, endedbx, thickedbx, tvaredbx };

// The controls of the main window as its drawing logic uses them. The window
// implements it with widgets; the headless renderer with plain values.
class FormControls {
public:
    virtual ~FormControls() = default;

    // At most the first maxLength characters of the box's text.
    virtual std::u32string editText(EditBox box, std::size_t maxLength) const = 0;
    virtual void setEditText(EditBox box, std::u32string_view text) = 0;

    // Whether "Show Start Points only" is ticked.
    virtual bool startPointsOnly() const = 0;

    // Selected item of the pattern list, -1 when none is selected.
    virtual int patternIndex() const = 0;
    virtual void setPatternIndex(int index) = 0;

    virtual ImageSurface& imageSurface() = 0;
    virtual void setImageHeight(int height) = 0;
    virtual void setImageWidth(int width) = 0;

    // The modal message box; returns when the user has dismissed it.
    virtual void showMessage(std::u32string_view text) = 0;
};
