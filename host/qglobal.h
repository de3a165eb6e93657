#pragma once
// Text services of the host kernel: localised texts, the font folder and the
// conversion between UTF-16 and the host's ANSI code page (a host setting,
// 936 by default).
//
// A character without a form in the code page (a lone surrogate, a surrogate
// pair, a character the code page lacks) never takes the code of another
// character: gf_UnicodeToAnsi returns 0 for it and leaves only zero bytes, and
// gf_StrToCharDelBuf leaves it out (gf_HasAnsiForm tells beforehand).
#include "framework/cstring.h"

class QGlobal {
  public:
    // The host's text for an upper-case key in its current language, or def
    // (empty for a null def) when the host's table has none.
    static CString gf_Str(const char* key, const char16_t* def);

    // Folder of the host's font files (created when missing).
    static CString gf_GetFontPath();

    // A new NUL-terminated copy of text in the ANSI code page; free with
    // delete[]. Never null; characters without a form are left out.
    static char* gf_StrToCharDelBuf(const CString& text);

    // Writes at most n UTF-16 code units of text into out, then a 0 unit when
    // fewer than n were written; returns how many (0 for an empty text, a null
    // out or n <= 0). A surrogate pair gives its two units.
    static int gf_AsciiToDoubleByte(const CString& text, char16_t* out, int n);

    // The ANSI form of the one UTF-16 unit *ch in bytes[0], bytes[1]
    // (bytes[1] = 0 for a one-byte form). First sets bytes[0 .. size) to 0;
    // returns the number of bytes of the form. Returns 0, with only zero
    // bytes, for a unit that has no form of at most size bytes: a surrogate
    // (half of a pair, or lone), or a character the code page lacks. Null
    // arguments or size <= 0 give 0.
    static int gf_UnicodeToAnsi(const char16_t* ch, unsigned char* bytes, int size);

    // (bytes[0] << 8) | bytes[1]; 0 for null.
    static unsigned short gf_CharToDoubleByte(const unsigned char* bytes);

    // True when every character of text has a form in the ANSI code page.
    static bool gf_HasAnsiForm(const CString& text);

    // Wide text of ANSI bytes (length < 0: up to the first NUL). A byte that
    // starts no valid sequence becomes U+FFFD.
    static CString gf_AnsiToStr(const char* bytes, int length = -1);
};
