#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "mainwin/formcontrols.h"
#include "platform/imagesurface.h"
#include "platform/textrenderer.h"

// The main window's controls as plain values, for drawing without a window:
// the edit boxes' texts as typed, the pattern, the check box and an image
// whose text goes through the caller's font engine. The message box becomes
// the message kept for the front end to show once the click has returned.
class PlainControls final : public FormControls {
public:
    explicit PlainControls(TextRenderer& text) : image_(0, 0, text) {}

    void typeText(EditBox box, std::u32string_view text) { texts_[index(box)] = text; }
    void setStartPointsOnly(bool ticked) { startPointsOnly_ = ticked; }

    // The message of the last click that showed one, until clearMessage.
    const std::optional<std::u32string>& message() const { return message_; }
    void clearMessage() { message_.reset(); }
    bool refused() const { return message_.has_value(); }

    std::u32string editText(EditBox box, std::size_t maxLength) const override;
    void setEditText(EditBox box, std::u32string_view text) override { typeText(box, text); }
    bool startPointsOnly() const override { return startPointsOnly_; }
    int patternIndex() const override { return pattern_; }
    void setPatternIndex(int index) override { pattern_ = index; }
    ImageSurface& imageSurface() override { return image_; }
    void setImageHeight(int height) override { image_.setHeight(height); }
    void setImageWidth(int width) override { image_.setWidth(width); }
    void showMessage(std::u32string_view text) override { message_ = std::u32string(text); }

private:
    static std::size_t index(EditBox box) { return static_cast<std::size_t>(box); }

    ImageSurface image_;
    std::array<std::u32string, 4> texts_;
    bool startPointsOnly_ = false;
    int pattern_ = 0;
    std::optional<std::u32string> message_;
};
