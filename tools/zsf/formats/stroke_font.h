#pragma once
// A stroke font as the interchange formats hold it, before it becomes a Zsf
// font or after it was read from one: glyphs keyed by the Unicode characters
// they stand for, open polylines in font units (y upwards, base line at 0),
// side bearings, and kerning pairs in the Zsf sense (added to the space before
// the second character).
#include <cstdint>
#include <string>
#include <vector>

namespace formats {

struct Vertex {
    double x = 0, y = 0;
};
using Polyline = std::vector<Vertex>;

struct FontGlyph {
    // The text the glyph stands for: one character for a storable glyph; empty
    // for a named glyph without one, several for a ligature.
    std::u32string text;
    std::string name;  // the source's glyph name, where it has one
    std::vector<Polyline> strokes;
    // The advance is left + the strokes' width + right; a glyph without
    // strokes advances by left + right.
    double left = 0, right = 0;
    std::string where;  // "line 12" or "element 7 (line 30)", for reports
};

struct FontKerning {
    char32_t first = 0, second = 0;
    double value = 0;
};

struct StrokeFont {
    std::string name;  // UTF-8
    // Vertical metrics in font units where the source gives them (0 when not):
    // the cell height and the part of it below the base line.
    double cellHeight = 0, descent = 0;
    // LibreCAD spacing, kept for an export back to that format.
    double letterSpacing = 0, wordSpacing = 0, lineSpacingFactor = 1;
    std::vector<FontGlyph> glyphs;
    std::vector<FontKerning> kerning;
};

// A fault of the source found while reading it: where, and what.
struct SourceFault {
    std::string where;
    std::string what;
    std::string Line() const { return where + ": " + what; }
};

// What a reader gives: the font and the glyphs it left out, each with the
// reason. A fatal fault (the file as a whole is unreadable) leaves font empty.
struct ReadResult {
    StrokeFont font;
    std::vector<SourceFault> badGlyphs;  // glyphs left out because of a fault of their own
    std::vector<std::string> notes;      // what was read in a way worth saying
    std::string fatal;                   // empty unless nothing could be read
};

}  // namespace formats
