#include "render/progressline.h"

namespace {

constexpr std::chrono::seconds kQuietFor{1};
constexpr std::chrono::milliseconds kEvery{100};

}  // namespace

ProgressLine::ProgressLine(QTextStream& err, bool terminal, QString what, Clock clock)
    : err_(err), terminal_(terminal), what_(std::move(what)), clock_(std::move(clock)), started_(clock_()) {}

ProgressLine::~ProgressLine() {
    if (width_ == 0) return;
    err_ << '\r' << QString(width_, QLatin1Char(' ')) << '\r';
    err_.flush();
}

void ProgressLine::update(long long done, long long total) {
    if (!terminal_) return;
    const auto now = clock_();
    if (now - started_ < kQuietFor || (width_ > 0 && now - written_ < kEvery)) return;
    const QString line =
        QStringLiteral("thickline-render: %1 %2 of %3").arg(what_).arg(done).arg(total);
    // A shorter line leaves none of the longer one behind. The cursor goes
    // back to the line's start, so that a message written meanwhile starts
    // there and its line break takes it below.
    err_ << '\r' << line.leftJustified(width_) << '\r';
    err_.flush();
    width_ = std::max(width_, line.size());
    written_ = now;
}
