#pragma once
// A Hershey font (.jhf, read by interchange/jhf_font.h in a limited child
// process) turned into the glyphs, bearings and header properties of a Zsf font.
//
// The reader gives each glyph's points with x counted from the
// glyph's left value (so its advance box runs from 0 to width = right - left)
// and y upwards from the base line (it flips the file's downward y). So the
// glyphs are stored as given: left side bearing = the glyph's smallest x, right
// side bearing = width - its largest x. A glyph without strokes (the space)
// splits its width evenly between its two bearings.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fontfile/font_head.h"
#include "kernel/entity.h"

struct HersheyGlyph {
    std::uint16_t code = 0;  // 32 + its place in the file
    std::vector<T3Curve> curves;
    float left = 0, right = 0;
};

struct HersheyFont {
    FontProperties properties;  // name, cell sizes, descent, default bearings
    std::vector<HersheyGlyph> glyphs;
    // Glyphs after the 224th, which no single-byte code is left for; not imported.
    int glyphsWithoutCode = 0;
};

// Cell sizes from the extent of all glyphs: the single-byte cell is as wide as
// the widest advance box and as tall as from the lowest to the highest point
// (the base line always inside); the descent ratio is the part below the base
// line. The double-byte cell, which a Hershey font does not use, is twice as
// wide, as in a new font. Default bearings: the mean of the stroked glyphs',
// to a tenth.
// Nullopt, with the reason in error (one line), when the file cannot be read,
// is no Hershey font, or holds no glyph with strokes.
std::optional<HersheyFont> ReadHersheyFont(const std::string& jhfPath, const std::string& name,
                                           std::string& error);
