#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by tables of ratios between the benchmarks'
// times: with repetitions each benchmark's median, else its one run.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // A table of the rows' times, each also as a ratio to the time of
    // `reference`.
    void addTable(std::string title, std::string reference, std::vector<std::string> rows);

    // One line: the time of `numerator` divided by that of `denominator`
    // times `scale` (4 to hold four times the bytes against one time).
    void addRatio(std::string title, std::string numerator, std::string denominator,
                  double scale = 1.0);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Table {
        std::string title;
        std::string reference;
        std::vector<std::string> rows;
    };
    struct Ratio {
        std::string title;
        std::string numerator;
        std::string denominator;
        double scale;
    };

    const double* secondsOf(const std::string& name) const;

    std::map<std::string, double> seconds_;
    std::vector<Table> tables_;
    std::vector<Ratio> ratios_;
};
