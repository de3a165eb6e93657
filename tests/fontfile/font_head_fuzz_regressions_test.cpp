// Replays every committed fuzz fixture through the fuzz entry of the editor's
// header reading.
#include <gtest/gtest.h>

#include "fuzz/font_head_fuzz_entry.h"
#include "tests/support/fuzz_replay.h"

namespace {

TEST(FontHeadFuzzRegressions, EveryFixtureRunsCleanly) {
    ReplayFuzzFixtures(FontHeadFuzzOneInput);
}

}  // namespace
