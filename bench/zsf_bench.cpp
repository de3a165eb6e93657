// Font reader goals on the large font, each against its baseline in the same
// run, A and B alternating (paired_ratio.h):
//  - open + load one glyph (ReadZsfFile + LoadChar) at most 0.02 of reading
//    the whole file once with the C library;
//  - store one glyph durably (SetEntToCharCurve) at most 1.1 of the durable
//    minimum for replacing that file (copy, fsync, rename over, folder fsync).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "file_baselines.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "kernel/entity.h"
#include "large_font.h"
#include "paired_ratio.h"

namespace {

void ReadWholeFileWithCLibrary(const LargeFont& font) {
    std::vector<char> bytes(font.size);
    FILE* file = std::fopen(font.path.c_str(), "rb");
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(bytes.data());
}

bool OpenAndLoadOneGlyph(const LargeFont& font, const CString& path) {
    CZsfFont reader;
    if (!reader.ReadZsfFile(path)) return false;
    void* glyph = reader.LoadChar(font.storedCode);
    T3_SafeDestroyEnt(glyph);
    return glyph != nullptr;
}

// The glyph every store writes: 40 points, as the font's own glyphs.
class StoreOneGlyph {
  public:
    explicit StoreOneGlyph(const LargeFont& font) : m_font(font) {
        if (!m_reader.ReadZsfFile(CString::FromUtf8(font.path))) std::exit(1);
        std::vector<T3Curve> curves(1);
        for (int i = 0; i < 40; ++i) curves[0].points.push_back({i * 0.25, i * 0.5 - 3.0});
        m_glyph = new T3Entity(std::move(curves));
    }
    ~StoreOneGlyph() { T3_SafeDestroyEnt(m_glyph->Handle()); }
    bool Run() {
        return m_reader.SetEntToCharCurve(m_font.storedCode, m_glyph->Handle(), 1.0f, 2.0f);
    }

  private:
    const LargeFont& m_font;
    CZsfFont m_reader;
    T3Entity* m_glyph = nullptr;
};

void BM_ReadWholeFileWithCLibrary(benchmark::State& state) {
    for (auto _ : state) ReadWholeFileWithCLibrary(TheLargeFont());
}
BENCHMARK(BM_ReadWholeFileWithCLibrary)->Unit(benchmark::kMicrosecond);

void BM_ReadZsfFileAndLoadChar(benchmark::State& state) {
    const CString path = CString::FromUtf8(TheLargeFont().path);
    for (auto _ : state)
        if (!OpenAndLoadOneGlyph(TheLargeFont(), path)) state.SkipWithError("no glyph");
}
BENCHMARK(BM_ReadZsfFileAndLoadChar)->Unit(benchmark::kMicrosecond);

void BM_SetEntToCharCurve(benchmark::State& state) {
    StoreOneGlyph store(TheLargeFont());
    for (auto _ : state)
        if (!store.Run()) state.SkipWithError("store failed");
}
BENCHMARK(BM_SetEntToCharCurve)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const LargeFont& font = StartBenchmarksOnLargeFont(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const CString path = CString::FromUtf8(font.path);
    PrintGoal("open + load one glyph vs reading the whole file once",
              MeasurePairs([&] { OpenAndLoadOneGlyph(font, path); },
                           [&] { ReadWholeFileWithCLibrary(font); }),
              0.02);
    StoreOneGlyph store(font);
    DurableReplace baseline(font);
    PrintGoal("store one glyph, durably, vs the durable minimum",
              MeasurePairs([&] { store.Run(); }, [&] { baseline.Run(); }, kGoalPairs, 0.2), 1.1);
    benchmark::Shutdown();
    return 0;
}
