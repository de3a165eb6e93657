#pragma once
// The font window's filter, as the user types it: terms separated by blanks
// or commas, each a character ("A", or several at once: "Hello"), a Unicode
// character ("U+4E2D"), a character code of the font ("0xD6D0", or decimal
// "65"), or a range of either ("A-Z", "U+4E00-U+9FFF", "0x41-0x5A"). A code
// matches when any term does; an empty filter matches every code.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GlyphFilter {
  public:
    // False with the reason in *error for a text that is no filter.
    bool Parse(const std::u16string& text, std::string* error);

    // Whether the character stored under code (unit: its character, if any)
    // passes the filter.
    bool Matches(std::uint16_t code, std::optional<char16_t> unit) const;
    bool IsEmpty() const { return m_units.empty() && m_codes.empty(); }

  private:
    struct Range {
        std::uint32_t first, last;
    };
    std::vector<Range> m_units;  // Unicode ranges
    std::vector<Range> m_codes;  // code ranges
};
