// The kerning save on the large font, against copying that file to a new file
// in the same folder and fsync-ing it, in the same run (target: at most 1.5 of
// it); and the heap the save needs at its peak, as a multiple of the file's
// size (target: at most 2.5).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "framework/safe_file.h"
#include "kerning/kerning_file.h"
#include "kerning/kerning_rebuild.h"
#include "large_font.h"
#include "ratio_reporter.h"

// Heap in use and its peak, counted by every allocation of the process.
namespace {
std::atomic<long long> g_heapInUse{0};
std::atomic<long long> g_heapPeak{0};

void* CountedAlloc(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const long long now = g_heapInUse += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_heapPeak.load();
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}
void CountedFree(void* p) {
    if (!p) return;
    g_heapInUse -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
void operator delete(void* p) noexcept {
    CountedFree(p);
}
void operator delete[](void* p) noexcept {
    CountedFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
    CountedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    CountedFree(p);
}

namespace {

// A pair for the stored code, whose value changes each time, so that every
// save really rewrites the file.
KerningSaveOutcome SaveOnce(const LargeFont& font, float value) {
    return SaveKerningToFile(CString::FromUtf8(font.path), 'A', font.storedCode, value).outcome;
}

void BM_SaveKerningToFile(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    float value = 0.0f;
    for (auto _ : state) {
        value += 0.125f;
        if (SaveOnce(font, value) != KerningSaveOutcome::Stored) state.SkipWithError("not stored");
    }
}
BENCHMARK(BM_SaveKerningToFile)->Unit(benchmark::kMillisecond);

// Not a target: the rebuild in memory alone, on the file's bytes.
void BM_RebuildInMemory(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    FileContent bytes;
    if (!ReadFileContent(font.path, bytes)) state.SkipWithError("read failed");
    float value = 0.0f;
    for (auto _ : state) {
        value += 0.125f;
        const KerningRebuild rebuild =
            RebuildWithKerning(bytes.Span(), 'A', font.storedCode, value);
        benchmark::DoNotOptimize(rebuild.Pieces().data());
    }
}
BENCHMARK(BM_RebuildInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const LargeFont& font = StartBenchmarksOnLargeFont(&argc, argv);

    // The peak of one save, the first (which adds the pair) and a later one.
    for (float value : {0.5f, 0.75f}) {
        const long long before = g_heapInUse.load();
        g_heapPeak = before;
        if (SaveOnce(font, value) != KerningSaveOutcome::Stored) return 1;
        const double peak = static_cast<double>(g_heapPeak.load() - before);
        std::printf("peak heap of one save: %.0f bytes, %.3fx the file (target <= 2.5x) %s\n", peak,
                    peak / static_cast<double>(font.size),
                    peak <= 2.5 * font.size ? "ok" : "MISSED");
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("SaveKerningToFile vs copy + fsync", "BM_SaveKerningToFile",
                        "BM_CopyFileAndFsync", 1.5);
    reporter.PrintRatio("(SaveKerningToFile vs copy, fsync, rename over)", "BM_SaveKerningToFile",
                        "BM_CopyFsyncRenameOver", 1.5);
    benchmark::Shutdown();
    return 0;
}
