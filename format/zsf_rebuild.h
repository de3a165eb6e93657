#pragma once
// The one whole-file rebuild of a Zsf font: the file is validated whole
// (zsf_font_image.h), then laid out again with the arrangement of a rebuilt
// file: the header with both tables right behind it, then for each code in
// increasing order its curve record and its size record with its kerning
// pairs, without gaps. Every record is carried over byte for byte except the
// ones the operation changes; codes that name the very same record keep
// naming one copy of it (a changed record becomes its own).
//
// The operations built on it: storing a glyph, storing a kerning pair. The
// header rewrite and the upgrade of a 1.0 file sit beside them.
#include <cstdint>
#include <span>
#include <vector>

#include "format/zsf_head.h"
#include "format/zsf_outcome.h"
#include "format/zsf_records.h"

namespace zsf {

// The new content as pieces to be written one after the other: the new header
// and tables, the changed records, and runs of the old file's bytes (which the
// old content must outlive).
struct RebuiltFile {
    RebuiltFile() = default;
    RebuiltFile(RebuiltFile&&) = default;  // the pieces keep pointing at the moved buffers
    RebuiltFile& operator=(RebuiltFile&&) = default;
    RebuiltFile(const RebuiltFile&) = delete;  // a copy's pieces would name the original
    RebuiltFile& operator=(const RebuiltFile&) = delete;

    std::vector<std::uint8_t> front;    // header and both tables
    std::vector<std::uint8_t> records;  // the changed records
    std::vector<std::span<const std::uint8_t>> pieces;
    std::uint64_t size = 0;

    std::vector<std::uint8_t> Bytes() const;  // the pieces joined
};

// Stores glyph and both bearings as code: its curve record and a new size
// record that keeps the kerning pairs of its old one, if it had one. The
// tables grow to code + 1 entries when code has none yet. Refused: any
// validation fault, NotVersion2 (only 512 takes glyphs), GlyphNotStorable
// (charCode: code), TooLarge.
Outcome StoreGlyph(std::span<const std::uint8_t> oldFile, std::uint16_t code, const Glyph& glyph,
                   float left, float right, RebuiltFile& out);

// Stores kerning for the pair (first, second): in second's size record every
// pair naming first takes the new value, or, when none does, one pair is
// added behind the others and the count grows by one. A second without a size
// record leaves the file rebuilt but without the pair (pairStored false). A
// new content shorter than the old file is followed by the old file's
// remaining bytes, as a rewrite in place would leave them. Any version but
// 256 is taken. Refused: TooShort, NoMagic, Version1, TooManyChars,
// NoTableEntry (second not below nCharCount; checked before the tables), any
// other validation fault, PairsFull, TooLarge.
Outcome RebuildForKerning(std::span<const std::uint8_t> oldFile, std::uint16_t first,
                          std::uint16_t second, float kerning, RebuiltFile& out, bool& pairStored);

// Overwrites the first 282 bytes of file with head, every other byte kept.
// TooShort or NoMagic (file left alone) when file holds no font header.
Outcome ReplaceHead(std::vector<std::uint8_t>& file, const FontHead& head);

}  // namespace zsf
