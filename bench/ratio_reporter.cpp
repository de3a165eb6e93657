/*
 * Passes runs on to the console table and notes their times by name, for PrintRatio to divide
 * afterwards.
 */
#include "ratio_reporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        if (run.iterations > 0) m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
}

void RatioReporter::PrintRatio(const char* what, const char* name, const char* baseline,
                               double target) const {
    const auto a = m_seconds.find(name);
    const auto b = m_seconds.find(baseline);
    if (a == m_seconds.end() || b == m_seconds.end()) return;
    // Each time is in its benchmark's own unit, so both must be registered with the same one.
    const double ratio = a->second / b->second;
    std::printf("%-44s %6.3fx of its baseline (target <= %.1fx) %s\n", what, ratio, target,
                ratio <= target ? "ok" : "MISSED");
}
