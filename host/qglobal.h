#pragma once
// Text services of the host kernel: localised texts, the font folder and the
// conversion between UTF-16 and the host's ANSI code page.
#include "framework/cstring.h"

class QGlobal {
public:
    // The host's text for an upper-case key in its current language, or def.
    static CString gf_Str(const char* key, const char16_t* def);

    // Folder of the host's font files (created when missing).
    static CString gf_GetFontPath();

    // A new NUL-terminated copy of text in the ANSI code page; free with delete[].
    static char* gf_StrToCharDelBuf(const CString& text);

    // Writes at most n UTF-16 code units of text into out; returns how many
    // (0 for an empty text).
    static int gf_AsciiToDoubleByte(const CString& text, char16_t* out, int n);

    // The ANSI form of *ch in bytes[0], bytes[1] (bytes[1] = 0 for a one-byte form).
    // Returns the number of bytes of the form; see the kernel's documentation for
    // characters that have no form in the code page.
    static int gf_UnicodeToAnsi(const char16_t* ch, unsigned char* bytes, int size);

    // (bytes[0] << 8) | bytes[1].
    static unsigned short gf_CharToDoubleByte(const unsigned char* bytes);
};
