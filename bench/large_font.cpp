#include "large_font.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "format/zsf_records.h"
#include "framework/byte_reader.h"
#include "framework/safe_file.h"

namespace {

constexpr std::uint32_t kCodes = 65536;
constexpr std::uint32_t kStep = 3;  // every third code: 21 846 glyphs
constexpr int kPoints = 40;

std::vector<std::uint8_t> BuildBytes() {
    std::vector<std::uint8_t> out(282, 0);
    std::memcpy(out.data(), "ZYR SINGLE FONT", 15);
    std::memcpy(out.data() + 50, "Benchmark", 9);
    StoreU32At(out, 150, 512);
    StoreU32At(out, 154, 1);
    StoreU32At(out, 174, kCodes);
    StoreU32At(out, 178, 282);
    StoreU32At(out, 198, 282 + 4 * kCodes);
    out.resize(282 + 8 * kCodes, 0);
    for (std::uint32_t code = 0; code < kCodes; code += kStep) {
        zsf::Glyph glyph;
        zsf::Curve& curve = glyph.curves.emplace_back();
        for (int i = 0; i < kPoints; ++i)
            curve.points.push_back({static_cast<float>(i % 10) + 0.5f * (code % 7),
                                    static_cast<float>(i / 10) * 3.0f - 5.0f});
        StoreU32At(out, 282 + 4 * code, static_cast<std::uint32_t>(out.size()));
        zsf::AppendCurveRecord(out, glyph);
        StoreU32At(out, 282 + 4 * kCodes + 4 * code, static_cast<std::uint32_t>(out.size()));
        zsf::AppendSizeRecord(out, zsf::MakeSizeData(glyph, 1.0f, 1.5f, 0));
    }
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
