// The baselines the file-writing benchmarks are measured against, registered
// in every benchmark program that links this file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "large_font.h"

namespace {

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
// folder), to show what of a store's time is its own work.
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

}  // namespace
