#pragma once
// The zsf tool's check, dump and info over arbitrary file bytes (the fuzz
// target zsf_tool_fuzz and the replay of its fixtures).
#include <cstddef>
#include <cstdint>

void ZsfToolFuzzOneInput(const std::uint8_t* data, std::size_t size);
