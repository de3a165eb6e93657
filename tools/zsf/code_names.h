#pragma once
// Naming a character code as the user knows it: by its number and by the
// character it stands for, found back through the host's ANSI code page.
#include <cstdint>
#include <optional>
#include <string>

// The character (UTF-8) that the editor stores under code: the typed unit
// whose code it is. Nullopt for a control character or a code that no
// character maps to (a code the code page does not decode, or decodes to a
// character stored under another code).
std::optional<std::string> CharacterOfCode(std::uint16_t code);

// "65 'A'" for printable ASCII, "54992 (0xD6D0) '中'" for other codes with a
// character, "7 (0x0007)" for codes without one.
std::string NameOfCode(std::uint16_t code);
