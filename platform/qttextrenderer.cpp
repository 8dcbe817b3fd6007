#include "platform/qttextrenderer.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

QString toQString(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toQColor(Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

const QFont& QtTextRenderer::qFont(const CanvasFont& font) {
    if (!hasCached_ || cachedFor_ != font) {
        cached_ = font.name.empty() ? QFont() : QFont(QString::fromStdString(font.name));
        // A fixed em in bitmap pixels, whatever the screen's resolution.
        cached_.setPixelSize(emPixels(font.size));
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

    QImage image(reinterpret_cast<uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                 bitmap.bytesPerLine(), QImage::Format_RGBX8888);
    QPainter painter(&image);
    painter.fillRect(x, y, width, metrics.height(), toQColor(boxColour));
    painter.setFont(qfont);
    painter.setPen(toQColor(font.colour));
    painter.drawText(x, y + metrics.ascent(), qtext);
    return width;
}
