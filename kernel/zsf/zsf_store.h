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

// The new content as pieces to be written one after the other: the new header
// and tables, the new records, and runs of the old file's bytes (which the old
// content must outlive).
struct StoredFile {
    StoredFile() = default;
    StoredFile(StoredFile&&) = default;  // the pieces keep pointing at the moved buffers
    StoredFile& operator=(StoredFile&&) = default;
    StoredFile(const StoredFile&) = delete;  // a copy's pieces would name the original
    StoredFile& operator=(const StoredFile&) = delete;

    std::vector<std::uint8_t> front;    // header and both tables
    std::vector<std::uint8_t> records;  // the stored character's two records
    std::vector<std::span<const std::uint8_t>> pieces;
    std::uint64_t size = 0;

    std::vector<std::uint8_t> Bytes() const;  // the pieces joined
};

// The character keeps the kerning pairs of its old size record, if it had one.
// The tables grow to code + 1 entries when code has none yet.
StoreProblem BuildFileWithGlyph(std::span<const std::uint8_t> oldFile, std::uint16_t code,
                                const Glyph& glyph, float left, float right, StoredFile& out);

}  // namespace zsf
