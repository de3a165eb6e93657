// zsf check of the large font at most 1.5 of zsf info of it, A and B
// alternating (paired_ratio.h); both in this process, their output discarded.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "large_font.h"
#include "paired_ratio.h"
#include "tools/zsf/commands.h"

namespace {

int RunCommand(int (*command)(CommandArgs, std::ostream&, std::ostream&), const LargeFont& font) {
    const std::vector<std::string> args{font.path};
    std::ostringstream out, err;
    return command(args, out, err);
}

void BM_ZsfInfo(benchmark::State& state) {
    for (auto _ : state)
        if (RunCommand(RunInfo, TheLargeFont()) != 0) state.SkipWithError("info failed");
}
BENCHMARK(BM_ZsfInfo)->Unit(benchmark::kMillisecond);

void BM_ZsfCheck(benchmark::State& state) {
    for (auto _ : state)
        if (RunCommand(RunCheck, TheLargeFont()) != 0) state.SkipWithError("check failed");
}
BENCHMARK(BM_ZsfCheck)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const LargeFont& font = StartBenchmarksOnLargeFont(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintGoal("zsf check vs zsf info of the large font",
              MeasurePairs([&] { RunCommand(RunCheck, font); }, [&] { RunCommand(RunInfo, font); },
                           kGoalPairs, 0.2),
              1.5);
    benchmark::Shutdown();
    return 0;
}
