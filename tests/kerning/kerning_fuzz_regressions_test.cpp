// Replays every committed fuzz fixture (fuzz/regressions/) through the kerning
// rebuild's fuzz entry: a fixture that crashes, trips the sanitizers or breaks
// one of the entry's expectations fails this test.
#include <gtest/gtest.h>

#include "fuzz/fuzz_support.h"
#include "fuzz/kerning_fuzz_entry.h"
#include "tests/zsf/zsf_test_support.h"

namespace {

TEST(KerningFuzzRegressions, EveryFixtureRunsCleanly) {
    const auto fixtures = FuzzRegressionFixtures(ZYR_SOURCE_DIR);
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.filename().string());
        const Bytes bytes = ReadBytes(fixture.string());
        KerningFuzzOneInput(bytes.data(), bytes.size());
    }
    EXPECT_GT(fixtures.size(), 0u);
}

}  // namespace
