#pragma once
// The character each stored glyph stands for, for formats keyed by Unicode:
// the one whose code it is in the code page (see char_code_map.h). Glyphs
// without one, and characters the target cannot hold, go into the report.
#include <vector>

#include "tools/zsf/formats/loss_report.h"
#include "tools/zsf/formats/zsf_font_content.h"

namespace formats {

struct GlyphWithCharacter {
    const StoredGlyph* glyph = nullptr;
    char32_t character = 0;
};

enum class CharacterRule {
    AnyCharacter,
    XmlCharacter,  // XML 1.0 holds no control characters but tab, newline and return
};

std::vector<GlyphWithCharacter> GlyphsWithCharacters(const ZsfFontContent& font, CharacterRule rule,
                                                     LossReport& report);

// "65 'A'", as the reports name a code.
std::string CodeName(std::uint16_t code);

}  // namespace formats
