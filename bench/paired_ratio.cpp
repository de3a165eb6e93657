/*
 * Times two pieces of work against each other and prints whether their ratio meets a goal.
 * MeasurePairs sets a repeat count for each side from one trial call, times the sides through
 * SecondsOf and reduces the figures with Median. PrintGoal formats the finished result. Both need
 * at least one pair, since they index or dereference the collected values.
 */
#include "paired_ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsOf(const std::function<void()>& work, int repeat) {
    const auto start = Clock::now();
    for (int i = 0; i < repeat; ++i) work();
    return std::chrono::duration<double>(Clock::now() - start).count() / repeat;
}

// How often work must run for one turn to take minSeconds.
int RepeatFor(const std::function<void()>& work, double minSeconds) {
    // The floor keeps the division finite when the clock shows no time passing; 0.05 s then gives
    // 50 000 000 repeats, which fits an int.
    const double once = std::max(SecondsOf(work, 1), 1e-9);
    // A trial of 0.03 s against 0.05 s gives 1.67, rounded to 2 repeats.
    return std::max(1, static_cast<int>(minSeconds / once + 0.5));
}

// Sorts its own copy, so result.ratios keeps the order measured.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* Scaled(double seconds, double& value) {
    if (seconds >= 1e-3) {
        value = seconds * 1e3;
        return "ms";
    }
    value = seconds * 1e6;
    return "us";
}

}  // namespace

PairedRatio MeasurePairs(const std::function<void()>& a, const std::function<void()>& b, int pairs,
                         double minSeconds) {
    const int repeatA = RepeatFor(a, minSeconds);
    const int repeatB = RepeatFor(b, minSeconds);
    PairedRatio result;
    std::vector<double> aTimes, bTimes;
    for (int i = 0; i < pairs; ++i) {
        double ta = 0, tb = 0;
        if (i % 2 == 0) {
            ta = SecondsOf(a, repeatA);
            tb = SecondsOf(b, repeatB);
        } else {
            tb = SecondsOf(b, repeatB);
            ta = SecondsOf(a, repeatA);
        }
        aTimes.push_back(ta);
        bTimes.push_back(tb);
        result.ratios.push_back(ta / tb);
    }
    // Not the quotient of the two medians: pairs 1/1, 4/2 and 3/6 have the median ratio 1, while
    // their medians 3 and 2 would give 1.5.
    result.median = Median(result.ratios);
    result.aSeconds = Median(aTimes);
    result.bSeconds = Median(bTimes);
    return result;
}

void PrintGoal(const char* what, const PairedRatio& ratio, double goal) {
    double a = 0, b = 0;
    const char* aUnit = Scaled(ratio.aSeconds, a);
    const char* bUnit = Scaled(ratio.bSeconds, b);
    const auto [low, high] = std::minmax_element(ratio.ratios.begin(), ratio.ratios.end());
    std::printf(
        "%s: %.3fx (A %.3g %s, B %.3g %s; median of %zu pairs, %.3fx to %.3fx) goal <= "
        "%gx %s\n",
        what, ratio.median, a, aUnit, b, bUnit, ratio.ratios.size(), *low, *high, goal,
        ratio.median <= goal ? "ok" : "MISSED");
}
