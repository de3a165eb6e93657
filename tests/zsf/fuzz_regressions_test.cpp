// Replays every committed fuzz fixture (fuzz/regressions/) through the same
// entry as the fuzz target; a fixture that crashes or trips the sanitizers
// fails this test.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/zsf_fuzz_entry.h"
#include "host/t3_entity.h"
#include "kernel/entity.h"
#include "zsf_test_support.h"

namespace {

TEST(FuzzRegressions, EveryFixtureRunsCleanly) {
    const std::filesystem::path folder = std::filesystem::path(ZYR_SOURCE_DIR) / "fuzz/regressions";
    const long liveBefore = T3Entity::LiveCount();
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const Bytes bytes = ReadBytes(entry.path().string());
        ZsfFuzzOneInput(bytes.data(), bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
    EXPECT_EQ(T3Entity::LiveCount(), liveBefore);
}

}  // namespace
