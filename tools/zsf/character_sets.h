#pragma once
// The character sets a font's coverage is measured against, row by row. The
// GB2312 levels and GBK are enumerated by decoding every double-byte code of
// the set's layout through the C library's converter, so the characters are
// the code page's own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CharacterRow {
    std::string label;                 // "0x20-0x2F", "row 16 (0xB0)"
    std::vector<char16_t> characters;  // UTF-16 units, in code order
};

struct CharacterRows {
    std::string name;
    std::vector<CharacterRow> rows;
    std::size_t Size() const;
};

// "ascii" (the 95 printable characters), "latin1" (those and U+00A0 to
// U+00FF), "gb2312-1" (the 3755 hanzi of level 1, rows 16 to 55), "gb2312-2"
// (level 2, rows 56 to 87), "gb2312" (every row, symbols included), "gbk".
// Nullopt for another name, or when the converter lacks the code page.
std::optional<CharacterRows> CharacterSetNamed(std::string_view name);

// The names CharacterSetNamed knows, as the help lists them.
inline constexpr std::string_view kCharacterSetNames = "ascii|latin1|gb2312-1|gb2312-2|gb2312|gbk";
