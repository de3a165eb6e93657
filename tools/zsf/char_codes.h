#pragma once
// Characters typed by the user (UTF-8 on the command line) and the character
// codes under which the editor stores them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The code the editor stores the typed UTF-16 unit ch under: 255 or less is
// itself, any other unit the code of its form in the host's ANSI code page.
// Nullopt for a unit without such a form (a surrogate, or a character the code
// page lacks), which no glyph can be stored for.
std::optional<std::uint16_t> CodeOfTypedUnit(char16_t ch);

// The code of a text that holds exactly one character; nullopt with the reason
// in error otherwise.
std::optional<std::uint16_t> CodeOfOneChar(std::string_view utf8, std::string& error);
