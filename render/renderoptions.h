#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "raster/drawingmethod.h"
#include "render/analysisoptions.h"
#include "render/animationoptions.h"

// What one run of the renderer draws and writes.
struct RenderOptions {
    DrawingMethod method = DrawingMethod::ThinLine;
    // Texts typed into the edit boxes; unset keeps the text of the first show.
    std::optional<QString> start;
    std::optional<QString> end;
    std::optional<QString> thickness;
    std::optional<QString> variation;
    int pattern = 0;
    bool startPointsOnly = false;
    std::optional<char32_t> decimalSeparator;  // unset: the user's locale
    // Where to write each output; "-" is standard output.
    std::optional<QString> png;
    std::optional<QString> svg;
    std::optional<QString> json;
    int scale = 1;
    AnalysisOptions analysis;
    AnimationOptions animation;
    bool strict = false;  // a text that takes a fallback is an error

    bool writesNothing() const {
        return !png && !svg && !json && !analysis.sweeping() && !animation.any();
    }
};

// What the command line asks for: a drawing, the usage, the version, or
// an error with its message.
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    QString message;
};
using ParsedCommandLine = std::variant<RenderOptions, ShowHelp, ShowVersion, UsageError>;

ParsedCommandLine parseCommandLine(const QStringList& arguments);

QString usageText();
