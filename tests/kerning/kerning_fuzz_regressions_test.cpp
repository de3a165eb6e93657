// Replays every committed fuzz fixture through the kerning rebuild's fuzz
// entry.
#include <gtest/gtest.h>

#include "fuzz/kerning_fuzz_entry.h"
#include "tests/support/fuzz_replay.h"

namespace {

TEST(KerningFuzzRegressions, EveryFixtureRunsCleanly) {
    ReplayFuzzFixtures(KerningFuzzOneInput);
}

}  // namespace
