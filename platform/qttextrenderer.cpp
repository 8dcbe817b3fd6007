/*
 * Measures text and paints it on a filled box in the bitmap's own memory, with a cache of one Qt
 * font behind both operations. drawText returns the text's width even when the box lies outside
 * the bitmap and nothing is painted.
 */
#include "platform/qttextrenderer.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/qtext.h"

QColor toQColor(Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

QFont toQFont(const CanvasFont& font) {
    QFont qfont = font.name.empty() ? QFont() : QFont(QString::fromStdString(font.name));
    // A fixed em in bitmap pixels, whatever the screen's resolution.
    qfont.setPixelSize(emPixels(font.size));
    return qfont;
}

// hasCached_ keeps a first request that equals the default cachedFor_ from getting an unset font.
// The reference is to cached_, which a request for another font changes.
const QFont& QtTextRenderer::qFont(const CanvasFont& font) {
    if (!hasCached_ || cachedFor_ != font) {
        cached_ = toQFont(font);
        cachedFor_ = font;
        hasCached_ = true;
    }
    return cached_;
}

int QtTextRenderer::textWidth(std::u32string_view text, const CanvasFont& font) {
    return QFontMetrics(qFont(font)).horizontalAdvance(toQString(text));
}

int QtTextRenderer::drawText(Bitmap& bitmap, int x, int y, std::u32string_view text,
                             const CanvasFont& font, Colour boxColour) {
    const QString qtext = toQString(text);
    const QFont& qfont = qFont(font);
    const QFontMetrics metrics(qfont);
    const int width = metrics.horizontalAdvance(qtext);
    const PixelRect box{x, y, x + width, y + metrics.height()};
    if (!bitmap.clip(box)) return width;  // nothing of it can show

    // This QImage neither copies nor owns the pixels, so painting on it changes the bitmap
    // directly.
    QImage image(reinterpret_cast<uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                 bitmap.bytesPerLine(), QImage::Format_RGBX8888);
    QPainter painter(&image);
    painter.fillRect(x, y, width, metrics.height(), toQColor(boxColour));
    painter.setFont(qfont);
    // The colour comes from the argument, as a QFont carries none.
    painter.setPen(toQColor(font.colour));
    painter.drawText(x, y + metrics.ascent(), qtext);
    return width;
}
