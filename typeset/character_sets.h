#pragma once
// Sets of characters a font is checked against: printable ASCII and the two
// levels of the GB2312 national standard (3 755 common hanzi in pinyin order,
// 3 008 rarer ones by radical), enumerated through the C library's iconv.
#include <string>
#include <vector>

enum class CharacterSet { Ascii, Gb2312Level1, Gb2312Level2 };

// The set's characters as UTF-16 units, in the set's own order; empty when the
// C library cannot convert GB2312.
std::vector<char16_t> CharactersOf(CharacterSet set);

// "ASCII", "GB2312 level 1", "GB2312 level 2".
const char* NameOf(CharacterSet set);
