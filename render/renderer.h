#pragma once

#include <QByteArray>
#include <QImage>
#include <QTextStream>
#include <functional>
#include <optional>

#include "form/drawinginputs.h"
#include "platform/qt/pngencoding.h"

#include "render/renderoptions.h"

// One click of the window's drawing buttons on a freshly started program,
// without a window: the picture as the window's image shows it, the drawing
// as SVG (when asked for) and as JSON.
struct Rendering {
    bool accepted = false;
    QImage picture;
    QByteArray svg;
    QByteArray json;
};

Rendering renderDrawing(const RenderOptions& options, const DrawingInputs& inputs,
                        char32_t localeSeparator);

// The same, reading the inputs from the options.
Rendering renderDrawing(const RenderOptions& options, char32_t localeSeparator);

// How the picture becomes PNG bytes; none when it cannot be encoded.
using PngEncoder = std::function<std::optional<QByteArray>(const QImage&)>;

// Renders and writes the files asked for, with the messages on err; returns
// the exit status.
int runRenderer(const RenderOptions& options, char32_t localeSeparator, QTextStream& err,
                const PngEncoder& encode = encodePng);
