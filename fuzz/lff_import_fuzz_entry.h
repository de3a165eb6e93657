#pragma once
// The LibreCAD font reader over arbitrary bytes, and the font an import would build
// from what it read (the fuzz target lff_import_fuzz and the replay of its
// fixtures).
#include <cstddef>
#include <cstdint>

void LffImportFuzzOneInput(const std::uint8_t* data, std::size_t size);
