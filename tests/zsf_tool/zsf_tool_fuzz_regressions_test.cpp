// Replays every committed fuzz fixture through the fuzz entry of zsf check,
// dump and info.
#include <gtest/gtest.h>

#include "fuzz/zsf_tool_fuzz_entry.h"
#include "tests/support/fuzz_replay.h"

namespace {

TEST(ZsfToolFuzzRegressions, EveryFixtureRunsCleanly) {
    ReplayFuzzFixtures(ZsfToolFuzzOneInput);
}

}  // namespace
