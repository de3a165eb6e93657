#pragma once
// Writes a canvas as a device-independent bitmap file: file header, info
// header, the standard 16-colour palette, 4 bits per pixel, uncompressed,
// rows stored from the bottom up.
#include <cstdint>
#include <vector>

#include "help/bitmap/paletted_canvas.h"

std::vector<std::uint8_t> EncodeFourBitDib(const PalettedCanvas& canvas);
