// Replays every committed fuzz fixture through the fuzz entry of zsf render
// and export.
#include <gtest/gtest.h>

#include "fuzz/zsf_render_fuzz_entry.h"
#include "tests/support/fuzz_replay.h"

namespace {

TEST(ZsfRenderFuzzRegressions, EveryFixtureRunsCleanly) {
    ReplayFuzzFixtures(ZsfRenderFuzzOneInput);
}

}  // namespace
