/*
 * Writes the font as LibreCAD text: header lines with the spacings, then a block for each glyph
 * that has a character and fits the format. The format knows one letter spacing and one word
 * spacing for the whole font, so these are chosen from the glyphs first, after the unfit ones are
 * removed. While writing a block, the advance a reader would compute from those spacings is
 * compared with the stored one, and the differences go to the loss report along with the dropped
 * glyphs and kerning.
 */
#include "tools/zsf/formats/lff_writer.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tools/zsf/formats/export_characters.h"
#include "tools/zsf/formats/lff_stroke_line.h"
#include "tools/zsf/formats/unicode_text.h"
#include "tools/zsf/tool_output.h"

namespace formats {
namespace {

// The value most glyphs share (the smallest of equally common ones); fallback
// when there are none.
template <typename Values>
float MostCommon(const Values& values, float fallback) {
    std::map<float, std::size_t> counts;
    for (const float v : values) ++counts[v];
    float best = fallback;
    std::size_t bestCount = 0;
    // The map runs from the smallest value up and a tie does not replace best, so 5, 3, 3, 2, 2
    // gives 2.
    for (const auto& [value, count] : counts)
        if (count > bestCount) {
            best = value;
            bestCount = count;
        }
    return best;
}

// Whether every number the glyph's block and the spacings take from it lies
// within what a LibreCAD font may hold (the readers refuse larger ones).
bool FitsLff(const StoredGlyph& glyph) {
    // The comparison is false for a NaN as well, so a glyph with one does not fit.
    auto fits = [](double v) { return std::abs(v) <= kLargestCoordinate; };
    if (!fits(glyph.advance) || !fits(glyph.right) || !fits(glyph.left)) return false;
    for (const zsf::Curve& curve : glyph.glyph.curves)
        for (const zsf::Point& p : curve.points)
            if (!fits(PlacedX(glyph, p.x)) || !fits(p.y)) return false;
    // The bearings and the ink can each lie within the limit while their sum, the advance, goes
    // beyond it.
    return !glyph.inked || fits(double{glyph.left} + (glyph.maxX - glyph.minX) + glyph.right);
}

// The name on one header line: control characters become spaces.
std::string OneLine(std::string text) {
    // A newline in the name would start a new line, which a reader could take for a setting or a
    // glyph. The cast keeps the bytes of UTF-8 sequences: as a signed char they would be negative
    // and count as control characters.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return text;
}

}  // namespace

std::string WriteLffFont(const ZsfFontContent& font, LossReport& report) {
    std::vector<GlyphWithCharacter> glyphs =
        GlyphsWithCharacters(font, CharacterRule::AnyCharacter, report);
    std::vector<std::string> tooLarge;
    // Done before the spacings are chosen, so a glyph that is left out has no say in them.
    std::erase_if(glyphs, [&tooLarge](const GlyphWithCharacter& g) {
        if (FitsLff(*g.glyph)) return false;
        tooLarge.push_back(CodeName(g.glyph->code));
        return true;
    });
    report.Lose(tooLarge.size(), "glyphs",
                "numbers beyond " + FormatFloat(static_cast<float>(kLargestCoordinate)) +
                    ", which a LibreCAD font cannot hold",
                tooLarge);
    // With no glyph left the result is an empty string, without even a header.
    if (glyphs.empty()) return {};
    std::vector<float> rights, blanks;
    // A negative value stands for no blank space character found; the word spacing then falls back
    // to the most common advance of the blank glyphs.
    float space = -1;
    for (const GlyphWithCharacter& g : glyphs) {
        if (g.glyph->inked)
            rights.push_back(g.glyph->right);
        else
            blanks.push_back(g.glyph->advance);
        if (g.character == U' ' && !g.glyph->inked) space = g.glyph->advance;
    }
    // The fallbacks 3 and 6.75 are the values ReadLffFont assumes when a font names none.
    const float letterSpacing = MostCommon(rights, 3.0f);
    const float wordSpacing = space >= 0 ? space : MostCommon(blanks, 6.75f);

    std::string lff =
        "# Format:            LibreCAD Font 1\n"
        "# Creator:           zsf\n"
        "# Name:              " +
        OneLine(font.name) +
        "\n"
        "# Encoding:          UTF-8\n"
        "# LetterSpacing:     " +
        FormatFloat(letterSpacing) +
        "\n"
        "# WordSpacing:       " +
        FormatFloat(wordSpacing) +
        "\n"
        "# LineSpacingFactor: 1\n";
    std::vector<std::string> changed;
    double largestChange = 0;
    for (const GlyphWithCharacter& g : glyphs) {
        const StoredGlyph& glyph = *g.glyph;
        // The character after the bracket is for people to read. Control characters are left out,
        // as a raw U+000A would break the line in two, and so is the space.
        const bool prints = g.character > 0x20 && !(g.character >= 0x7F && g.character < 0xA0);
        // The newline in front gives the blank line that ends the block before, or the header.
        lff += "\n[" + Hex(g.character) + "]" +
               (prints ? " " + ToUtf8(std::u32string(1, g.character)) : std::string()) + "\n";
        for (const zsf::Curve& curve : glyph.glyph.curves) {
            if (curve.points.empty()) continue;
            std::string line;
            for (const zsf::Point& p : curve.points)
                line += (line.empty() ? "" : ";") +
                        FormatFloat(static_cast<float>(PlacedX(glyph, p.x))) + "," +
                        FormatFloat(p.y);
            // LibreCAD draws no line of one vertex: a dot is its point twice.
            if (curve.points.size() == 1) line += ";" + line;
            lff += line + "\n";
        }
        // The advance as a reader works it out: the right edge of the ink plus the common spacing.
        // With left 1, ink 6 wide and a letter spacing of 3 it is 10, so a glyph stored with an
        // advance of 9 changes by 1.
        const double advance = glyph.inked
                                   ? double{glyph.left} + (glyph.maxX - glyph.minX) + letterSpacing
                                   : double{wordSpacing};
        const double change = std::abs(advance - glyph.advance);
        // Leaves out differences that rounding can explain: up to 0.00001 for advances below 1,
        // and in proportion above, such as 0.0001 for an advance of 10.
        if (change > 1e-5 * std::max(1.0, std::abs(double{glyph.advance}))) {
            changed.push_back(CodeName(glyph.code));
            largestChange = std::max(largestChange, change);
        }
    }
    report.Lose(changed.size(), "advances",
                "LibreCAD has one letter spacing (" + FormatFloat(letterSpacing) +
                    ") and one word spacing (" + FormatFloat(wordSpacing) +
                    ") for all glyphs; these change by up to " +
                    FormatFloat(static_cast<float>(largestChange)) + " units",
                changed);
    report.Lose(font.pairs.size(), "kerning pairs", "a LibreCAD font holds no kerning");
    return lff;
}

}  // namespace formats
