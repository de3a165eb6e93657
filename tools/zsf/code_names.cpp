#include "tools/zsf/code_names.h"

#include "framework/cstring.h"
#include "host/qglobal.h"
#include "tools/zsf/char_codes.h"
#include "tools/zsf/tool_output.h"

std::optional<std::string> CharacterOfCode(std::uint16_t code) {
    char16_t unit = 0;
    if (code <= 0xFF) {
        unit = code;
    } else {
        // A double-byte form is its two bytes; codes 0xFF80 and above are a
        // one-byte form above 0x7F, widened with its sign.
        char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        const bool oneByte = code >= 0xFF80;
        const CString text = QGlobal::gf_AnsiToStr(oneByte ? bytes + 1 : bytes, oneByte ? 1 : 2);
        if (text.GetLength() != 1) return std::nullopt;
        unit = text[0];
    }
    if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0)) return std::nullopt;
    if (CodeOfTypedUnit(unit) != code) return std::nullopt;
    return CString(std::u16string(1, unit)).ToUtf8();
}

std::string NameOfCode(std::uint16_t code) {
    const std::string number = DescribeCode(code);
    if (code >= 0x21 && code <= 0x7E) return number;  // the character is in it already
    const auto character = CharacterOfCode(code);
    return character ? number + " '" + *character + "'" : number;
}
