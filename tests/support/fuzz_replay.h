#pragma once
// Replays every committed fuzz fixture (fuzz/regressions/) through a fuzz
// entry, in a test: a fixture that crashes, trips the sanitizers or breaks one
// of the entry's expectations fails it, and so does finding no fixture.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_support.h"

inline void ReplayFuzzFixtures(void (*entry)(const std::uint8_t* data, std::size_t size)) {
    const auto fixtures = FuzzRegressionFixtures(ZYR_SOURCE_DIR);
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.filename().string());
        std::ifstream in(fixture, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        entry(bytes.data(), bytes.size());
    }
    EXPECT_GT(fixtures.size(), 0u);
}
