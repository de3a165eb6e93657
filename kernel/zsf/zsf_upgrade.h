#pragma once
// The upgrade of a version 1.0 font file to the 2.0 layout. Version 1.0 (see
// docs/zsf-format.md): the same header with nVersion 256, one offset table of
// nCharCount entries at nCurveTablePos, and per character a glyph record of
// f32 left bearing, f32 right bearing, u16 curve count and curves of u16 point
// count and 8-byte points (f32 x, f32 y).
#include <cstdint>
#include <span>
#include <vector>

namespace zsf {

enum class UpgradeProblem {
    None,
    NotVersion1,  // no font file, or not of version 1.0
    DamagedFile,  // table or record outside the file, overlapping records,
                  // more than 65536 entries, a value that is no finite number
    TooLarge,     // the new content would not be addressable by 32-bit offsets
};

// The 2.0 file with every glyph and both bearings of each character: the
// header as read with nVersion 512, both tables, then per code its curve
// record (curve heads 0) and its size record without kerning pairs.
UpgradeProblem BuildVersion2FromVersion1(std::span<const std::uint8_t> oldFile,
                                         std::vector<std::uint8_t>& out);

}  // namespace zsf
