#pragma once
// A whole font with its glyphs' strokes reordered for less pen-up travel. The
// new curve records take the places of the old ones in a copy of the file, so
// the header, the tables, the size records with their kerning and every glyph
// left as it was keep their bytes. A record never grows (joining strokes only
// removes curve heads and shared points); the bytes a shorter record frees are
// zeroed and named by no table entry.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "tools/zsf/stroke_order.h"
#include "tools/zsf/stroke_travel.h"

struct GlyphChange {
    std::uint16_t code = 0;
    GlyphTravel before, after;
};

struct OptimizedFont {
    std::vector<std::uint8_t> bytes;
    std::vector<GlyphChange> glyphs;  // every glyph looked at, in code order
    std::size_t changed = 0;          // glyphs whose record was rewritten
    std::size_t unreadable = 0;       // glyphs left as they were: a coordinate is no number
    std::size_t freedBytes = 0;
};

// Nullopt, with the reason in error, for a file that is not a sound version 2.0
// font: every record is rewritten in place only when no two structures share
// bytes. onlyCodes, when given, limits the work to those codes.
std::optional<OptimizedFont> OptimizeFont(std::span<const std::uint8_t> file,
                                          const StrokeOrderOptions& options,
                                          const std::optional<std::set<std::uint16_t>>& onlyCodes,
                                          std::string& error);
