#include "analysis/sweep.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <thread>

#include "analysis/coveragecount.h"
#include "analysis/methodanalysis.h"

namespace {

// The most threads a sweep draws on.
constexpr unsigned kMaxSweepThreads = 8;
// How often a sweep tells its progress.
constexpr std::chrono::milliseconds kProgressEvery{50};

// A thread that is joined when it goes, as a std::jthread is, which older
// standard libraries (libc++ 13) lack.
class JoiningThread {
public:
    template <class Work>
    explicit JoiningThread(Work& work) : thread_(std::ref(work)) {}
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&&) = delete;
    ~JoiningThread() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

}  // namespace

std::vector<SweepDirection> sweepDirections(int length) {
    std::vector<SweepDirection> directions;
    if (length < 1 || length > kMaxSweepLength) return directions;
    const std::int64_t target = static_cast<std::int64_t>(length) * length;
    for (std::int64_t dy = 0;; ++dy) {
        const std::int64_t rest = target - dy * dy;
        if (rest < 0) break;
        // Of the two whole numbers around sqrt(rest), the one whose square lies
        // closer; no whole number lies half way between n² and (n + 1)², whose
        // difference is odd, so there is never a tie.
        std::int64_t dx = static_cast<std::int64_t>(std::sqrt(static_cast<double>(rest)));
        while (dx * dx > rest) --dx;
        while ((dx + 1) * (dx + 1) <= rest) ++dx;
        if (rest - dx * dx > (dx + 1) * (dx + 1) - rest) ++dx;
        if (dx <= dy) break;
        const double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 /
                             std::numbers::pi;
        directions.push_back(
            {{static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)}, angle});
    }
    return directions;
}

std::variant<Sweep, IdealBand::Refusal, SweepStopped> sweepAngles(const SweepInputs& inputs,
                                                                  const SweepProgress& progress) {
    Sweep sweep{inputs, sweepDirections(inputs.length), {}};
    const std::size_t perMethod = sweep.directions.size();
    // Every drawing of the sweep on its own, spread over the machine's
    // cores; each keeps its figures or its band's refusal in its own place.
    std::vector<std::variant<CoverageFigures, IdealBand::Refusal>> outcomes(inputs.methods.size() *
                                                                           perMethod);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<bool> stopped{false};
    const auto draw = [&](std::size_t i) {
        const DrawingMethod method = inputs.methods[i / perMethod];
        const ThickLine line{{0, 0}, sweep.directions[i % perMethod].end, inputs.thickness,
                             inputs.thickvar};
        const auto band = idealBandOf(method, line);
        if (const auto* refusal = std::get_if<IdealBand::Refusal>(&band)) {
            outcomes[i] = *refusal;
        } else {
            outcomes[i] = countCoverage(std::get<IdealBand>(band), paintedCells(method, line));
        }
        ++done;
    };
    const auto work = [&](const auto& afterEach) {
        for (std::size_t i = next++; i < outcomes.size() && !stopped; i = next++) {
            draw(i);
            afterEach();
        }
    };
    // The calling thread draws too, and between its drawings, and then until
    // the others end, tells the progress.
    auto told = std::chrono::steady_clock::now();
    const auto tell = [&] {
        if (!progress || stopped) return;
        const auto now = std::chrono::steady_clock::now();
        if (now - told < kProgressEvery) return;
        told = now;
        if (!progress(done, outcomes.size())) stopped = true;
    };
    if (progress && !progress(0, outcomes.size())) return SweepStopped{};
    {
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxSweepThreads) - 1;
        std::vector<JoiningThread> threads;
        const auto helperWork = [&] { work([] {}); };
        for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(helperWork);
        work(tell);
        while (progress && !stopped && done < outcomes.size()) {
            std::this_thread::sleep_for(kProgressEvery / 5);
            tell();
        }
    }
    if (stopped) return SweepStopped{};
    for (std::size_t m = 0; m < inputs.methods.size(); ++m) {
        SweepSeries series{inputs.methods[m], {}};
        series.figures.reserve(perMethod);
        for (std::size_t d = 0; d < perMethod; ++d) {
            const auto& outcome = outcomes[m * perMethod + d];
            if (const auto* refusal = std::get_if<IdealBand::Refusal>(&outcome)) return *refusal;
            series.figures.push_back(std::get<CoverageFigures>(outcome));
        }
        sweep.series.push_back(std::move(series));
    }
    return sweep;
}
