#pragma once
// A cost as a ratio to a baseline measured in the same run: baseline and
// subject run alternately, pair after pair, and the ratio is the median of the
// pairs' ratios, so that a slow moment of the machine touches both sides of a
// pair and no more than one pair.
#include <functional>
#include <string>

struct PairedRatio {
    double median = 0, lowest = 0, highest = 0;
    int pairs = 0;
};

PairedRatio MeasurePairedRatio(const std::function<void()>& baseline,
                               const std::function<void()>& subject, int pairs = 11);

// "name: 3.91 x baseline (median of 11 pairs, 3.80 to 4.10); goal: at most 4.5".
void PrintPairedRatio(const std::string& name, const std::string& baseline,
                      const PairedRatio& ratio, const std::string& goal);
