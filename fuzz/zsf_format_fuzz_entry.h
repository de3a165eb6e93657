#pragma once
// One run of the font-format library over untrusted bytes, in memory: the
// validator and the lookups it vouches for, the walks on unvalidated bytes
// with a work budget, both rebuilds and the one-pass writer. Shared by the
// libFuzzer target and the test that replays the committed fixtures; stops the
// process (abort) when a promise of the library is broken.
#include <cstddef>
#include <cstdint>

void ZsfFormatFuzzOneInput(const std::uint8_t* data, std::size_t size);
