#pragma once
// Storing a kerning pair rebuilds the whole font file from its bytes through
// the format library's rebuild (format/zsf_rebuild.h, RebuildForKerning): the
// header with the tables moved right behind it, both offset tables, then for
// each code in increasing order its curve record and its size record with the
// pairs, without gaps. Every byte is carried over except the right-hand
// character's size record, in which each pair naming the left-hand character
// takes the new value, or, when none does, one pair is added behind the others
// and the count grows by one. A new content shorter than the old file is
// followed by the old file's remaining bytes, as a rewrite in place would
// leave them.
//
// The old bytes are untrusted: a file that cannot be rebuilt soundly is
// refused with nothing built. Codes that name the very same record keep naming
// one copy of it (the right-hand character's changed size record excepted,
// which becomes its own), so the new content is never longer than the old
// file plus that changed record.
#include <cstdint>
#include <span>
#include <vector>

#include "format/zsf_outcome.h"
#include "format/zsf_rebuild.h"

enum class KerningRebuildStatus {
    Rebuilt,       // the content holds the new file
    NoTableEntry,  // the right-hand code is not below nCharCount: nothing to write
    NotFontFile,   // no header with the magic, or a version 1.0 file
    Damaged,       // a table, count or record reaches beyond the bytes, records
                   // share bytes with each other, a table or the header, or
                   // nCharCount is above 65536
    TooLarge,      // the new file would place a record beyond a 32-bit offset
    PairsFull,     // the right-hand character holds 65535 pairs, none for the left-hand one
};

class KerningRebuild {
  public:
    KerningRebuildStatus status = KerningRebuildStatus::NoTableEntry;
    zsf::Outcome outcome;  // the rebuild's outcome with its details
    // False when the right-hand character has no size record: the file is
    // rebuilt all the same, but holds no pair for it.
    bool pairStored = false;

    // The new content, piece after piece: views into the old bytes (which must
    // outlive them) and into buffers of this object. Empty unless Rebuilt.
    const std::vector<std::span<const std::uint8_t>>& Pieces() const { return m_file.pieces; }
    std::uint64_t Size() const { return m_file.size; }
    // The pieces joined into one buffer.
    std::vector<std::uint8_t> Bytes() const { return m_file.Bytes(); }

  private:
    friend KerningRebuild RebuildWithKerning(std::span<const std::uint8_t>, std::uint16_t,
                                             std::uint16_t, float);
    zsf::RebuiltFile m_file;
};

// The file `old` rebuilt with kerning stored for the pair (first, second), both
// character codes as the font file keys them.
KerningRebuild RebuildWithKerning(std::span<const std::uint8_t> old, std::uint16_t first,
                                  std::uint16_t second, float kerning);
