#pragma once
// The pen-up travel of the glyphs of a font file, as travel and optimize
// report it.
#include <cstdint>
#include <string>

#include "tools/zsf/font_source.h"
#include "tools/zsf/stroke_travel.h"

// Where code's glyph starts and hands over to the next one: set with its own
// bearings, or the font's default bearings when it has no size record.
GlyphEnds EndsInFont(FontSource& font, std::uint16_t code, const StrokeSummary& strokes);

// "12.5 -> 7.25 (-42.0 %)": a length before and after.
std::string DescribeChange(double before, double after);
