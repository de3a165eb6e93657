/*
 * Decodes the font, then goes over its glyphs twice: the first pass finds one cell size that fits
 * them all, the second shifts each glyph's strokes into its cell. A font that cannot be decoded
 * ends the import before either pass, with the decoder's reason after the file's name.
 */
#include "tarvo3/import/hershey_import.h"

#include <algorithm>

#include "interchange/jhf_font.h"

namespace {

constexpr int kGlyphsPerRow = 16;
constexpr int kGap = 4;  // font units between neighbouring glyphs

}  // namespace

ImportResult ImportHershey(const std::string& bytes, const std::string& name,
                           const ImportOptions&) {
    interchange::JhfFont font;
    std::string why;
    if (!interchange::ReadJhf(bytes, font, why))
        return ImportResult::Failure(name + ": not a readable Hershey font: " + why);

    // Starting top and bottom at 0 keeps the base line inside the cell even if all strokes lie
    // above or below it.
    double pitchX = 1, top = 0, bottom = 0;
    for (const interchange::JhfGlyph& g : font.glyphs) {
        pitchX = std::max(pitchX, static_cast<double>(g.width));
        for (const interchange::Polyline& stroke : g.strokes)
            for (const Pt2d& p : stroke) {
                top = std::max(top, p.y);
                bottom = std::min(bottom, p.y);
            }
    }
    pitchX += kGap;
    const double pitchY = top - bottom + kGap;

    ImportResult result;
    for (std::size_t n = 0; n < font.glyphs.size(); ++n) {
        const double x0 = static_cast<double>(n % kGlyphsPerRow) * pitchX;
        // Glyph 17 falls in column 1 of row 1, so it moves by (pitchX, -pitchY).
        const double y0 = -static_cast<double>(n / kGlyphsPerRow) * pitchY;
        Shape& shape = result.drawing.shapes.emplace_back();
        for (const interchange::Polyline& stroke : font.glyphs[n].strokes) {
            T3Curve& curve = shape.emplace_back();
            for (const Pt2d& p : stroke) curve.points.push_back({x0 + p.x, y0 + p.y});
        }
    }
    return result;
}
