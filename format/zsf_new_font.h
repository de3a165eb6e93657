#pragma once
// Writing a new font file from a whole list of glyphs in one pass, as imports
// do. The result is exactly the file that storing the same glyphs one by one
// into a new, empty file would give, followed by storing each kerning pair:
// the given header with nCharCount and the table positions set, both tables
// (highest code + 1 entries), then per code in increasing order its curve
// record and its size record with its pairs, without gaps.
#include <cstdint>
#include <span>
#include <vector>

#include "format/zsf_head.h"
#include "format/zsf_outcome.h"
#include "format/zsf_records.h"

namespace zsf {

struct NewGlyph {
    std::uint16_t code = 0;
    Glyph glyph;
    float left = 0, right = 0;    // side bearings
    std::vector<KernPair> pairs;  // pairs in which this glyph is the right-hand one
};

// The whole file into out (replaced). The glyphs may come in any order.
// Refused, with out empty and charCode naming the glyph where there is one:
// NoMagic (head has no magic), NotVersion2 (head's nVersion is not 512),
// DuplicateCode, GlyphNotStorable (too many curves or points, or a coordinate,
// bearing or kerning that is no finite number), PairsFull (more than 65535
// pairs), DuplicatePair (two pairs naming the same left-hand character),
// TooLarge (a record beyond a 32-bit offset). No glyphs give the header of a
// new, empty file (nCharCount 0, nCurveTablePos 282, nSizeTablePos 0).
Outcome BuildNewFont(const FontHead& head, std::span<const NewGlyph> glyphs,
                     std::vector<std::uint8_t>& out);

}  // namespace zsf
