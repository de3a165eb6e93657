#pragma once
// What an export reads from a Zsf font: each stored glyph with its bearings
// and advance, and each kerning pair, all by code.
#include <cstdint>
#include <string>
#include <vector>

#include "format/zsf_head.h"
#include "format/zsf_records.h"

class FontSource;

namespace formats {

struct StoredGlyph {
    std::uint16_t code = 0;
    zsf::Glyph glyph;
    float left = 0, right = 0, advance = 0;
    bool inked = false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // the extent, when inked
};

struct StoredPair {
    std::uint16_t first = 0, second = 0;
    float kerning = 0;
};

struct ZsfFontContent {
    zsf::FontHead head{};
    std::string name;                 // UTF-8
    std::vector<StoredGlyph> glyphs;  // by increasing code
    std::vector<StoredPair> pairs;
    // Codes whose glyph or size record is damaged, or begins inside another's.
    std::vector<std::uint16_t> unreadable;
    double cellHeight = 0, ascent = 0, descent = 0;  // of the taller class
    // Set when the glyphs hold more than kMostExportedPoints points and
    // curves (codes may share one large record, which every format repeats for
    // each): reading stopped.
    bool tooLarge = false;
};

inline constexpr std::uint64_t kMostExportedPoints = 16'000'000;

ZsfFontContent ReadZsfFontContent(FontSource& font);

// The glyph's points as a text layout places them: moved so that its extent's
// left edge lies at its left bearing, pen at 0.
double PlacedX(const StoredGlyph& glyph, float x);

}  // namespace formats
