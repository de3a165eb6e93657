#pragma once
// The glyph classes of an SVG font's <hkern>: u1/u2 list characters (or
// strings), Unicode ranges "U+0041-005A" and wildcards "U+00??"; g1/g2 list
// glyph names. A class names every glyph that any entry matches.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

// The glyphs of the font by what kerning can name them by.
struct KerningIndex {
    std::map<char32_t, std::size_t> byCharacter;   // glyphs of one character
    std::map<std::u32string, std::size_t> byText;  // any glyph by its text
    std::map<std::string, std::size_t> byName;
};

// The glyphs (indices, ascending, each once) that the u and g lists of one side
// name; nullopt with the reason for an entry that is no valid range.
std::optional<std::vector<std::size_t>> KerningClass(std::u32string_view unicodeList,
                                                     std::string_view nameList,
                                                     const KerningIndex& index, std::string& error);

}  // namespace formats
