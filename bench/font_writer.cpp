/*
 * Turns a map of characters into the format library's glyph list, narrowing the points from double
 * to float, has the library build the bytes and then replaces the file. The map hands over the
 * codes in ascending order and without duplicates.
 */
#include "font_writer.h"

#include <vector>

#include "format/zsf_new_font.h"
#include "framework/safe_file.h"

bool WriteFontFile(const std::string& path, const FontProperties& properties,
                   const std::map<std::uint16_t, WrittenChar>& chars) {
    std::vector<zsf::NewGlyph> glyphs;
    glyphs.reserve(chars.size());
    for (const auto& [code, c] : chars) {
        zsf::NewGlyph& glyph = glyphs.emplace_back();
        glyph.code = code;
        glyph.left = c.left;
        glyph.right = c.right;
        for (const T3Curve& curve : c.curves) {
            zsf::Curve& stored = glyph.glyph.curves.emplace_back();
            stored.head = curve.head;
            for (const Pt2d& p : curve.points)
                stored.points.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
        }
        for (const auto& [previous, kerning] : c.pairs) glyph.pairs.push_back({previous, kerning});
    }
    std::vector<std::uint8_t> out;
    // The && leaves the file untouched when the build fails.
    return zsf::BuildNewFont(MakeNewFontHead(properties), glyphs, out) &&
           static_cast<bool>(SafeReplaceFile(path, out));
}
