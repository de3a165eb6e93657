// Replays every committed fuzz fixture through the same entry as the fuzz
// target; every glyph it makes is freed again.
#include <gtest/gtest.h>

#include "fuzz/zsf_format_fuzz_entry.h"
#include "fuzz/zsf_fuzz_entry.h"
#include "host/t3_entity.h"
#include "kernel/entity.h"
#include "tests/support/fuzz_replay.h"

namespace {

TEST(FuzzRegressions, EveryFixtureRunsCleanly) {
    const long liveBefore = T3Entity::LiveCount();
    ReplayFuzzFixtures(ZsfFuzzOneInput);
    EXPECT_EQ(T3Entity::LiveCount(), liveBefore);
}

TEST(FuzzRegressions, EveryFixtureRunsCleanlyThroughTheFormatLibrary) {
    ReplayFuzzFixtures(ZsfFormatFuzzOneInput);
}

}  // namespace
