/*
 * Turns the typed filter into two lists of inclusive ranges, one of Unicode characters and one of
 * font codes, and tests entries against them. Parse splits the text into terms, BoundOf decides
 * for each end whether it names a character or a code, and a single value is stored as a range
 * with equal ends. Matches then needs no knowledge of how a term was written.
 */
#include "tarvo3/fontview/glyph_filter.h"

#include "framework/cstring.h"
#include "tarvo3/texts/host_texts.h"

namespace {

struct Bound {
    std::uint32_t value = 0;
    bool isCode = false;  // a code of the font, not a character
};

// The ideographic and full-width commas separate too. A separator can still be asked for by its
// number, as U+2C for the comma.
bool IsSeparator(char16_t ch) {
    return ch == u' ' || ch == u',' || ch == u'\t' || ch == u'\u3001' || ch == u'\uFF0C';
}

std::optional<std::uint32_t> Number(const std::u16string& digits, int base) {
    // Eight digits are the most that fit 32 bits in base 16, so value cannot overflow.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char16_t ch : digits) {
        int digit = -1;
        if (ch >= u'0' && ch <= u'9') digit = ch - u'0';
        if (base == 16 && ch >= u'a' && ch <= u'f') digit = ch - u'a' + 10;
        if (base == 16 && ch >= u'A' && ch <= u'F') digit = ch - u'A' + 10;
        if (digit < 0) return std::nullopt;
        // "4E" in base 16 gives 4 * 16 + 14 = 78.
        value = value * base + digit;
    }
    return value;
}

// A bound of a range: one character, U+hex, 0xhex or a decimal number.
std::optional<Bound> BoundOf(const std::u16string& text) {
    // A digit is left out here, so that "7" falls through to the decimal case and means code 7,
    // not the character U+0037.
    if (text.size() == 1 && !(text[0] >= u'0' && text[0] <= u'9')) return Bound{text[0], false};
    if (text.size() > 2 && (text[0] == u'U' || text[0] == u'u') && text[1] == u'+')
        if (auto v = Number(text.substr(2), 16); v && *v <= 0xFFFF) return Bound{*v, false};
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        if (auto v = Number(text.substr(2), 16); v && *v <= 0xFFFF) return Bound{*v, true};
    if (auto v = Number(text, 10); v && *v <= 0xFFFF) return Bound{*v, true};
    if (text.size() == 1) return Bound{text[0], false};  // a digit typed alone is a number
    return std::nullopt;
}

std::string Utf8(const std::u16string& text) {
    return CString(text).ToUtf8();
}

}  // namespace

bool GlyphFilter::Parse(const std::u16string& text, std::string* error) {
    // Earlier ranges are dropped first. After a failure the filter holds the terms read before the
    // bad one, so a caller should discard it, as the font window does.
    m_units.clear();
    m_codes.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        const std::u16string term = text.substr(i, end - i);
        i = end;
        // A '-' between two bounds makes a range; a lone '-' is the character.
        const auto dash = term.find(u'-', 1);
        // The search starts at the second character, so a leading '-' can itself be a bound: "--/"
        // runs from '-' to '/'. A trailing one, as in "A-", makes no range, and the term is taken
        // as two characters.
        if (dash != std::u16string::npos && dash + 1 < term.size()) {
            const auto first = BoundOf(term.substr(0, dash));
            const auto last = BoundOf(term.substr(dash + 1));
            // Both ends must be of one kind, since codes and characters are different numberings:
            // "A-0x5A" is refused, and so is "A-9", whose 9 is a code.
            if (!first || !last || first->isCode != last->isCode) {
                *error = HostText(
                             "\"%1\" is no range: give two characters (A-Z, U+4E00-U+9FFF) "
                             "or two codes (0x41-0x5A)")
                             .arg(QString::fromStdString(Utf8(term)))
                             .toStdString();
                return false;
            }
            if (first->value > last->value) {
                *error = HostText("\"%1\" runs backwards")
                             .arg(QString::fromStdString(Utf8(term)))
                             .toStdString();
                return false;
            }
            (first->isCode ? m_codes : m_units).push_back({first->value, last->value});
            continue;
        }
        if (const auto bound = BoundOf(term)) {
            (bound->isCode ? m_codes : m_units).push_back({bound->value, bound->value});
            continue;
        }
        // Several characters typed together: each of them.
        for (char16_t ch : term) m_units.push_back({ch, ch});
    }
    return true;
}

// One hit in either list is enough. An entry without a character can be found by its code alone.
bool GlyphFilter::Matches(std::uint16_t code, std::optional<char16_t> unit) const {
    if (IsEmpty()) return true;
    for (const Range& r : m_codes)
        if (code >= r.first && code <= r.last) return true;
    if (unit)
        for (const Range& r : m_units)
            if (*unit >= r.first && *unit <= r.last) return true;
    return false;
}
