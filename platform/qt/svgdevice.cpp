/*
 * Records canvas painting calls as SVG through a painter on a generator that writes into memory.
 * The constructor begins the painter and lays a white ground, the paint methods add to it, and
 * finish ends the painter before it reads the bytes. Coordinates stay in picture pixels; the scale
 * enters only in the declared size.
 */
#include "platform/qt/svgdevice.h"

#include <QFontMetrics>
#include <QPen>
#include <QRegularExpression>
#include <QString>

#include "platform/qt/qtext.h"
#include "platform/qt/qtcolourfont.h"

// buffer_ and generator_ must outlive the painting, so painter_ is declared last and destroyed
// first.
SvgDevice::SvgDevice(int width, int height, int scale)
    : picture_(0, 0, width, height), scale_(scale), buffer_(&data_) {
    generator_.setOutputDevice(&buffer_);
    generator_.setSize(picture_.size());
    generator_.setViewBox(picture_);
    generator_.setTitle(QStringLiteral("thickline drawing"));
    painter_.begin(&generator_);
    painter_.setClipRect(picture_);
    painter_.fillRect(picture_, Qt::white);
}

void SvgDevice::paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) {
    // QRect corners are inclusive and x2, y2 exclusive: 0 to 10 covers pixels 0 to 9.
    const QRect outer(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (outer.isEmpty() || !visible(outer)) return;
    painter_.fillRect(outer, toQColor(pen));
    // The pen is left as a one-pixel frame; a rectangle at most two pixels wide or high is all
    // pen.
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (!inner.isEmpty()) painter_.fillRect(inner, toQColor(brush));
}

void SvgDevice::paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                          Colour box) {
    const QString qtext = toQString(text);
    const QFont qfont = toQFont(font);
    const QFontMetrics metrics(qfont);
    const QRect area(at.x, at.y, metrics.horizontalAdvance(qtext), metrics.height());
    if (!visible(area)) return;
    painter_.fillRect(area, toQColor(box));
    painter_.setFont(qfont);
    painter_.setPen(toQColor(font.colour));
    painter_.drawText(at.x, at.y + metrics.ascent(), qtext);
}

void SvgDevice::paintLine(ImagePoint from, ImagePoint to, Colour pen) {
    // Normalized because a line may run left or up.
    if (from == to || !visible(QRect(QPoint(from.x, from.y), QPoint(to.x, to.y)).normalized()))
        return;
    // From the centre of the first pixel to the centre of the end point,
    // which the next cell covers.
    painter_.setPen(QPen(toQColor(pen), 1.0, Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
}

void SvgDevice::paintPixel(ImagePoint at, Colour c) {
    if (picture_.contains(at.x, at.y)) painter_.fillRect(at.x, at.y, 1, 1, toQColor(c));
}

QByteArray SvgDevice::finish() {
    // Ending the painter completes the document; a repeated call skips this and reads the same
    // data.
    if (painter_.isActive()) painter_.end();
    // The generator declares the size in millimetres at 72 dots per inch,
    // which viewers show a third larger than the pixels; in plain numbers the
    // size is in pixels.
    static const QRegularExpression declaredSize(
        QStringLiteral(R"(<svg width="[^"]*" height="[^"]*")"));
    QString document = QString::fromUtf8(data_);
    const QRegularExpressionMatch match = declaredSize.match(document);
    // The view box is kept, so a 100 x 50 picture at scale 2 declares 200 x 100 and is shown
    // enlarged.
    if (match.hasMatch())
        document.replace(match.capturedStart(), match.capturedLength(),
                         QStringLiteral(R"(<svg width="%1" height="%2")")
                             .arg(picture_.width() * scale_)
                             .arg(picture_.height() * scale_));
    return document.toUtf8();
}
