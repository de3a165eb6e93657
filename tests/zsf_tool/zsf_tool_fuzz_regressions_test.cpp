// Replays every committed fuzz fixture (fuzz/regressions/) through the fuzz
// entry of zsf check, dump and info: a fixture that crashes, trips the
// sanitizers or breaks one of the entry's expectations fails this test.
#include <gtest/gtest.h>

#include "fuzz/fuzz_support.h"
#include "fuzz/zsf_tool_fuzz_entry.h"
#include "tool_test_support.h"

namespace {

TEST(ZsfToolFuzzRegressions, EveryFixtureRunsCleanly) {
    const auto fixtures = FuzzRegressionFixtures(ZYR_SOURCE_DIR);
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.filename().string());
        const Bytes bytes = ReadBytes(fixture.string());
        ZsfToolFuzzOneInput(bytes.data(), bytes.size());
    }
    EXPECT_GT(fixtures.size(), 0u);
}

}  // namespace
