#pragma once
// Writing a font as one SVG 1.1 font: a <glyph> per character with its
// strokes as open subpaths (y upwards, as the format has it) and its advance,
// an <hkern> per kerning pair (k = -kerning, naming the glyphs by name), and
// a <font-face> whose units-per-em is the cell height.
#include <string>

#include "tools/zsf/formats/loss_report.h"
#include "tools/zsf/formats/zsf_font_content.h"

namespace formats {

std::string WriteSvgFont(const ZsfFontContent& font, LossReport& report);

// The glyph-name of a character: "uni0041", "u1F600".
std::string SvgGlyphName(char32_t character);

}  // namespace formats
