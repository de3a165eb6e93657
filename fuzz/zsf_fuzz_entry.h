#pragma once
// One run of the font reader and the font writers over untrusted bytes, shared
// by the libFuzzer target and the test that replays the committed fixtures.
// Stops the process (abort) when a writer produces a file that is not sound.
#include <cstddef>
#include <cstdint>

void ZsfFuzzOneInput(const std::uint8_t* data, std::size_t size);
