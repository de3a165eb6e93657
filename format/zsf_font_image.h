#pragma once
// A whole Zsf font file held in memory and validated record by record, with
// lookups by character code.
//
// What ValidateFont guarantees when it returns Ok, for as long as the bytes
// live and are not changed:
//  - the header has the magic, nVersion is not 256 and nCharCount is at most
//    65536 (CharCount());
//  - when nCharCount is not 0, both offset tables lie inside the bytes, after
//    the header, without sharing bytes;
//  - every record that a table entry of 282 or more names lies whole inside the
//    bytes: a curve record with all its curves and points, a size record with
//    all its kerning pairs;
//  - no record shares bytes with the header, a table or another record, except
//    that several codes may name the very same record (SharedRecords()).
// So every lookup below reads inside the bytes: none of them can fail for a
// range, and each returns "none" only where the font has no record. Values
// are given as stored: a coordinate, bearing or kerning may still be a NaN,
// which readers that need finite numbers check themselves.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "format/zsf_layout.h"
#include "format/zsf_outcome.h"
#include "format/zsf_records.h"
#include "format/zsf_tables.h"
#include "format/zsf_walk.h"
#include "framework/byte_reader.h"

namespace zsf {

class FontImage {
  public:
    const ByteReader& File() const { return m_file; }
    const TableLayout& Layout() const { return m_layout; }
    std::uint32_t CharCount() const { return m_layout.charCount; }
    std::uint32_t Version() const { return m_layout.version; }
    bool SharedRecords() const { return m_sharedRecords; }

    // The table entries of code: the record's offset, 0 when code has none
    // (also for a code of CharCount() or above).
    std::uint32_t CurveEntry(std::uint32_t code) const {
        return code < m_layout.charCount ? *m_curveTable.U32(kTableEntrySize * code) : 0;
    }
    std::uint32_t SizeEntry(std::uint32_t code) const {
        return code < m_layout.charCount ? *m_sizeTable.U32(kTableEntrySize * code) : 0;
    }
    bool HasGlyph(std::uint32_t code) const { return CurveLength(code) > 0; }
    bool HasSize(std::uint32_t code) const { return SizeLength(code) > 0; }
    // Lengths of code's records (the size record with its pairs); 0 when none.
    std::uint32_t CurveLength(std::uint32_t code) const {
        return code < m_curveLengths.size() ? m_curveLengths[code] : 0;
    }
    std::uint32_t SizeLength(std::uint32_t code) const {
        return code < m_sizeLengths.size() ? m_sizeLengths[code] : 0;
    }
    // The bytes of code's records; empty when none.
    std::span<const std::uint8_t> CurveRecord(std::uint32_t code) const;
    std::span<const std::uint8_t> SizeRecord(std::uint32_t code) const;

    std::optional<Glyph> GlyphOf(std::uint32_t code) const;  // values as stored
    std::optional<SizeData> SizeOf(std::uint32_t code) const;
    std::vector<KernPair> PairsOf(std::uint32_t code) const;

    // Walks code's glyph (see zsf_walk.h); Ok and nothing visited when code has none.
    template <typename Visitor>
    Outcome WalkGlyph(std::uint32_t code, WorkBudget& budget, Visitor&& visitor) const {
        if (!HasGlyph(code)) return {};
        return WalkCurveRecord(m_file, CurveEntry(code), budget, visitor);
    }
    template <typename Visitor>
    Outcome WalkPairs(std::uint32_t code, WorkBudget& budget, Visitor&& visitor) const {
        if (!HasSize(code)) return {};
        return WalkKernPairs(m_file, SizeEntry(code), budget, visitor);
    }

  private:
    friend Outcome ValidateFont(std::span<const std::uint8_t> bytes, FontImage& image,
                                WorkBudget& budget);
    ByteReader m_file;
    TableLayout m_layout;
    // The two tables, read in place: nCharCount entries each.
    ByteReader m_curveTable, m_sizeTable;
    // Record lengths by code, 0 for an absent record. A record of 4 GiB or
    // more is refused (TooLarge): no file whose offsets are 32 bits needs one.
    std::vector<std::uint32_t> m_curveLengths;
    std::vector<std::uint32_t> m_sizeLengths;
    bool m_sharedRecords = false;
};

// Validates bytes as a version 2.0 layout font (see the guarantees above):
// Ok, or the first fault found (the codes of CheckHead, Version1,
// RecordIncomplete, RecordsOverlap, WorkBudgetExceeded, TooLarge for a record
// of 4 GiB or more) with its offset and,
// for a record, its character code. On failure image is empty. bytes must stay
// alive as long as image is used. The work is bounded by the size of bytes
// even without a budget: each record is measured once, in file order.
Outcome ValidateFont(std::span<const std::uint8_t> bytes, FontImage& image, WorkBudget& budget);
inline Outcome ValidateFont(std::span<const std::uint8_t> bytes, FontImage& image) {
    WorkBudget unlimited;
    return ValidateFont(bytes, image, unlimited);
}

// True when the spans share no bytes, where spans of one kind that start at the
// same offset count as one; *shared tells whether there were such. Spans in
// increasing order (as in every file the writers make) need no sorting. On
// failure *firstOverlap is the offset of a span that overlaps another.
struct ByteSpan {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    int kind = 0;
};
bool SpansAreDisjoint(std::vector<ByteSpan>& spans, bool* shared = nullptr,
                      std::uint64_t* firstOverlap = nullptr);

}  // namespace zsf
