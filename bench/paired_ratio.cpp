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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

PairedRatio MeasurePairs(const std::function<void()>& a, const std::function<void()>& b,
                         int pairs) {
    // One of each first, so that caches and lazily made data are warm for both.
    a();
    b();
    std::vector<double> ratios, as, bs;
    for (int i = 0; i < pairs; ++i) {
        const double ta = Seconds(a);
        const double tb = Seconds(b);
        as.push_back(ta);
        bs.push_back(tb);
        ratios.push_back(tb > 0 ? ta / tb : 0);
    }
    return {Median(ratios), Median(as), Median(bs), pairs};
}

void PrintRatio(const std::string& what, const PairedRatio& ratio, double goal) {
    std::printf("%s: %.2f (goal <= %g) %s, median of %d pairs, A %.3f ms, B %.3f ms\n",
                what.c_str(), ratio.median, goal, ratio.median <= goal ? "met" : "MISSED",
                ratio.pairs, ratio.secondsA * 1e3, ratio.secondsB * 1e3);
}
