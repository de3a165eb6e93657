/*
 * Builds the SVG text in one string: the header, then the glyphs, then the kerning pairs. The
 * glyph loop records which character each code was exported as, and the pair loop looks its codes
 * up there, so the glyphs must be written first. Whatever the output cannot carry is passed to the
 * LossReport with a count and the codes concerned.
 */
#include "tools/zsf/formats/svg_font_writer.h"

#include <map>

#include "interchange/xml_text.h"
#include "tools/zsf/formats/export_characters.h"
#include "tools/zsf/formats/unicode_text.h"
#include "tools/zsf/tool_output.h"

namespace formats {
namespace {

std::string Number(double value) {
    return FormatFloat(static_cast<float>(value));
}

// Exact comparison, without tolerance. A curve of one point is a dot too, and an empty one would
// also give true, so the caller skips empty curves first.
bool IsDot(const zsf::Curve& curve) {
    for (const zsf::Point& p : curve.points)
        if (p.x != curve.points.front().x || p.y != curve.points.front().y) return false;
    return true;
}

}  // namespace

std::string SvgGlyphName(char32_t character) {
    // The glyph elements and the hkern elements both take their names from here; a pair finds its
    // glyphs by these strings matching.
    return (character <= 0xFFFF ? "uni" : "u") + Hex(character);
}

std::string WriteSvgFont(const ZsfFontContent& font, LossReport& report) {
    const std::vector<GlyphWithCharacter> glyphs =
        GlyphsWithCharacters(font, CharacterRule::XmlCharacter, report);
    const std::string name =
        interchange::XmlAttributeText(font.name.empty() ? std::string("font") : font.name);
    // Stays 0 when the space is not among the exported glyphs.
    double defaultAdvance = 0;
    for (const GlyphWithCharacter& g : glyphs)
        if (g.character == U' ') defaultAdvance = g.glyph->advance;

    // The content holds the descent as a depth below the base line, while SVG measures it upwards,
    // hence the minus sign.
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n<defs>\n"
        "<font id=\"" +
        name + "\" horiz-adv-x=\"" + Number(defaultAdvance) +
        "\">\n"
        "<font-face font-family=\"" +
        name + "\" units-per-em=\"" + Number(font.cellHeight) + "\" ascent=\"" +
        Number(font.ascent) + "\" descent=\"" + Number(-font.descent) +
        "\"/>\n"
        "<missing-glyph horiz-adv-x=\"" +
        Number(defaultAdvance) + "\"/>\n";
    std::map<std::uint16_t, char32_t> characterOfCode;
    std::size_t dots = 0;
    std::vector<std::string> dotted;
    for (const GlyphWithCharacter& g : glyphs) {
        const StoredGlyph& glyph = *g.glyph;
        characterOfCode[glyph.code] = g.character;
        std::string d;
        std::size_t glyphDots = 0;
        for (const zsf::Curve& curve : glyph.glyph.curves) {
            if (curve.points.empty()) continue;
            if (IsDot(curve)) ++glyphDots;
            for (std::size_t i = 0; i < curve.points.size(); ++i) {
                const zsf::Point& p = curve.points[i];
                // M starts a curve and L continues it, so two strokes give the shape "M0 0 L0 5 M2
                // 0 L2 5". The test on d, not on the curve's index, keeps the leading space away
                // even when the first curves were empty.
                d += (d.empty() ? "M"
                      : i == 0  ? " M"
                                : " L") +
                     Number(PlacedX(glyph, p.x)) + " " + Number(p.y);
            }
        }
        // A glyph is listed once, however many dots it has; the dots themselves are still written
        // to the path.
        if (glyphDots) dotted.push_back(CodeName(glyph.code));
        dots += glyphDots;
        // The numeric reference spares escaping of characters such as the quote or the ampersand.
        // A glyph without points, such as a space, gets no d attribute but keeps its advance.
        svg += "<glyph unicode=\"&#x" + Hex(g.character) + ";\" glyph-name=\"" +
               SvgGlyphName(g.character) + "\" horiz-adv-x=\"" + Number(glyph.advance) + "\"" +
               (d.empty() ? "" : " d=\"" + d + "\"") + "/>\n";
    }
    report.Lose(dots, "strokes", "dots (no length), which SVG readers do not draw", dotted);

    std::vector<std::string> lostPairs;
    for (const StoredPair& pair : font.pairs) {
        const auto first = characterOfCode.find(pair.first);
        const auto second = characterOfCode.find(pair.second);
        // Either code may be missing, because its glyph was not among those given a character.
        if (first == characterOfCode.end() || second == characterOfCode.end()) {
            lostPairs.push_back(CodeName(pair.first) + " " + CodeName(pair.second));
            continue;
        }
        svg += "<hkern g1=\"" + SvgGlyphName(first->second) + "\" g2=\"" +
               SvgGlyphName(second->second) + "\" k=\"" + Number(-pair.kerning) + "\"/>\n";
    }
    report.Lose(lostPairs.size(), "kerning pairs", "a glyph of the pair is not in the SVG font",
                lostPairs);
    svg += "</font>\n</defs>\n</svg>\n";
    return svg;
}

}  // namespace formats
