#pragma once
// A ratio of two timings measured in one run: A and B alternate, pair after
// pair, and the median of the pairwise ratios A / B is reported, so that a
// machine that slows down for a while moves both sides of a pair alike.
#include <functional>
#include <string>

struct PairedRatio {
    double median = 0;                  // of A / B
    double secondsA = 0, secondsB = 0;  // medians of each side
    int pairs = 0;
};

PairedRatio MeasurePairs(const std::function<void()>& a, const std::function<void()>& b,
                         int pairs = 11);

// "open font window / zsf info: 1.82 (goal <= 3), 11 pairs, A 12.1 ms, B 6.6 ms"
void PrintRatio(const std::string& what, const PairedRatio& ratio, double goal);
