// The kerning save on the large font, against copying that file to a new file
// in the same folder and fsync-ing it, in the same run (target: at most 1.5 of
// it); and the heap the save needs at its peak, as a multiple of the file's
// size (target: at most 2.5).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "framework/safe_file.h"
#include "kerning/kerning_file.h"
#include "kerning/kerning_rebuild.h"
#include "large_font.h"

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

void BM_CopyFileAndFsync(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    const std::string copy = font.folder + "/copy.zsf";
    std::vector<char> bytes(font.size);
    for (auto _ : state) {
        const int in = open(font.path.c_str(), O_RDONLY);
        const ssize_t got = read(in, bytes.data(), bytes.size());
        close(in);
        const int out = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        const ssize_t put = write(out, bytes.data(), static_cast<std::size_t>(got));
        fsync(out);
        close(out);
        benchmark::DoNotOptimize(put);
        state.PauseTiming();
        unlink(copy.c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyFileAndFsync)->Unit(benchmark::kMillisecond);

void BM_SaveKerningToFile(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    float value = 0.0f;
    for (auto _ : state) {
        value += 0.125f;
        if (SaveOnce(font, value) != KerningSaveOutcome::Stored) state.SkipWithError("not stored");
    }
}
BENCHMARK(BM_SaveKerningToFile)->Unit(benchmark::kMillisecond);

// Not a target: the least any crash-safe replace of the file costs (copy,
// fsync, rename over the old file, which the kernel then frees, fsync of the
// folder), to show what of the save's time is the rebuild's own work.
void BM_CopyFsyncRenameOver(benchmark::State& state) {
    const LargeFont& font = TheLargeFont();
    const std::string copy = font.folder + "/copy.zsf";
    const std::string target = font.folder + "/target.zsf";
    std::vector<char> bytes(font.size);
    {
        const int in = open(font.path.c_str(), O_RDONLY);
        if (read(in, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            state.SkipWithError("read failed");
        close(in);
        const int out = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (write(out, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            state.SkipWithError("write failed");
        close(out);
    }
    for (auto _ : state) {
        const int in = open(target.c_str(), O_RDONLY);
        const ssize_t got = read(in, bytes.data(), bytes.size());
        const int out = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        const ssize_t put = write(out, bytes.data(), static_cast<std::size_t>(got));
        fsync(out);
        close(out);
        rename(copy.c_str(), target.c_str());
        const int folder = open(font.folder.c_str(), O_RDONLY | O_DIRECTORY);
        fsync(folder);
        close(folder);
        close(in);  // the last reference to the old file
        benchmark::DoNotOptimize(put);
    }
    unlink(target.c_str());
}
BENCHMARK(BM_CopyFsyncRenameOver)->Unit(benchmark::kMillisecond);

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

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0) m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void PrintRatio(const char* what, const char* name, const char* baseline, double target) const {
        const auto a = m_seconds.find(name);
        const auto b = m_seconds.find(baseline);
        if (a == m_seconds.end() || b == m_seconds.end()) return;
        const double ratio = a->second / b->second;
        std::printf("%-44s %6.3fx of its baseline (target <= %.1fx) %s\n", what, ratio, target,
                    ratio <= target ? "ok" : "MISSED");
    }

  private:
    std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const LargeFont& font = TheLargeFont();
    std::printf("font: %s, %llu bytes\n", font.path.c_str(),
                static_cast<unsigned long long>(font.size));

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
