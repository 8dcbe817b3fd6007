/*
 * Turns the command line into a RenderOptions, a request for the help or the version, or a
 * UsageError with its message. Parser declares the options with their help texts and defaults;
 * parseCommandLine() runs the arguments through it, then checks and converts the values one by one
 * and returns at the first error. The analysis and animation options are declared and read by sets
 * of their own, which work on the same QCommandLineParser. Checks that span several options come
 * last, since they need the outputs to have been read.
 */
#include "render/renderoptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <climits>

#include "render/destinations.h"

namespace {

constexpr int kMaxScale = 16;

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Taken from a default RenderOptions, so that the help text and a run without --method agree with
// the struct's initial value.
QString defaultMethod() {
    return latin1(methodKey(RenderOptions{}.method));
}

// QCommandLineParser keeps copies of the options added to it. The members remain as the keys by
// which isSet() and value() find an option, so a new option needs both a member and a place in
// addOptions().
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption method{"method",
                              QStringLiteral("Drawing method: %1 (default %2).")
                                  .arg(latin1(methodKeyList(", ", " or ")), defaultMethod()),
                              latin1(methodKeyList("|", "|")), defaultMethod()};
    QCommandLineOption start{"start", "Start point text, as typed into the window (default \"4  2\").",
                             "TEXT"};
    QCommandLineOption end{"end", "End point text (default \"20  8\").", "TEXT"};
    QCommandLineOption thickness{"thickness", "Thickness text (default \"5.5\").", "TEXT"};
    QCommandLineOption variation{"variation", "Thickness variation text (default \"0\").", "TEXT"};
    QCommandLineOption pattern{"pattern",
                               "Pattern index, an integer of 32 bits: 0 Solid line ... 5 Diagonal2; "
                               "-1 or above 5 for none (default 0).",
                               "N", "0"};
    QCommandLineOption startPointsOnly{"start-points-only", "Show the start points only."};
    QCommandLineOption separator{"decimal-separator",
                                 "Decimal separator, not a digit, a sign, e, E or a blank "
                                 "(default: the user's locale).",
                                 "C"};
    QCommandLineOption png{"png",
                           "Write the picture as PNG; - for standard output. Without any output "
                           "option the PNG goes to standard output when that is not a terminal.",
                           "FILE"};
    QCommandLineOption svg{"svg", "Write the drawing as SVG; - for standard output.", "FILE"};
    QCommandLineOption scale{"scale",
                             "Enlarge the PNG N times, and the SVG's size, the GIF and the frames, 1 to 16 "
                             "(default 1); with --png, --svg, --gif or --frames.",
                             "N", "1"};
    QCommandLineOption json{"json", "Write the drawing as JSON; - for standard output.", "FILE"};
    QCommandLineOption strict{"strict",
                              "Refuse a text that the window would not draw as written: one it "
                              "replaces by a fallback value, a coordinate outside -32768 to 32767 "
                              "(the window keeps its low 16 bits), a real text longer than the 63 "
                              "characters read (by default it is drawn as the window draws it, "
                              "with a warning)."};
    AnalysisOptionSet analysis;
    AnimationOptionSet animation;
    QCommandLineOption help{{"h", "help"}, "Show this help."};
    QCommandLineOption version{"version", "Show the version."};

    Parser() {
        parser.setApplicationDescription(
            "Draws one line as one click of the thickline window would, without a window.\n"
            "Each output goes to a place of its own; a file is replaced only once it is wholly "
            "written, a device or FIFO is written into.\n"
            "Exit status: 0 drawn, 1 line refused (not in the first octant; the outputs are still "
            "written, with the empty grid) or a sweep's band that cannot be listed, 2 bad command "
            "line, a refused text or nothing to write, 3 a file or standard output could not be "
            "written. Stopped by SIGINT, SIGTERM or SIGHUP while it writes a drawing's outputs, it "
            "leaves no partial or temporary file and ends by that signal.");
        parser.addOptions({method, start, end, thickness, variation, pattern, startPointsOnly,
                           separator, png, svg, scale, json, strict});
        analysis.addTo(parser);
        animation.addTo(parser);
        // Added last because the help text lists the options in the order of adding.
        parser.addOptions({help, version});
    }
};

// toInt() fails on a number too large for an int as well as on malformed text, so none can mean
// either; the check of the pattern tells the two apart.
std::optional<int> integer(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Keeps an option that was not given apart from one given with an empty text: without --end the
// result is none, with --end "" it is an empty string.
std::optional<QString> valueOf(const QCommandLineParser& parser, const QCommandLineOption& option) {
    return parser.isSet(option) ? std::optional<QString>(parser.value(option)) : std::nullopt;
}

}  // namespace

