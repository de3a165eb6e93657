/*
 * Turns typed text into the code its glyph is stored under: UTF-8 becomes UTF-16, must come out as
 * exactly one unit, and that unit is then mapped to a code.
 */
#include "tools/zsf/char_codes.h"

#include "framework/cstring.h"
#include "host/qglobal.h"
#include "kernel/zsf/zsf_char_code.h"

std::optional<std::uint16_t> CodeOfTypedUnit(char16_t ch) {
    if (ch <= 255) return ch;
    unsigned char bytes[2] = {0, 0};
    if (QGlobal::gf_UnicodeToAnsi(&ch, bytes, 2) == 0) return std::nullopt;
    return zsf::CodeOfTypedChar(ch);
}

std::optional<std::uint16_t> CodeOfOneChar(std::string_view utf8, std::string& error) {
    const CString text = CString::FromUtf8(utf8);
    if (text.GetLength() != 1) {
        // U+1F600 arrives as the two units 0xD83D 0xDE00, so a leading high surrogate picks the
        // out-of-range message.
        error = text.IsEmpty() ? "the character is empty"
                : text.GetLength() == 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF
                    ? "\"" + std::string(utf8) + "\" lies outside the 16-bit range of codes"
                    : "\"" + std::string(utf8) + "\" is more than one character";
        return std::nullopt;
    }
    const auto code = CodeOfTypedUnit(text[0]);
    if (!code) error = "\"" + std::string(utf8) + "\" has no form in the ANSI code page";
    return code;
}
