#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by each reference's time as a ratio to the
// benchmark it is compared with.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Compare `reference` with `subject`, both benchmark names.
    void compare(std::string reference, std::string subject);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> seconds_;
    std::vector<std::pair<std::string, std::string>> comparisons_;
};
