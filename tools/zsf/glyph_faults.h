#pragma once
// Faults in the strokes of one glyph that make an engraving burn badly,
// though the file is sound: a segment of no length (a hot spot), a segment
// drawn twice (either way round), a stroke that turns back over itself, and
// coordinates that are no number or absurdly far out.
#include <cstddef>
#include <optional>
#include <string>

#include "format/zsf_records.h"

struct GlyphFault {
    std::size_t count = 0;  // how many times the glyph has it
    std::string first;      // where the first one is, in words
};

struct GlyphFaults {
    GlyphFault badCoordinate;  // when set, the other checks were not made
    GlyphFault zeroLength;
    GlyphFault drawnTwice;
    GlyphFault retrace;
};

// Coordinates beyond this (in drawing units) are taken for a fault.
inline constexpr double kAbsurdCoordinate = 1e6;

// Points closer than tolerance (in x and in y) count as the same point. Work
// grows as n log n with the number of points n, memory linearly.
GlyphFaults FindGlyphFaults(const zsf::Glyph& glyph, double tolerance);
