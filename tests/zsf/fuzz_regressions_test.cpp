// Replays every committed fuzz fixture (fuzz/regressions/) through the same
// entry as the fuzz target; a fixture that crashes or trips the sanitizers
// fails this test.
#include <gtest/gtest.h>

#include "fuzz/fuzz_support.h"
#include "fuzz/zsf_fuzz_entry.h"
#include "host/t3_entity.h"
#include "kernel/entity.h"
#include "zsf_test_support.h"

namespace {

TEST(FuzzRegressions, EveryFixtureRunsCleanly) {
    const long liveBefore = T3Entity::LiveCount();
    const auto fixtures = FuzzRegressionFixtures(ZYR_SOURCE_DIR);
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.filename().string());
        const Bytes bytes = ReadBytes(fixture.string());
        ZsfFuzzOneInput(bytes.data(), bytes.size());
    }
    EXPECT_GT(fixtures.size(), 0u);
    EXPECT_EQ(T3Entity::LiveCount(), liveBefore);
}

}  // namespace
