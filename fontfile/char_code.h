#pragma once
// The character code under which a typed text is stored in a font file: the
// first value of the host's text conversion when it is 255 or less, otherwise
// the code of that character's form in the ANSI code page.
#include <cstdint>

#include "framework/cstring.h"

// The three host conversions the rule uses; tests replace them to control the rule.
class CharCodeConversion {
  public:
    virtual ~CharCodeConversion() = default;
    // Writes at most n values for text into out (room for n + 1); returns how many.
    virtual int AsciiToDoubleByte(const CString& text, char16_t* out, int n) const = 0;
    // The ANSI form of *ch in bytes[0], bytes[1].
    virtual void UnicodeToAnsi(const char16_t* ch, unsigned char* bytes, int size) const = 0;
    // The 16-bit code of the double-byte character in bytes[0], bytes[1].
    virtual std::uint16_t CharToDoubleByte(const unsigned char* bytes) const = 0;
};

// The host's conversions (QGlobal's gf_AsciiToDoubleByte, gf_UnicodeToAnsi and
// gf_CharToDoubleByte), which the editor uses.
const CharCodeConversion& HostCharCodeConversion();

// The code of text: 0 for an empty text or when the conversion gives nothing.
// A one-byte ANSI form (second byte 0 or '#') gives its byte as a signed 8-bit
// value widened to 16 bits, so 0x80..0xFF become 0xFF80..0xFFFF.
std::uint16_t CharCodeOfText(const CString& text, const CharCodeConversion& conversion);