QString usageText() {
    Parser p;
    return p.parser.helpText();
}

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    Parser p;
    QCommandLineParser& parser = p.parser;
    // parse() hands an error back, where process() would print it and end the program.
    if (!parser.parse(arguments)) return UsageError{parser.errorText()};
    // Asked before the values are checked, so --help --scale 99 still shows the help. An unknown
    // option has already failed above.
    if (parser.isSet(p.help)) return ShowHelp{};
    if (parser.isSet(p.version)) return ShowVersion{};
    if (!parser.positionalArguments().isEmpty())
        return UsageError{"Unexpected argument: " + parser.positionalArguments().first()};
    // Every option takes one value: a second one would silently win.
    for (const QString& name : parser.optionNames()) {
        // --scale 2 --scale 3 holds two values and is refused. A flag holds none, so a repeated
        // --strict passes. Defaults do not count, as optionNames() lists only options that were
        // given.
        if (parser.values(name).size() > 1) return UsageError{"--" + name + " is given more than once"};
    }

    RenderOptions options;
    const QString method = parser.value(p.method);
    const auto chosen = methodFromKey(method.toStdString());
    if (!chosen)
        return UsageError{"Unknown method: " + method + " (" + latin1(methodKeyList(", ", " or ")) + ")"};
    options.method = *chosen;

    const auto pattern = integer(parser.value(p.pattern));
    if (!pattern) {
        // An integer too long for 32 bits is out of range, not malformed.
        static const QRegularExpression digits("^[+-]?[0-9]+$");
        // 2147483648 is one more than INT_MAX, so it fails in integer() but matches here and gets
        // the message with the range; 2x does not match and is called no integer.
        if (digits.match(parser.value(p.pattern)).hasMatch())
            return UsageError{QStringLiteral("The pattern must be from %1 to %2: %3")
                                  .arg(INT_MIN)
                                  .arg(INT_MAX)
                                  .arg(parser.value(p.pattern))};
        return UsageError{"The pattern must be an integer: " + parser.value(p.pattern)};
    }
    // An index outside 0 to 5 is let through on purpose: it stands for no pattern.
    options.pattern = *pattern;

    const auto scale = integer(parser.value(p.scale));
    // The limit is also written out as 16 in this message and in the help text of --scale, so all
    // three must change together.
    if (!scale || *scale < 1 || *scale > kMaxScale)
        return UsageError{"The scale must be an integer from 1 to 16: " + parser.value(p.scale)};
    options.scale = *scale;

    if (parser.isSet(p.separator)) {
        // Counted in UTF-32, so that a character made of two UTF-16 units is still one. An empty
        // text has size 0 and is refused too, which makes front() below valid.
        const std::u32string separator = parser.value(p.separator).toStdU32String();
        if (separator.size() != 1)
            return UsageError{"The decimal separator must be one character: " +
                              parser.value(p.separator)};
        // Such a separator would be read as part of the number or end it.
        if (QStringLiteral("0123456789+-eE ").contains(parser.value(p.separator)))
            return UsageError{"The decimal separator cannot be a digit, a sign, e, E or a blank: \"" +
                              parser.value(p.separator) + '"'};
        // Stays unset without the option; runRenderer() then falls back to the locale's separator
        // for its check of the texts.
        options.decimalSeparator = separator.front();
    }

    // The line's texts are passed on as typed. Whether they can be drawn as written is judged
    // later, by textFallbacks() in runRenderer().
    options.start = valueOf(parser, p.start);
    options.end = valueOf(parser, p.end);
    options.thickness = valueOf(parser, p.thickness);
    options.variation = valueOf(parser, p.variation);
    options.startPointsOnly = parser.isSet(p.startPointsOnly);
    options.png = valueOf(parser, p.png);
    options.svg = valueOf(parser, p.svg);
    options.json = valueOf(parser, p.json);
    if (const auto error = p.analysis.read(parser, options.analysis)) return UsageError{*error};
    options.strict = parser.isSet(p.strict);
    // Must be read before the check of --scale below, which looks at the GIF, the frames and
    // writesNothing(). With --scale 4 --json a.json that check fails; --scale 4 alone passes it,
    // as the PNG may still go to standard output.
    if (const auto error = p.animation.read(parser, options.animation)) return UsageError{*error};
    // Only pictures are enlarged; a run without any output option writes its PNG.
    if (parser.isSet(p.scale) && !options.png && !options.svg && !options.animation.gif &&
        !options.animation.frames && !options.writesNothing())
        return UsageError{"--scale does nothing without --png, --svg, --gif or --frames"};
    // Comes last because it compares the paths of all outputs, those of the analysis and the
    // animation included. The PNG that main() sends to standard output by default cannot clash, as
    // it is set only when there is no other output.
    if (const auto error = destinationError(options)) return UsageError{*error};
    return options;
}
