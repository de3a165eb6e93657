#pragma once
// The SVG font reader over arbitrary bytes, and the font an import would build
// from what it read (the fuzz target svgfont_import_fuzz and the replay of its
// fixtures).
#include <cstddef>
#include <cstdint>

void SvgFontImportFuzzOneInput(const std::uint8_t* data, std::size_t size);
