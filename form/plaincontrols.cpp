/*
 * Copies out a box's stored text, cut to maxLength characters.
 */
#include "form/plaincontrols.h"

std::u32string PlainControls::editText(EditBox box, std::size_t maxLength) const {
    return texts_[index(box)].substr(0, maxLength);
}
