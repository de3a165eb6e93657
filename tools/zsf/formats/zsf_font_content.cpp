/*
 * Reads a font into memory for export, code by code, and then takes the cell measures from its
 * header. Damaged or overlapping records are set aside by code and do not stop the reading, but
 * passing the point limit does. PlacedX later turns a stored x into its place in a text line.
 */
#include "tools/zsf/formats/zsf_font_content.h"

#include <algorithm>

#include "fontfile/cell_metrics.h"
#include "tools/zsf/font_source.h"
#include "tools/zsf/overlapping_records.h"

namespace formats {

ZsfFontContent ReadZsfFontContent(FontSource& font) {
    ZsfFontContent content;
    content.head = font.Head();
    content.name = font.Name();
    const std::vector<std::uint16_t> codes = font.CodesWithEntries();
    const RecordsInside glyphsInside = GlyphRecordsInsideOthers(font, codes);
    const RecordsInside sizesInside = SizeRecordsInsideOthers(font, codes);
    std::uint64_t points = 0;  // a curve counts as one more
    for (const std::uint16_t code : codes) {
        // An entry that points into the middle of another record may still parse, so it is
        // rejected by position before anything is read.
        const bool inside = glyphsInside.contains(font.GlyphEntry(code)) ||
                            sizesInside.contains(font.SizeEntry(code));
        const auto size = inside ? std::nullopt : font.Size(code);
        const auto glyph = size ? font.Glyph(code) : std::nullopt;
        if (!glyph || !size) {
            content.unreadable.push_back(code);
            continue;
        }
        for (const zsf::Curve& curve : glyph->curves) points += 1 + curve.points.size();
        // Checked before the glyph is copied into the content. This return skips the cell
        // measures, so they stay 0 and the glyphs and pairs are incomplete; callers must look at
        // tooLarge first.
        if (points > kMostExportedPoints) {
            content.tooLarge = true;
            return content;
        }
        StoredGlyph& stored = content.glyphs.emplace_back();
        stored.code = code;
        stored.glyph = *glyph;
        stored.left = size->fLeftSide;
        stored.right = size->fRightSide;
        GlyphExtent extent;
        stored.inked = ExtentOf(*glyph, extent);
        stored.minX = extent.minX;
        stored.maxX = extent.maxX;
        stored.minY = extent.minY;
        stored.maxY = extent.maxY;
        stored.advance =
            stored.left + (stored.inked ? stored.maxX - stored.minX : 0.0f) + stored.right;
        // The font lists pairs under their second character, so the code being read is the second
        // of the pair.
        for (const KerningChar& pair : font.Pairs(code))
            content.pairs.push_back({pair.nPrevChar, code, pair.fKerning});
    }
    // Codes 0 and 256 stand for the single-byte and double-byte classes. On equal heights the
    // single-byte class stays, as the comparison is strict.
    for (const std::uint16_t code : {std::uint16_t{0}, std::uint16_t{256}}) {
        const CellMetrics cell = CellMetricsFor(content.head, code);
        const double height = double{cell.fAscent} + cell.fDescent;
        if (height > content.cellHeight) {
            content.cellHeight = height;
            content.ascent = cell.fAscent;
            content.descent = cell.fDescent;
        }
    }
    return content;
}

double PlacedX(const StoredGlyph& glyph, float x) {
    // With minX 2 and left bearing 1, a point at x 5 lands at 4. Widening to double first avoids
    // float rounding in the difference.
    return double{x} - glyph.minX + glyph.left;
}

}  // namespace formats
