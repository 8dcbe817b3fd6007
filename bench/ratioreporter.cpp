#include "ratioreporter.h"

#include <cstdio>

void RatioReporter::compare(std::string reference, std::string subject) {
    comparisons_.emplace_back(std::move(reference), std::move(subject));
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    // One time per benchmark: its run, or with repetitions their median.
    for (const Run& run : runs)
        if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
            seconds_[run.run_name.str()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    if (comparisons_.empty()) return;
    std::printf("\nTime of each reference as a ratio to the walk (above 1: the walk is faster)\n");
    for (const auto& [reference, subject] : comparisons_) {
        const auto r = seconds_.find(reference);
        const auto s = seconds_.find(subject);
        if (r == seconds_.end() || s == seconds_.end() || s->second <= 0) continue;
        std::printf("  %-12s / %-10s %10.4f\n", reference.c_str(), subject.c_str(),
                    r->second / s->second);
    }
}
