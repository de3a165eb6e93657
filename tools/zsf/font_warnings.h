#pragma once
// What is odd about a sound font without being damage: kerning pairs that name
// a code without a glyph (the editor writes them when a pair's left-hand
// character is not drawn yet) or the same code twice, strokes that burn badly
// (see glyph_faults.h), and ink outside its character's cell.
#include <cstdint>
#include <string>
#include <vector>

#include "format/zsf_font_image.h"

struct FontWarning {
    std::uint16_t code = 0;
    std::string kind;  // a stable name: "kerning-without-glyph", ...
    std::string detail;
};

// Points closer than this part of the cell height count as one.
inline constexpr double kSamePointPart = 1.0 / 1000;
// Ink may overshoot its cell by this part of the cell height.
inline constexpr double kCellOvershootPart = 1.0 / 50;

// In code order, and for each code in the order of the kinds above. image must
// hold a validated font. Work grows linearly with the size of the file.
std::vector<FontWarning> FindFontWarnings(const zsf::FontImage& image);
