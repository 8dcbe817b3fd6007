/*
 * Keeps each edit box's text whole and cuts it to maxLength only when read.
 */
#include "web/pagecontrols.h"

std::u32string PageControls::editText(EditBox box, std::size_t maxLength) const {
    return texts_[index(box)].substr(0, maxLength);
}

void PageControls::setEditText(EditBox box, std::u32string_view text) {
    texts_[index(box)] = std::u32string(text);
}
