// zsf optimize and zsf travel, each against a baseline timed in the same run,
// A and B alternating (paired_ratio.h), all in this process, output discarded:
//  - optimize of the large font against zsf check of it (at most 3 times);
//  - optimize and travel of a font of 10 000 glyphs against one of 5 000 (both
//    grow linearly with the number of glyphs: at most 2.5 times).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "format/zsf_head.h"
#include "format/zsf_new_font.h"
#include "framework/safe_file.h"
#include "large_font.h"
#include "paired_ratio.h"
#include "tools/zsf/commands.h"

namespace {

bool RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    return RunZsfTool(args, out, err) == 0;
}

// A font of glyphs of six strokes each, stored in a poor order.
std::string WriteStrokeFont(const std::string& folder, std::uint16_t glyphs) {
    zsf::FontHead head{};
    std::copy_n(zsf::kMagic.data(), zsf::kMagic.size(), head.szMagic);
    head.nVersion = zsf::kVersion2;
    head.nFlags = 1;
    head.fDoubleWidth = head.fDoubleHeight = 20;
    head.fSingleWidth = 10;
    head.fSingleHeight = 20;
    head.fAscentRatio = 70;
    head.fDescentRatio = 30;
    head.fDefLeftSide = head.fDefRightSide = 2;
    head.nCurveTablePos = zsf::kHeadSize;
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

void BM_OptimizeLargeFont(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    const std::string out = font.folder + "/optimized.zsf";
    for (auto _ : state)
        if (!RunTool({"optimize", font.path, "-o", out})) state.SkipWithError("optimize failed");
}
BENCHMARK(BM_OptimizeLargeFont)->Unit(benchmark::kMillisecond);

void BM_TravelLargeFont(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    for (auto _ : state)
        if (!RunTool({"travel", font.path})) state.SkipWithError("travel failed");
}
BENCHMARK(BM_TravelLargeFont)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const LargeFont& font = StartBenchmarksOnLargeFont(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const std::string out = font.folder + "/optimized.zsf";
    PrintGoal("zsf optimize vs zsf check of the large font",
              MeasurePairs(
                  [&] {
                      RunTool({"optimize", font.path, "-o", out});
                  },
                  [&] {
                      RunTool({"check", font.path});
                  },
                  kGoalPairs, 0.2),
              3.0);
    const std::string small = WriteStrokeFont(font.folder, 5000);
    const std::string large = WriteStrokeFont(font.folder, 10000);
    PrintGoal("zsf optimize of 10 000 vs 5 000 glyphs of 6 strokes",
              MeasurePairs(
                  [&] {
                      RunTool({"optimize", large, "-o", out});
                  },
                  [&] {
                      RunTool({"optimize", small, "-o", out});
                  },
                  kGoalPairs, 0.2),
              2.5);
    PrintGoal("zsf travel of 10 000 vs 5 000 glyphs of 6 strokes",
              MeasurePairs(
                  [&] {
                      RunTool({"travel", large});
                  },
                  [&] {
                      RunTool({"travel", small});
                  },
                  kGoalPairs, 0.2),
              2.5);
    benchmark::Shutdown();
    return 0;
}
