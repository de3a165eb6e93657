// zsf optimize and zsf travel on large fonts, each against a baseline timed in
// the same run, A and B alternating, as the median of the pairwise ratios:
//  - optimize of the benchmarks' large font against zsf check of it;
//  - optimize and travel of a font of 2N glyphs against one of N glyphs (both
//    grow linearly with the number of glyphs: the goal is a ratio near 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

#include "format/zsf_head.h"
#include "format/zsf_new_font.h"
#include "framework/safe_file.h"
#include "large_font.h"
#include "tools/zsf/commands.h"

namespace {

constexpr int kPairs = 11;

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of B / A over kPairs alternating runs.
double MedianRatio(const std::function<void()>& a, const std::function<void()>& b) {
    std::vector<double> ratios;
    for (int i = 0; i < kPairs; ++i) {
        const double ta = SecondsOf(a);
        const double tb = SecondsOf(b);
        ratios.push_back(tb / ta);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

void RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    if (RunZsfTool(args, out, err) != 0) std::fprintf(stderr, "%s", err.str().c_str());
}

// A font of glyphs of six strokes in a poor order, the CJK-like load.
std::string WriteStrokeFont(const std::string& folder, std::uint16_t glyphs) {
    zsf::FontHead head{};
    std::copy_n("ZYR SINGLE FONT", 16, head.szMagic);
    head.nVersion = 512;
    head.nFlags = 1;
    head.fDoubleWidth = head.fDoubleHeight = 20;
    head.fSingleWidth = 10;
    head.fSingleHeight = 20;
    head.fAscentRatio = 70;
    head.fDescentRatio = 30;
    head.fDefLeftSide = head.fDefRightSide = 2;
    head.nCurveTablePos = 282;
    std::vector<zsf::NewGlyph> newGlyphs;
    for (std::uint16_t g = 0; g < glyphs; ++g) {
        zsf::NewGlyph& glyph = newGlyphs.emplace_back();
        glyph.code = static_cast<std::uint16_t>(256 + g);
        glyph.left = glyph.right = 1;
        for (int s = 0; s < 6; ++s) {
            const float x = static_cast<float>((s * 7 + g) % 6) * 3, y = static_cast<float>(s * 3);
            glyph.glyph.curves.push_back({0, {{x, y}, {x + 2, y + 1}, {x + 1, y + 4}}});
        }
    }
    std::vector<std::uint8_t> bytes;
    if (!zsf::BuildNewFont(head, newGlyphs, bytes)) std::exit(1);
    const std::string path = folder + "/strokes-" + std::to_string(glyphs) + ".zsf";
    if (!SafeReplaceFile(path, bytes)) std::exit(1);
    return path;
}

void BM_OptimizeAgainstCheck(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    const std::string out = font.folder + "/optimized.zsf";
    for (auto _ : state) {
        const double ratio = MedianRatio(
            [&] {
                RunTool({"check", font.path});
            },
            [&] {
                RunTool({"optimize", font.path, "-o", out});
            });
        state.counters["ratio"] = ratio;
        std::printf("optimize vs check of the large font: %.2f (median of %d pairs)\n", ratio,
                    kPairs);
    }
}
BENCHMARK(BM_OptimizeAgainstCheck)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GrowthWithGlyphs(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    const std::string small = WriteStrokeFont(font.folder, 5000);
    const std::string large = WriteStrokeFont(font.folder, 10000);
    const std::string out = font.folder + "/optimized-strokes.zsf";
    for (auto _ : state) {
        const double optimize = MedianRatio(
            [&] {
                RunTool({"optimize", small, "-o", out});
            },
            [&] {
                RunTool({"optimize", large, "-o", out});
            });
        const double travel = MedianRatio(
            [&] {
                RunTool({"travel", small});
            },
            [&] {
                RunTool({"travel", large});
            });
        state.counters["optimize"] = optimize;
        state.counters["travel"] = travel;
        std::printf("10000 vs 5000 glyphs: optimize %.2f, travel %.2f (median of %d pairs)\n",
                    optimize, travel, kPairs);
    }
}
BENCHMARK(BM_GrowthWithGlyphs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    StartBenchmarksOnLargeFont(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf(
        "goals: optimize of the large font as a small multiple of zsf check of it; optimize\n"
        "and travel grow linearly with the number of glyphs (10000 vs 5000 glyphs near 2)\n");
    benchmark::Shutdown();
    return 0;
}
