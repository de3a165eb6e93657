#pragma once
// A stroke font turned into the glyphs and header of a new Zsf font: each
// glyph under the code of its character (see char_code_map.h), its polylines
// as curves of head 0 (open), its bearings as they are; the kerning pairs
// whose characters both have glyphs. What cannot be stored is listed with the
// reason, never dropped silently.
#include <cstdint>
#include <string>
#include <vector>

#include "format/zsf_head.h"
#include "format/zsf_new_font.h"
#include "tools/zsf/formats/stroke_font.h"

namespace formats {

struct NotStored {
    std::string what;  // "U+00A8 '¨' (line 1234)"
    std::string why;   // "has no form in code page 936"
};

struct ZsfFontPlan {
    zsf::FontHead head{};
    std::vector<zsf::NewGlyph> glyphs;  // in the order of the source
    std::size_t strokes = 0, pairs = 0;
    std::vector<NotStored> characters;  // glyphs left out
    std::vector<NotStored> kerning;     // pairs left out
};

// The header's name is fontName (UTF-8, stored in the current code page).
// Cell sizes: the source's cell height (or else the glyphs' extent from the
// lowest to the highest point, the base line inside), as wide as the widest
// advance of each class; descent ratio the part of the height below the base
// line; default bearings the mean of the stroked glyphs', to a tenth.
ZsfFontPlan PlanZsfFont(const StrokeFont& font, const std::string& fontName);

// The properties alone, for glyphs already made (import-hershey).
zsf::FontHead HeadForGlyphs(const std::vector<zsf::NewGlyph>& glyphs, const std::string& fontName,
                            double cellHeight, double descent);

}  // namespace formats
