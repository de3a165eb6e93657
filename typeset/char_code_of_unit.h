#pragma once
// Typed characters and the codes the editor stores them under, both ways, by
// the editor's own rule in the host's ANSI code page.
#include <cstdint>
#include <optional>

// The code of the typed UTF-16 unit ch: itself when 255 or less, else the code
// of its ANSI form. Nullopt for a unit without a form (a surrogate, or a
// character the code page lacks), which no glyph can be stored for.
std::optional<std::uint16_t> CodeOfUnit(char16_t ch);

// The UTF-16 unit that is stored under code, so that the kernel's reader
// (which looks glyphs up by the typed character) finds it; nullopt for a code
// that no character of the code page gives.
std::optional<char16_t> UnitOfCode(std::uint16_t code);
