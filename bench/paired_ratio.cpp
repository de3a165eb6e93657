#include "paired_ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

PairedRatio MeasurePairedRatio(const std::function<void()>& baseline,
                               const std::function<void()>& subject, int pairs) {
    baseline();  // warm both up: page cache, allocator
    subject();
    std::vector<double> ratios;
    for (int i = 0; i < pairs; ++i) {
        const double base = Seconds(baseline);
        const double cost = Seconds(subject);
        ratios.push_back(cost / base);
    }
    std::sort(ratios.begin(), ratios.end());
    return {ratios[ratios.size() / 2], ratios.front(), ratios.back(), pairs};
}

void PrintPairedRatio(const std::string& name, const std::string& baseline,
                      const PairedRatio& ratio, const std::string& goal) {
    std::printf("%s: %.2f x %s (median of %d pairs, %.2f to %.2f); goal: %s\n", name.c_str(),
                ratio.median, baseline.c_str(), ratio.pairs, ratio.lowest, ratio.highest,
                goal.c_str());
}
