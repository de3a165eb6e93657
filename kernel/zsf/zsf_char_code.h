#pragma once
// The character code under which the editor stores a typed character, by the
// same rule as the editor: a UTF-16 code unit of 255 or less is its own code;
// any other is replaced by the code of its form in the host's ANSI code page
// (a double-byte form gives its two bytes as a 16-bit code, a one-byte form its
// byte as a signed 8-bit value widened to 16 bits).
#include <cstdint>

namespace zsf {
std::uint16_t CodeOfTypedChar(char16_t ch);
}
