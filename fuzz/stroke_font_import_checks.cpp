/*
 * Checks a reader's result in two stages: first the values it read, then the font file planned and
 * built from them. The first stage has to pass before planning, since PlanZsfFont is handed the
 * values as they are. A fatal result ends the check early, with nothing to build.
 */
#include "fuzz/stroke_font_import_checks.h"

#include <cmath>

#include "format/zsf_font_image.h"
#include "format/zsf_new_font.h"
#include "fuzz/fuzz_support.h"
#include "tools/zsf/formats/zsf_font_builder.h"

void RequireImportable(const formats::ReadResult& result) {
    if (!result.fatal.empty()) {
        Require(result.font.glyphs.empty(), "a fatal fault leaves no glyph");
        return;
    }
    for (const formats::FontGlyph& glyph : result.font.glyphs) {
        // Bearings, like the kerning values below, need only be finite; the 1e7 limit applies to
        // coordinates alone.
        Require(std::isfinite(glyph.left) && std::isfinite(glyph.right), "finite bearings");
        for (const formats::Polyline& line : glyph.strokes) {
            Require(line.size() >= 2 && line.size() <= 65535, "a stroke of 2 to 65535 points");
            for (const formats::Vertex& v : line)
                Require(std::isfinite(v.x) && std::isfinite(v.y) && std::abs(v.x) <= 1e7 &&
                            std::abs(v.y) <= 1e7,
                        "coordinates a font holds");
        }
    }
    for (const formats::FontKerning& pair : result.font.kerning)
        Require(std::isfinite(pair.value), "finite kerning");
    const formats::ZsfFontPlan plan = formats::PlanZsfFont(result.font, "fuzz");
    std::vector<std::uint8_t> bytes;
    const zsf::Outcome built = zsf::BuildNewFont(plan.head, plan.glyphs, bytes);
    // A readable source may hold more than one font file can, so these two refusals are accepted.
    Require(built.ok() || built.code == zsf::OutcomeCode::TooLarge ||
                built.code == zsf::OutcomeCode::PairsFull,
            "the planned font is built");
    if (!built.ok()) return;
    zsf::FontImage image;
    Require(zsf::ValidateFont(bytes, image).ok(), "the built font is sound");
}
