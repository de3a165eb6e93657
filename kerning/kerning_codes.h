#pragma once
// The two characters of a kerning pair as the user typed them. Each has two
// forms: the UTF-16 unit the host's conversion gives (what the font reader's
// LoadChar takes, as it maps a typed character itself), and the character code
// under which the glyph editor stores that character (what keys the size
// records, the kerning pairs and the file's tables). Below 256 both are equal;
// a CJK character's code is its double-byte form in the ANSI code page.
#include <cstdint>

#include "framework/cstring.h"

struct KerningPairChars {
    int count = 0;  // how many of the two the text gives: 0, 1 or 2
    char16_t firstTyped = 0;
    char16_t secondTyped = 0;
    std::uint16_t firstCode = 0;   // c1, the left-hand character
    std::uint16_t secondCode = 0;  // c2, the right-hand character
};

// The first two characters of text; further ones are ignored.
KerningPairChars KerningPairCharsOf(const CString& text);
