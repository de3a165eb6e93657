#pragma once
// The editor's reading, recognising and rewriting of font headers over
// arbitrary file bytes (the fuzz target font_head_fuzz and the replay of its
// fixtures). The properties a header rewrite applies are taken from the bytes
// behind the header, so that a font file alone is an input.
#include <cstddef>
#include <cstdint>

void FontHeadFuzzOneInput(const std::uint8_t* data, std::size_t size);
