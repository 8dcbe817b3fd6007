/*
 * Measures and draws text with Qt, keeping the font and metrics of the last CanvasFont used. Both
 * public methods get them through face, so repeated calls with an equal font build nothing new.
 * drawText first rejects text that cannot touch the bitmap and only then converts and lays it out.
 */
#include "platform/qt/qttextrenderer.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/qt/bitmapimage.h"
#include "platform/qt/qtcolourfont.h"
#include "platform/qt/qtext.h"

// The reference points into face_, so a call with a different font overwrites what it refers to.
const QtTextRenderer::Face& QtTextRenderer::face(const CanvasFont& font) {
    if (!face_ || face_->font != font) {
        const QFont qfont = toQFont(font);
        const QFontMetrics metrics(qfont);
        face_.emplace(Face{font, qfont, metrics, metrics.maxWidth()});
    }
    return *face_;
}

int QtTextRenderer::textWidth(std::u32string_view text, const CanvasFont& font) {
    return face(font).metrics.horizontalAdvance(toQString(text));
}

void QtTextRenderer::drawText(Bitmap& bitmap, int x, int y, std::u32string_view text,
                              const CanvasFont& font, Colour boxColour) {
    const Face& f = face(font);
    // A box that bounds the text without laying it out: no character is
    // wider than the widest of the face.
    const long long bound = static_cast<long long>(f.widestCharacter + 1) *
                            static_cast<long long>(text.size());
    // With a widest character of 9, 20 characters are bounded by 200 pixels, so text at x = -200
    // is skipped.
    if (x >= bitmap.width() || y >= bitmap.height() || y + f.metrics.height() <= 0 ||
        x + bound <= 0)
        return;

    const QString qtext = toQString(text);
    QImage image = paintableView(bitmap);
    QPainter painter(&image);
    painter.fillRect(x, y, f.metrics.horizontalAdvance(qtext), f.metrics.height(),
                     toQColor(boxColour));
    painter.setFont(f.qfont);
    painter.setPen(toQColor(font.colour));
    // Qt places text by its baseline, while y is the top of the box.
    painter.drawText(x, y + f.metrics.ascent(), qtext);
}
