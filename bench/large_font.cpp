/*
 * Generates a synthetic font in memory, writes it once into a temporary folder and hands the same
 * description to every caller in the process. The first TheLargeFont call builds the static Maker,
 * whose constructor makes the folder and the file and whose destructor removes them at exit.
 * StartBenchmarksOnLargeFont makes the font before it returns, so benchmarks run after it do not
 * time the building.
 */
#include "large_font.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "format/zsf_new_font.h"
#include "framework/safe_file.h"

namespace {

constexpr std::uint32_t kCodes = 65536;
constexpr std::uint32_t kStep = 3;  // every third code, 65535 the last: 21 846 glyphs
constexpr int kPoints = 40;

std::vector<std::uint8_t> BuildBytes() {
    std::array<std::uint8_t, zsf::kHeadSize> zeros{};
    // Starting from zero bytes gives the fields not set below a defined value.
    zsf::FontHead head = zsf::HeadFromBytes(zeros);
    std::memcpy(head.szMagic, zsf::kMagic.data(), zsf::kMagic.size());
    std::memcpy(head.szFontName, "Benchmark", 9);
    head.nVersion = zsf::kVersion2;
    head.nFlags = 1;
    // The sizes of a new font, so that zsf check finds the font sound.
    head.fDoubleWidth = head.fDoubleHeight = head.fSingleHeight = 20.0f;
    head.fSingleWidth = 10.0f;
    head.fAscentRatio = 70.0f;
    head.fDescentRatio = 30.0f;
    head.fDefLeftSide = head.fDefRightSide = 2.0f;
    std::vector<zsf::NewGlyph> glyphs;
    for (std::uint32_t code = 0; code < kCodes; code += kStep) {
        zsf::NewGlyph& glyph = glyphs.emplace_back();
        glyph.code = static_cast<std::uint16_t>(code);
        glyph.left = 1.0f;
        glyph.right = 1.5f;
        zsf::Curve& curve = glyph.glyph.curves.emplace_back();
        // Four rows of ten points, at y = -5, -2, 1 and 4. The shift by code % 7 makes
        // neighbouring glyphs differ: code 0 starts at x = 0, code 3 at x = 1.5.
        for (int i = 0; i < kPoints; ++i)
            curve.points.push_back({static_cast<float>(i % 10) + 0.5f * (code % 7),
                                    static_cast<float>(i / 10) * 3.0f - 5.0f});
    }
    std::vector<std::uint8_t> out;
    if (!zsf::BuildNewFont(head, glyphs, out)) std::exit(1);
    return out;
}

struct Maker {
    LargeFont font;
    Maker() {
        const char* base = std::getenv("ZYR_BENCH_DIR");
        if (!base) base = std::getenv("TMPDIR");
        std::string pattern = std::string(base ? base : "/tmp") + "/zyr-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        font.folder = pattern;
        font.path = font.folder + "/large.zsf";
        const auto bytes = BuildBytes();
        if (!SafeReplaceFile(font.path, bytes)) std::exit(1);
        font.size = bytes.size();
        // Only multiples of kStep have a glyph, hence the rounding down of 65 by its remainder 2.
        font.storedCode = 'A' - ('A' % kStep);  // 63, stored, below 256
    }
    ~Maker() { std::filesystem::remove_all(font.folder); }
};

}  // namespace

const LargeFont& TheLargeFont() {
    static const Maker maker;
    return maker.font;
}

const LargeFont& StartBenchmarksOnLargeFont(int* argc, char** argv) {
    benchmark::Initialize(argc, argv);
    const LargeFont& font = TheLargeFont();
    std::printf("font: %s, %llu bytes\n", font.path.c_str(),
                static_cast<unsigned long long>(font.size));
    return font;
}
