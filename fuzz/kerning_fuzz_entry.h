#pragma once
// The kerning rebuild over arbitrary file bytes (the fuzz target kerning_fuzz
// and the replay of its fixtures). The codes of the pair and its value are
// taken from the input's last bytes, so that a font file alone is an input.
#include <cstddef>
#include <cstdint>

void KerningFuzzOneInput(const std::uint8_t* data, std::size_t size);
