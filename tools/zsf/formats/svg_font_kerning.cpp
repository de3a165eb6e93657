/*
 * Turns one side of an <hkern>, a list of characters and ranges and a list of glyph names, into
 * glyph indices. KerningClass splits both lists, reads "U+" entries as ranges of code points and
 * looks the others up in the caller's KerningIndex. An entry that matches no glyph adds nothing; a
 * malformed range fails the whole class.
 */
#include "tools/zsf/formats/svg_font_kerning.h"

#include <algorithm>
#include <charconv>

#include "tools/zsf/formats/unicode_text.h"

namespace formats {
namespace {

// The entries are views into the list's own text, which must outlive them. "A, B,,C" gives A, B
// and C: spaces around an entry go, and so do empty entries.
template <typename Text>
std::vector<Text> SplitList(Text list) {
    std::vector<Text> entries;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        Text entry = list.substr(0, comma);
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
        if (!entry.empty()) entries.push_back(entry);
        if (comma == Text::npos) break;
        list.remove_prefix(comma + 1);
    }
    return entries;
}

std::optional<char32_t> HexValue(std::string_view text) {
    std::uint32_t value = 0;
    // from_chars stops at the first character that is no hex digit, so the check of end is what
    // turns "41G" away.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || text.size() > 6 || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "U+0041", "U+0041-005A" or "U+00??" as the first and last code point.
std::optional<std::pair<char32_t, char32_t>> RangeOf(std::string_view text) {
    // Takes off "U+", which the caller has already checked for.
    text.remove_prefix(2);
    if (const std::size_t dash = text.find('-'); dash != std::string_view::npos) {
        const auto first = HexValue(text.substr(0, dash)), last = HexValue(text.substr(dash + 1));
        if (!first || !last || *first > *last) return std::nullopt;
        return std::pair(*first, *last);
    }
    const std::size_t wild = text.find('?');
    if (wild == std::string_view::npos) {
        const auto value = HexValue(text);
        if (!value) return std::nullopt;
        return std::pair(*value, *value);
    }
    std::string low(text), high(text);
    for (std::size_t i = wild; i < text.size(); ++i) {
        if (text[i] != '?') return std::nullopt;
        low[i] = '0';
        high[i] = 'F';
    }
    const auto first = wild == 0 ? std::optional<char32_t>(0) : HexValue(low);
    const auto last = HexValue(high);
    if (!first || !last) return std::nullopt;
    return std::pair(*first, *last);
}

}  // namespace

// Two empty lists give an empty class, not nullopt; error is set only together with nullopt.
std::optional<std::vector<std::size_t>> KerningClass(std::u32string_view unicodeList,
                                                     std::string_view nameList,
                                                     const KerningIndex& index,
                                                     std::string& error) {
    std::vector<std::size_t> glyphs;
    for (const std::u32string_view entry : SplitList(unicodeList)) {
        // The bare text "U+" is not longer than two characters and is looked up as text.
        if (entry.size() > 2 && entry[0] == U'U' && entry[1] == U'+') {
            const std::string ascii = ToUtf8(entry);
            const auto range = RangeOf(ascii);
            if (!range) {
                error = "\"" + ascii.substr(0, 40) + "\" is no Unicode range";
                return std::nullopt;
            }
            // Walks the glyphs the font has inside the range, not its code points, so a huge range
            // costs no more than the font's own glyphs.
            for (auto it = index.byCharacter.lower_bound(range->first);
                 it != index.byCharacter.end() && it->first <= range->second; ++it)
                glyphs.push_back(it->second);
            continue;
        }
        // Finds strings of several characters too, such as the text of a ligature.
        if (const auto found = index.byText.find(std::u32string(entry));
            found != index.byText.end())
            glyphs.push_back(found->second);
    }
    for (const std::string_view name : SplitList(nameList))
        if (const auto found = index.byName.find(std::string(name)); found != index.byName.end())
            glyphs.push_back(found->second);
    // A glyph may be named by character, by range and by name at once. Sorting brings its copies
    // together for unique, and without this the caller would store the same pair repeatedly.
    std::sort(glyphs.begin(), glyphs.end());
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
    return glyphs;
}

}  // namespace formats
