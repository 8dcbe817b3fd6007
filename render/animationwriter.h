#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>

#include "form/drawinginputs.h"
#include "render/renderoptions.h"

// Writes data to a path ("-" is standard output) when there is one,
// reporting a failure itself; false when it could not be written.
using FileWriter = std::function<bool(const std::optional<QString>& path, const QByteArray& data)>;

// The threads that write the frames' files.
int frameWriterCount();

// Draws the line of options as the one click does and writes what
// options.animation asks for: the animated GIF and the numbered PNG frames
// of the pictures after each frame's cells (the last is the renderer's
// picture), and the trace as JSON. The frames go into a folder that holds
// no numbered frames yet, as one set: a failed frame stops them and leaves
// none. False, with the reason on err, when an animation or its frames
// could not be made; the other files' failures go through write. False,
// with nothing written and no temporary file left, when a stop signal
// arrived meanwhile.
bool writeAnimation(const RenderOptions& options, const DrawingInputs& inputs,
                    char32_t localeSeparator, const FileWriter& write, QTextStream& err);
