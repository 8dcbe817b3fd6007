#include "analysis/sweep.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "analysis/methodanalysis.h"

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

std::variant<Sweep, IdealBand::Refusal> sweepAngles(const SweepInputs& inputs) {
    Sweep sweep{inputs, sweepDirections(inputs.length), {}};
    for (const DrawingMethod method : inputs.methods) {
        SweepSeries series{method, {}};
        series.figures.reserve(sweep.directions.size());
        for (const SweepDirection& direction : sweep.directions) {
            const ThickLine line{{0, 0}, direction.end, inputs.thickness, inputs.thickvar};
            const auto analysis = analyseLine(method, line);
            if (const auto* refusal = std::get_if<IdealBand::Refusal>(&analysis)) return *refusal;
            series.figures.push_back(std::get<DrawingAnalysis>(analysis).figures);
        }
        sweep.series.push_back(std::move(series));
    }
    return sweep;
}
