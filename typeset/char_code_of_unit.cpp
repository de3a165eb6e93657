/*
 * Converts between typed units and stored codes through the host's ANSI code page, with codes up
 * to 255 standing for themselves. The way back checks its result by running the forward way on it.
 */
#include "typeset/char_code_of_unit.h"

#include "fontfile/char_code.h"
#include "host/qglobal.h"

std::optional<std::uint16_t> CodeOfUnit(char16_t ch) {
    if (ch <= 255) return ch;
    unsigned char bytes[2] = {0, 0};
    if (QGlobal::gf_UnicodeToAnsi(&ch, bytes, 2) == 0) return std::nullopt;
    return CharCodeOfText(CString(std::u16string(1, ch)), HostCharCodeConversion());
}

std::optional<char16_t> UnitOfCode(std::uint16_t code) {
    if (code <= 255) return static_cast<char16_t>(code);
    // A one-byte form's byte is stored sign-extended (0x80 as 0xFF80).
    const bool oneByte = code >= 0xFF80;
    const char bytes[2] = {static_cast<char>(oneByte ? code & 0xFF : code >> 8),
                           static_cast<char>(code & 0xFF)};
    const CString text = QGlobal::gf_AnsiToStr(bytes, oneByte ? 1 : 2);
    if (text.GetLength() != 1 || text[0] == u'\uFFFD') return std::nullopt;
    // Accepting only a code that CodeOfUnit gives back keeps the two functions inverse to each
    // other.
    const auto back = CodeOfUnit(text[0]);
    if (!back || *back != code) return std::nullopt;
    return text[0];
}
