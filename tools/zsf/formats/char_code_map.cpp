/*
 * Maps characters to 16-bit codes and back through the current ANSI code page, so the answers hold
 * only for the page in force at the call.
 */
#include "tools/zsf/formats/char_code_map.h"

#include "kernel/code_page.h"
#include "tools/zsf/char_codes.h"

namespace formats {

CodePageScope::CodePageScope(int codePage)
    : m_codePage(codePage), m_previous(AnsiCodePage::Current()) {
    m_ok = AnsiCodePage::SetCurrent(codePage);
}

CodePageScope::~CodePageScope() {
    // After a failed switch there is nothing to undo.
    if (m_ok) AnsiCodePage::SetCurrent(m_previous);
}

std::optional<std::uint16_t> CodeOfCharacter(char32_t c, std::string& reason) {
    if (c > 0xFFFF) {
        reason = "lies outside the 16 bits of a character code";
        return std::nullopt;
    }
    const auto code = CodeOfTypedUnit(static_cast<char16_t>(c));
    if (!code) reason = "has no form in code page " + std::to_string(AnsiCodePage::Current());
    return code;
}

std::optional<char32_t> CharacterOfCode(std::uint16_t code) {
    if (code <= 0xFF) return code;
    std::string bytes;
    // A single byte from 0x80 up is stored sign-extended, so 0xFF80 is the byte 0x80; other codes
    // are lead byte, then trail byte.
    if (code >= 0xFF80)
        bytes = std::string(1, static_cast<char>(code & 0xFF));
    else
        bytes = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    const std::u16string text = AnsiCodePage::Decode(bytes);
    if (text.size() != 1 || text[0] == u'\uFFFD') return std::nullopt;
    std::string reason;
    // Converting back must give the same code, which rejects bytes whose character belongs to
    // another code.
    if (CodeOfCharacter(text[0], reason) != code) return std::nullopt;
    return text[0];
}

}  // namespace formats
