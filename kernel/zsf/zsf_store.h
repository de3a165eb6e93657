#pragma once
// Building the new content of a font file in which one character's glyph and
// bearings are stored. The result has the arrangement of a rebuilt file: the
// header, both tables, then for each code in increasing order its curve record
// and its size record with its kerning pairs, without gaps. Every other
// character's records are copied byte for byte; records that two codes share
// stay shared.
#include <cstdint>
#include <span>
#include <vector>

#include "kernel/zsf/zsf_records.h"

namespace zsf {

enum class StoreProblem {
    None,
    DamagedFile,       // not a sound font file (header, tables or any record)
    NotVersion2,       // glyphs are stored only into version 2.0 (512) files
    GlyphNotStorable,  // too many curves or points, or a value that is not finite
    TooLarge,          // the new content would not be addressable by 32-bit offsets
};

// The character keeps the kerning pairs of its old size record, if it had one.
// The tables grow to code + 1 entries when code has none yet.
StoreProblem BuildFileWithGlyph(std::span<const std::uint8_t> oldFile, std::uint16_t code,
                                const Glyph& glyph, float left, float right,
                                std::vector<std::uint8_t>& out);

}  // namespace zsf
