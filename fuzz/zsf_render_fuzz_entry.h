#pragma once
// zsf render (SVG and PNG) and zsf export over arbitrary font bytes (the fuzz
// target zsf_render_fuzz and the replay of the font fixtures).
#include <cstddef>
#include <cstdint>

void ZsfRenderFuzzOneInput(const std::uint8_t* data, std::size_t size);
