#pragma once

#include <array>
#include <string>
#include <string_view>

#include "mainwin/formcontrols.h"
#include "platform/imagesurface.h"
#include "platform/textrenderer.h"

// The main window's controls as plain values, for drawing without a window:
// the edit boxes' texts as typed, the pattern, the check box and an image
// whose text goes through the caller's font engine. The message box becomes
// a note that the line was refused.
class PlainControls final : public FormControls {
public:
    explicit PlainControls(TextRenderer& text) : image_(0, 0, text) {}

    void typeText(EditBox box, std::u32string_view text) { texts_[index(box)] = text; }
    void setStartPointsOnly(bool ticked) { startPointsOnly_ = ticked; }

    bool refused() const { return refused_; }

    std::u32string editText(EditBox box, std::size_t maxLength) const override;
    void setEditText(EditBox box, std::u32string_view text) override { typeText(box, text); }
    bool startPointsOnly() const override { return startPointsOnly_; }
    int patternIndex() const override { return pattern_; }
    void setPatternIndex(int index) override { pattern_ = index; }
    ImageSurface& imageSurface() override { return image_; }
    void setImageHeight(int height) override { image_.setHeight(height); }
    void setImageWidth(int width) override { image_.setWidth(width); }
    void showMessage(std::u32string_view) override { refused_ = true; }

private:
    static std::size_t index(EditBox box) { return static_cast<std::size_t>(box); }

    ImageSurface image_;
    std::array<std::u32string, 4> texts_;
    bool startPointsOnly_ = false;
    int pattern_ = 0;
    bool refused_ = false;
};
