// Font reader benchmarks, each with its baseline from the same run:
//  - ReadZsfFile + LoadChar of one glyph, against reading the whole file once
//    with the C library (target: at most 0.5 of it);
//  - SetEntToCharCurve of one glyph, against copying the file to a new file in
//    the same folder and fsync-ing it (target: at most 1.5 of it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <vector>

#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "kernel/entity.h"
#include "large_font.h"
#include "ratio_reporter.h"

namespace {

void BM_ReadWholeFileWithCLibrary(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    for (auto _ : state) {
        std::vector<char> bytes(font.size);
        FILE* file = std::fopen(font.path.c_str(), "rb");
        const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadWholeFileWithCLibrary)->Unit(benchmark::kMicrosecond);

void BM_ReadZsfFileAndLoadChar(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    const CString path = CString::FromUtf8(font.path);
    for (auto _ : state) {
        CZsfFont reader;
        if (!reader.ReadZsfFile(path)) state.SkipWithError("read failed");
        void* glyph = reader.LoadChar(font.storedCode);
        if (!glyph) state.SkipWithError("no glyph");
        T3_SafeDestroyEnt(glyph);
    }
}
BENCHMARK(BM_ReadZsfFileAndLoadChar)->Unit(benchmark::kMicrosecond);

void BM_SetEntToCharCurve(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    CZsfFont reader;
    if (!reader.ReadZsfFile(CString::FromUtf8(font.path))) state.SkipWithError("read failed");
    std::vector<T3Curve> curves(1);
    for (int i = 0; i < 40; ++i) curves[0].points.push_back({i * 0.25, i * 0.5 - 3.0});
    auto* glyph = new T3Entity(std::move(curves));
    for (auto _ : state) {
        if (!reader.SetEntToCharCurve(font.storedCode, glyph->Handle(), 1.0f, 2.0f))
            state.SkipWithError("store failed");
    }
    T3_SafeDestroyEnt(glyph->Handle());
}
BENCHMARK(BM_SetEntToCharCurve)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    StartBenchmarksOnLargeFont(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("ReadZsfFile + LoadChar vs C library read", "BM_ReadZsfFileAndLoadChar",
                        "BM_ReadWholeFileWithCLibrary", 0.5);
    reporter.PrintRatio("SetEntToCharCurve vs copy + fsync", "BM_SetEntToCharCurve",
                        "BM_CopyFileAndFsync", 1.5);
    reporter.PrintRatio("(SetEntToCharCurve vs copy, fsync, rename over)", "BM_SetEntToCharCurve",
                        "BM_CopyFsyncRenameOver", 1.5);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory of the whole run: %ld KiB\n", usage.ru_maxrss);
    benchmark::Shutdown();
    return 0;
}
