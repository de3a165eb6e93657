#pragma once
// The metrics help picture as a complete bitmap file (file header, info
// header, palette, pixels), drawn by the generator at build time.
#include <cstdint>
#include <span>

std::span<const std::uint8_t> MetricsHelpBitmapFile();
