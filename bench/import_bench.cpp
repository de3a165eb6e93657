// Imports as the zsf tool runs them (read, convert, build, one write, flush,
// rename), on fonts made from kst32b.lff of Debian's librecad-data:
//  - the font of its glyphs repeated 4 times against the font of them once
//    (goal: at most 4.5 times the cost: the import grows linearly);
//  - kst32b.lff itself against reading the same file and splitting it into
//    lines in the same process (no goal named: reported).
// Run: build/default/bin/import_bench (ZYR_BENCH_DIR chooses the folder of the
// files; the default is TMPDIR or /tmp).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "framework/safe_file.h"
#include "paired_ratio.h"
#include "tools/zsf/commands.h"

namespace {

const std::filesystem::path kKst32b = "/usr/share/librecad/fonts/kst32b.lff";

std::filesystem::path WorkFolder() {
    const char* dir = std::getenv("ZYR_BENCH_DIR");
    if (!dir) dir = std::getenv("TMPDIR");
    return std::filesystem::path(dir ? dir : "/tmp") / "zyr-import-bench";
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The glyph bodies of kst32b (each glyph's lines after its "[XXXX]" line).
std::vector<std::string> GlyphBodies() {
    std::vector<std::string> bodies;
    std::istringstream in(ReadAll(kKst32b));
    std::string line, body;
    bool inGlyph = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            inGlyph = true;
            body.clear();
        } else if (inGlyph && line.empty()) {
            if (!body.empty()) bodies.push_back(body);
            inGlyph = false;
        } else if (inGlyph && line[0] != '#' && line[0] != 'C') {
            body += line + "\n";
        }
    }
    return bodies;
}

// An LFF of copies x glyphs, the bodies of kst32b under the CJK characters from
// U+4E00 on (each with a code in code page 936), copy after copy.
std::string RepeatedFont(const std::vector<std::string>& bodies, std::size_t glyphs, int copies) {
    std::string text = "# Name: bench\n# LetterSpacing: 3\n# WordSpacing: 6.75\n";
    char32_t character = 0x4E00;
    for (int copy = 0; copy < copies; ++copy)
        for (std::size_t i = 0; i < glyphs; ++i) {
            char head[32];
            std::snprintf(head, sizeof head, "\n[%04X]\n", static_cast<unsigned>(character++));
            text += head + bodies[i % bodies.size()];
        }
    return text;
}

void Import(const std::filesystem::path& source, const std::filesystem::path& font) {
    std::filesystem::remove(font);
    std::ostringstream out, err;
    const std::vector<std::string> args = {"import-lff", source.string(), font.string()};
    if (RunZsfTool(args, out, err) != 0) {
        std::fprintf(stderr, "import failed: %s", err.str().c_str());
        std::exit(1);
    }
}

// The baseline of the kst32b import: the same file read and split into lines.
std::size_t ReadAndSplit(const std::filesystem::path& source) {
    FileContent content;
    if (!ReadFileContent(source.string(), content)) std::exit(1);
    std::string_view rest(reinterpret_cast<const char*>(content.data.get()), content.size);
    std::vector<std::string_view> lines;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

struct Files {
    std::filesystem::path once, fourTimes, font;
};

const Files& TheFiles() {
    static const Files files = [] {
        const std::filesystem::path folder = WorkFolder();
        std::filesystem::create_directories(folder);
        const std::vector<std::string> bodies = GlyphBodies();
        constexpr std::size_t kGlyphs = 5000;
        Files f{folder / "once.lff", folder / "four-times.lff", folder / "bench.zsf"};
        std::ofstream(f.once, std::ios::binary) << RepeatedFont(bodies, kGlyphs, 1);
        std::ofstream(f.fourTimes, std::ios::binary) << RepeatedFont(bodies, kGlyphs, 4);
        return f;
    }();
    return files;
}

void BM_ImportOnce(benchmark::State& state) {
    for (auto _ : state) Import(TheFiles().once, TheFiles().font);
}
BENCHMARK(BM_ImportOnce)->Unit(benchmark::kMillisecond);

void BM_ImportFourTimes(benchmark::State& state) {
    for (auto _ : state) Import(TheFiles().fourTimes, TheFiles().font);
}
BENCHMARK(BM_ImportFourTimes)->Unit(benchmark::kMillisecond);

void BM_ImportKst32b(benchmark::State& state) {
    for (auto _ : state) Import(kKst32b, TheFiles().font);
}
BENCHMARK(BM_ImportKst32b)->Unit(benchmark::kMillisecond);

void BM_ReadAndSplitKst32b(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndSplit(kKst32b));
}
BENCHMARK(BM_ReadAndSplitKst32b)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::filesystem::exists(kKst32b)) {
        std::fprintf(stderr, "import_bench needs %s (librecad-data, scripts/bootstrap)\n",
                     kKst32b.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const Files& files = TheFiles();
    std::printf("\n");
    PrintGoal("import of 4 x 5000 glyphs (A) against the 5000 once (B)",
              MeasurePairs([&] { Import(files.fourTimes, files.font); },
                           [&] { Import(files.once, files.font); }),
              4.5);
    const PairedRatio kst = MeasurePairs([&] { Import(kKst32b, files.font); },
                                         [&] { benchmark::DoNotOptimize(ReadAndSplit(kKst32b)); });
    const auto [low, high] = std::minmax_element(kst.ratios.begin(), kst.ratios.end());
    std::printf(
        "import of kst32b.lff, 6538 glyphs (A) against reading and splitting its lines (B): "
        "%.1fx (median of %zu pairs, %.1fx to %.1fx); no goal named, reported\n",
        kst.median, kst.ratios.size(), *low, *high);
    std::filesystem::remove_all(WorkFolder());
    benchmark::Shutdown();
    return 0;
}
