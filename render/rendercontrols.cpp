/*
 * Keeps the text of each edit box whole and cuts it to maxLength only when it is read.
 */
#include "render/rendercontrols.h"

#include "platform/qt/qtext.h"

std::u32string RenderControls::editText(EditBox box, std::size_t maxLength) const {
    return firstCharacters(texts_[index(box)], maxLength);
}

void RenderControls::setEditText(EditBox box, std::u32string_view text) {
    texts_[index(box)] = toQString(text);
}
