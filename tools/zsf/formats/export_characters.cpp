/*
 * Pairs each stored glyph with its character and reports those left out, grouped by cause. The
 * lookup goes through CharacterOfCode, so the result depends on the code page current at the call.
 */
#include "tools/zsf/formats/export_characters.h"

#include "tools/zsf/formats/char_code_map.h"
#include "tools/zsf/tool_output.h"

namespace formats {

std::string CodeName(std::uint16_t code) {
    return DescribeCode(code);
}

std::vector<GlyphWithCharacter> GlyphsWithCharacters(const ZsfFontContent& font, CharacterRule rule,
                                                     LossReport& report) {
    std::vector<GlyphWithCharacter> glyphs;
    std::vector<std::string> noCharacter, notHeld;
    for (const StoredGlyph& glyph : font.glyphs) {
        const auto character = CharacterOfCode(glyph.code);
        if (!character) {
            noCharacter.push_back(CodeName(glyph.code));
            continue;
        }
        const bool control =
            *character < 0x20 && *character != 0x09 && *character != 0x0A && *character != 0x0D;
        // Besides most control characters, XML 1.0 excludes U+FFFE and U+FFFF; CharacterOfCode
        // yields nothing higher.
        if (rule == CharacterRule::XmlCharacter && (control || *character >= 0xFFFE)) {
            notHeld.push_back(CodeName(glyph.code));
            continue;
        }
        // Points into font.glyphs, so the font must outlive the result and its glyph vector must
        // stay unchanged.
        glyphs.push_back({&glyph, *character});
    }
    report.Lose(noCharacter.size(), "glyphs", "codes that stand for no character in the code page",
                noCharacter);
    report.Lose(notHeld.size(), "glyphs", "control characters, which XML cannot hold", notHeld);
    if (!font.unreadable.empty()) {
        std::vector<std::string> codes;
        for (const std::uint16_t code : font.unreadable) codes.push_back(CodeName(code));
        report.Lose(codes.size(), "glyphs", "damaged records in the font", codes);
    }
    return glyphs;
}

}  // namespace formats
