/*
 * Keeps benchmark times by name as runs are reported, and prints the tables and ratios after the
 * console report. Tables and ratios hold only names, looked up at the end, so they can be added
 * before anything has run.
 */
#include "ratioreporter.h"

#include <cstdio>

void RatioReporter::addTable(std::string title, std::string reference,
                             std::vector<std::string> rows) {
    tables_.push_back({std::move(title), std::move(reference), std::move(rows)});
}

void RatioReporter::addRatio(std::string title, std::string numerator, std::string denominator,
                             double scale) {
    ratios_.push_back({std::move(title), std::move(numerator), std::move(denominator), scale});
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    // A median arrives after its repetitions and overwrites their times, as run_name leaves out
    // the aggregate's suffix. Dividing by the unit's multiplier gives seconds: 5 ms / 1000 =
    // 0.005.
    for (const Run& run : runs)
        if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
            seconds_[run.run_name.str()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
}

const double* RatioReporter::secondsOf(const std::string& name) const {
    const auto found = seconds_.find(name);
    // A time of zero counts as missing, so no ratio divides by it.
    return found == seconds_.end() || found->second <= 0 ? nullptr : &found->second;
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const Table& table : tables_) {
        const double* reference = secondsOf(table.reference);
        if (reference == nullptr) continue;
        std::printf("\n%s\n  %-32s %10s %14s\n", table.title.c_str(), "benchmark", "time (us)",
                    ("/ " + table.reference).c_str());
        for (const std::string& row : table.rows)
            if (const double* time = secondsOf(row))
                std::printf("  %-32s %10.2f %14.3f\n", row.c_str(), *time * 1e6, *time / *reference);
    }
    if (!ratios_.empty()) std::printf("\n");
    for (const Ratio& ratio : ratios_) {
        const double* numerator = secondsOf(ratio.numerator);
        const double* denominator = secondsOf(ratio.denominator);
        // With scale 4, 8 us against 4 us gives 8 / (4 * 4) = 0.5.
        if (numerator != nullptr && denominator != nullptr)
            std::printf("%-60s %8.2f\n", ratio.title.c_str(), *numerator / (*denominator * ratio.scale));
    }
}
