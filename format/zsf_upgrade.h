#pragma once
// The upgrade of a version 1.0 font file to the 2.0 layout. Version 1.0 (see
// docs/zsf-format.md): the same header with nVersion 256, one offset table of
// nCharCount entries at nCurveTablePos, and per character a glyph record of
// f32 left bearing, f32 right bearing, u16 curve count and curves of u16 point
// count and 8-byte points (f32 x, f32 y).
#include <cstdint>
#include <span>
#include <vector>

#include "format/zsf_outcome.h"

namespace zsf {

// The 2.0 file with every glyph and both bearings of each character: the
// header as read with nVersion 512, both tables, then per code its curve
// record (curve heads 0) and its size record without kerning pairs.
// Refused: TooShort, NoMagic, NotVersion1, TooManyChars, TableOverlapsHeader,
// TableOutsideFile, RecordIncomplete (charCode: the first code naming it),
// RecordsOverlap, ValueNotFinite, TooLarge.
Outcome BuildVersion2FromVersion1(std::span<const std::uint8_t> oldFile,
                                  std::vector<std::uint8_t>& out);

}  // namespace zsf
