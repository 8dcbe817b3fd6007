/*
 * Registers the animation and trace options and checks them into AnimationOptions. read returns a
 * message at the first problem, with the fields before it already set, or nullopt when all are
 * accepted.
 */
#include "render/animationoptions.h"

namespace {
// Both bounds are allowed values. The error message in read spells them out as text, so change
// them together.
constexpr int kMinFrameMs = 10;
constexpr int kMaxFrameMs = 10000;
}  // namespace

void AnimationOptionSet::addTo(QCommandLineParser& parser) const {
    parser.addOptions({gif_, frames_, framePer_, frameMs_, trace_});
}

std::optional<QString> AnimationOptionSet::read(const QCommandLineParser& parser,
                                                AnimationOptions& options) const {
    if (!parser.isSet(gif_) && !parser.isSet(frames_)) {
        for (const QCommandLineOption* option : {&framePer_, &frameMs_}) {
            if (parser.isSet(*option))
                return "--" + option->names().first() + " does nothing without --gif or --frames";
        }
    }
    // value falls back to the option's default when it was not given, so the checks below run on
    // the default too, even without an animation.
    const QString per = parser.value(framePer_);
    if (per == QLatin1String("cell"))
        options.framePer = FramePer::cell;
    else if (per == QLatin1String("run"))
        options.framePer = FramePer::run;
    else
        return "The frame must be per cell or per run: " + per;

    bool ok = false;
    const int ms = parser.value(frameMs_).toInt(&ok);
    if (!ok || ms < kMinFrameMs || ms > kMaxFrameMs)
        return "The frame time must be an integer from 10 to 10000: " + parser.value(frameMs_);
    options.frameMs = ms;

    // Keeps an option that was not given (nullopt) apart from one given with a value.
    const auto valueOf = [&parser](const QCommandLineOption& option) {
        return parser.isSet(option) ? std::optional<QString>(parser.value(option)) : std::nullopt;
    };
    options.gif = valueOf(gif_);
    options.frames = valueOf(frames_);
    // An empty optional never equals "-", so leaving out --frames passes.
    if (options.frames == QLatin1String("-"))
        return QStringLiteral("--frames needs a folder: standard output cannot take a set of frames");
    options.trace = valueOf(trace_);
    return std::nullopt;
}
