#pragma once
// Unicode characters and the character codes of a font file, by the rule the
// editor uses for a typed character in a given ANSI code page: a character
// up to U+00FF is its own code, any other the code of its form in the code
// page. While a CodePageScope lives, the kernel converts in its code page.
#include <cstdint>
#include <optional>
#include <string>

namespace formats {

class CodePageScope {
  public:
    // False from ok() when the C library has no converter for codePage.
    explicit CodePageScope(int codePage);
    ~CodePageScope();
    CodePageScope(const CodePageScope&) = delete;
    CodePageScope& operator=(const CodePageScope&) = delete;
    bool ok() const { return m_ok; }
    int CodePage() const { return m_codePage; }

  private:
    int m_codePage;
    int m_previous;
    bool m_ok;
};

// The code of c; nullopt with the reason ("has no form in code page 936") when
// it has none.
std::optional<std::uint16_t> CodeOfCharacter(char32_t c, std::string& reason);

// The character stored under code: the one whose code it is. Nullopt for a
// code that no character has (a lone lead byte of a double-byte code page).
std::optional<char32_t> CharacterOfCode(std::uint16_t code);

}  // namespace formats
