#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <optional>

#include "animation/framecounts.h"

// What the renderer writes of the walk's animation and trace.
struct AnimationOptions {
    std::optional<QString> gif;
    std::optional<QString> frames;  // a folder of numbered PNGs
    std::optional<QString> trace;   // "-" is standard output
    FramePer framePer = FramePer::cell;
    int frameMs = 100;

    bool any() const { return gif || frames || trace; }
};

// The command-line options of the animation and the trace.
class AnimationOptionSet {
public:
    void addTo(QCommandLineParser& parser) const;
    // Reads the options into options; the message of a bad value, if any.
    std::optional<QString> read(const QCommandLineParser& parser, AnimationOptions& options) const;

private:
    QCommandLineOption gif_{"gif", "Write the walk's animation as an animated GIF; - for standard output.",
                            "FILE"};
    QCommandLineOption frames_{"frames",
                               "Write the animation's frames as numbered PNGs into DIR (made "
                               "if missing), which must hold no numbered frames yet; not - (standard output "
                               "takes one file, not a set).",
                               "DIR"};
    QCommandLineOption framePer_{"frame-per",
                                 "One frame per cell or per run (default cell); with --gif or "
                                 "--frames.",
                                 "cell|run", "cell"};
    QCommandLineOption frameMs_{"frame-ms",
                                "Milliseconds a frame is shown, 10 to 10000 (default 100); the "
                                "last frame is held for at least 2 s. With --gif or --frames.",
                                "N", "100"};
    QCommandLineOption trace_{"trace",
                              "Write the runs with their start cells, cells, terms and "
                              "decisions as JSON; - for standard output.",
                              "FILE"};
};
