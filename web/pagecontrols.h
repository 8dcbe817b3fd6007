#pragma once

#include <array>
#include <optional>
#include <string>

#include "mainwin/formcontrols.h"
#include "platform/imagesurface.h"
#include "platform/textrenderer.h"

// The main window's controls as the page hands them over: the texts of its
// inputs, its check box and pattern as plain values, and the image whose
// bitmap the page shows. The message box becomes the message the page shows
// once the click has returned.
class PageControls final : public FormControls {
public:
    explicit PageControls(TextRenderer& text) : image_(0, 0, text) {}

    void typeText(EditBox box, std::u32string text) { texts_[index(box)] = std::move(text); }
    void setStartPointsOnly(bool ticked) { startPointsOnly_ = ticked; }

    // The message of the last click, none when it showed none; cleared by
    // the next click's reading.
    const std::optional<std::u32string>& message() const { return message_; }
    void clearMessage() { message_.reset(); }

    std::u32string editText(EditBox box, std::size_t maxLength) const override;
    void setEditText(EditBox box, std::u32string_view text) override;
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
