// Kerning save goals on the large font, in the same run as their baselines:
//  - save one kerning pair durably (SaveKerningToFile) at most 1.1 of the
//    durable minimum for replacing that file (copy, fsync, rename over, folder
//    fsync), A and B alternating (paired_ratio.h);
//  - the resident memory the save adds at its peak at most 2 of the file's size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "file_baselines.h"
#include "framework/safe_file.h"
#include "kerning/kerning_file.h"
#include "kerning/kerning_rebuild.h"
#include "large_font.h"
#include "paired_ratio.h"

namespace {

// A pair for the stored code, whose value changes each time, so that every
// save really rewrites the file.
class SaveOnePair {
  public:
    explicit SaveOnePair(const LargeFont& font)
        : m_path(CString::FromUtf8(font.path)), m_code(font.storedCode) {}
    bool Run() {
        m_value += 0.125f;
        return SaveKerningToFile(m_path, 'A', m_code, m_value).outcome ==
               KerningSaveOutcome::Stored;
    }

  private:
    CString m_path;
    std::uint16_t m_code;
    float m_value = 0.0f;
};

void BM_SaveKerningToFile(benchmark::State& state) {
    SaveOnePair save(TheLargeFont());
    for (auto _ : state)
        if (!save.Run()) state.SkipWithError("not stored");
}
BENCHMARK(BM_SaveKerningToFile)->Unit(benchmark::kMillisecond);

// Not a goal: the rebuild in memory alone, on the file's bytes.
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

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"), -1 when unknown.
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Resets the process's peak resident size to its current one.
bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

// The resident memory one save adds at its peak, in KiB; -1 when the system
// cannot tell.
long PeakResidentOfOneSave(SaveOnePair& save) {
    // Memory freed earlier (making the font, an earlier save) would otherwise
    // stay resident in the heap and be reused unseen.
    malloc_trim(0);
    if (!ResetPeakResident()) return -1;
    const long before = StatusKiB("VmRSS");
    if (!save.Run()) return -1;
    const long peak = StatusKiB("VmHWM");
    return before < 0 || peak < 0 ? -1 : peak - before;
}

}  // namespace

int main(int argc, char** argv) {
    const LargeFont& font = StartBenchmarksOnLargeFont(&argc, argv);
    SaveOnePair save(font);
    // The first save adds the pair, the later ones change its value.
    for (int i = 0; i < 2; ++i) {
        const long added = PeakResidentOfOneSave(save);
        if (added < 0) {
            std::printf("peak resident memory of one save: not measurable here\n");
            continue;
        }
        const double ratio = added * 1024.0 / static_cast<double>(font.size);
        std::printf("peak resident memory one save adds: %ld KiB, %.3fx the file goal <= 2x %s\n",
                    added, ratio, ratio <= 2.0 ? "ok" : "MISSED");
    }

    benchmark::RunSpecifiedBenchmarks();
    DurableReplace baseline(font);
    PrintGoal("save kerning, durably, vs the durable minimum",
              MeasurePairs([&] { save.Run(); }, [&] { baseline.Run(); }, kGoalPairs, 0.2), 1.1);
    benchmark::Shutdown();
    return 0;
}
