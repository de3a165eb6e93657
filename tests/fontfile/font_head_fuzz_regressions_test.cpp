// Replays every committed fuzz fixture (fuzz/regressions/) through the fuzz
// entry of the editor's header reading: a fixture that crashes, trips the
// sanitizers or breaks one of the entry's expectations fails this test.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/font_head_fuzz_entry.h"
#include "fuzz/fuzz_support.h"

namespace {

TEST(FontHeadFuzzRegressions, EveryFixtureRunsCleanly) {
    const auto fixtures = FuzzRegressionFixtures(ZYR_SOURCE_DIR);
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.filename().string());
        std::ifstream in(fixture, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        FontHeadFuzzOneInput(bytes.data(), bytes.size());
    }
    EXPECT_GT(fixtures.size(), 0u);
}

}  // namespace
