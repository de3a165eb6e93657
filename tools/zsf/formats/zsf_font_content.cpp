#include "tools/zsf/formats/zsf_font_content.h"

#include <algorithm>

#include "fontfile/cell_metrics.h"
#include "tools/zsf/font_source.h"

namespace formats {

ZsfFontContent ReadZsfFontContent(FontSource& font) {
    ZsfFontContent content;
    content.head = font.Head();
    content.name = font.Name();
    for (std::uint32_t c = 0; c < font.CharCount(); ++c) {
        const auto code = static_cast<std::uint16_t>(c);
        if (!font.HasGlyphEntry(code) && !font.HasSizeEntry(code)) continue;
        const auto glyph = font.Glyph(code);
        const auto size = font.Size(code);
        if (!glyph || !size) {
            content.unreadable.push_back(code);
            continue;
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
        for (const KerningChar& pair : font.Pairs(code))
            content.pairs.push_back({pair.nPrevChar, code, pair.fKerning});
    }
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
    return double{x} - glyph.minX + glyph.left;
}

}  // namespace formats
