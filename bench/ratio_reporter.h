#pragma once
// The console table, which keeps each benchmark's time per iteration so that
// the ratios to their baselines can be printed afterwards.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints name's time as a multiple of baseline's, against target; nothing
    // when either did not run.
    void PrintRatio(const char* what, const char* name, const char* baseline, double target) const;

  private:
    std::map<std::string, double> m_seconds;
};
