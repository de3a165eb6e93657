#pragma once
// A goal of the form "A takes at most g times as long as B", measured in one
// run: A and B are timed alternately (A B, then B A, ...), each turn repeating
// its work often enough to take a measurable time, and the goal is judged on
// the median of the per-pair ratios, so that a slow moment of the machine
// spoils one pair, not the figure.
#include <functional>
#include <vector>

struct PairedRatio {
    double median = 0;           // of the pairs' ratios A / B
    std::vector<double> ratios;  // one a pair, in the order measured
    double aSeconds = 0;         // median time of one A
    double bSeconds = 0;         // median time of one B
};

inline constexpr int kGoalPairs = 11;

// Each turn repeats its side until it has taken at least minSeconds.
PairedRatio MeasurePairs(const std::function<void()>& a, const std::function<void()>& b,
                         int pairs = kGoalPairs, double minSeconds = 0.05);

// "what: 0.012x (A 5.1 us, B 420 us; 11 pairs, from 0.010x to 0.015x) goal <= 0.02x ok"
void PrintGoal(const char* what, const PairedRatio& ratio, double goal);
