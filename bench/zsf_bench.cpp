// Font reader benchmarks, each with its baseline from the same run:
//  - ReadZsfFile + LoadChar of one glyph, against reading the whole file once
//    with the C library (target: at most 0.5 of it);
//  - SetEntToCharCurve of one glyph, against copying the file to a new file in
//    the same folder and fsync-ing it (target: at most 1.5 of it).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "kernel/entity.h"
#include "large_font.h"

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

// Not a target: the least any crash-safe replace of the file costs (copy,
// fsync, rename over the old file, which the kernel then frees, fsync of the
// folder), to show what of SetEntToCharCurve's time is the format's own work.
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

// Keeps each benchmark's time per iteration to print the ratios afterwards.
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
