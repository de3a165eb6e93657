/*
 * Rebuilds a font file around one changed glyph or kerning pair, and also replaces a header in
 * place. Both rebuilding operations validate the old file, prepare the changed records in
 * out.records and hand spans of them to LayOut. LayOut writes fresh tables and uses a RecordArea
 * to list the content as pieces, while old records stay where they are and are only pointed at.
 * The old file must therefore outlive the result, and out.records must not grow once spans of it
 * are taken.
 */
#include "format/zsf_rebuild.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "format/zsf_font_image.h"
#include "format/zsf_layout.h"

namespace zsf {

namespace {

// The records of one code that the operation replaces; the others are copied.
struct Changed {
    std::uint32_t code = 0;
    // A flag that is set makes LayOut take the matching bytes instead of the old record; with both
    // unset, the code is copied like the others.
    bool curve = false;
    bool size = false;
    std::span<const std::uint8_t> curveBytes;
    std::span<const std::uint8_t> sizeBytes;
};

// Lays out the record area at the growing end of the new content. Old
// records become runs of the old bytes, one piece for each stretch of records
// that follow each other there too, so a file in code order is written in a
// few large pieces. A record that several codes share is laid out once
// (looked up only when the file has such, so a file in code order needs no map).
class RecordArea {
  public:
    // out.front must already have its full size, header and both tables, because the first piece
    // is a span over it and the first record's offset is its length. Later the entries may only be
    // overwritten in place.
    RecordArea(std::span<const std::uint8_t> old, RebuiltFile& out, bool shared)
        : m_old(old), m_out(out), m_shared(shared), m_position(out.front.size()) {
        out.pieces.push_back(out.front);
    }

    // The new offset of an old record, or nothing when a 32-bit table entry
    // cannot name it.
    std::optional<std::uint32_t> CopyOld(std::uint32_t oldOffset, std::uint32_t length, int kind) {
        if (m_shared) {
            // The kind takes the lowest bit, so a curve and a size record never share a key:
            // offset 900 gives 1800 as a curve and 1801 as a size record.
            const std::uint64_t key = (std::uint64_t{oldOffset} << 1) | static_cast<unsigned>(kind);
            const auto [found, isNew] = m_placed.try_emplace(key, 0);
            if (!isNew) return found->second;
            const auto at = PlaceOld(oldOffset, length);
            // Until here the map holds a placeholder 0. On failure it stays, which does no harm
            // because LayOut gives up at once.
            if (at) found->second = *at;
            return at;
        }
        return PlaceOld(oldOffset, length);
    }
    std::optional<std::uint32_t> PlaceNew(std::span<const std::uint8_t> record) {
        if (m_position > kMaxOffset) return std::nullopt;
        // The pending old bytes precede this record in the new file, so they must become a piece
        // first.
        EndRun();
        m_out.pieces.push_back(record);
        const auto at = static_cast<std::uint32_t>(m_position);
        m_position += record.size();
        return at;
    }
    // The old file's bytes behind the new content, as a rewrite in place leaves them.
    void KeepTail() {
        // The position in the new content doubles as the offset into the old file. With 5000 old
        // bytes and 4800 new ones, old bytes 4800 to 4999 are appended.
        if (m_position >= m_old.size()) return;
        const std::uint64_t from = m_position;
        EndRun();
        m_out.pieces.push_back(m_old.subspan(from));
        m_position = m_old.size();
    }
    std::uint64_t Finish() {
        // Without this the last run would be counted in the size but missing from the pieces.
        EndRun();
        return m_position;
    }

  private:
    std::optional<std::uint32_t> PlaceOld(std::uint32_t oldOffset, std::uint32_t length) {
        if (m_position > kMaxOffset) return std::nullopt;
        // A run grows only while the next record starts where it ends in the old file. Records at
        // 900 (20 bytes) and 920 (40 bytes) form one run of 60; a following one at 1000 starts
        // another.
        if (m_runLength == 0 || m_runStart + m_runLength != oldOffset) {
            EndRun();
            m_runStart = oldOffset;
        }
        m_runLength += length;
        const auto at = static_cast<std::uint32_t>(m_position);
        m_position += length;
        return at;
    }
    void EndRun() {
        if (m_runLength > 0) m_out.pieces.push_back(m_old.subspan(m_runStart, m_runLength));
        m_runLength = 0;
    }

    std::span<const std::uint8_t> m_old;
    RebuiltFile& m_out;
    bool m_shared;
    std::uint64_t m_position;
    std::uint64_t m_runStart = 0, m_runLength = 0;              // old bytes not yet made a piece
    std::unordered_map<std::uint64_t, std::uint32_t> m_placed;  // old record -> new offset
};

enum RecordKind { kCurveKind = 0, kSizeKind = 1 };

// Expects a validated old file and a newCount of at least 1, which both callers ensure. Header
// fields other than the count and the two table positions are carried over unchanged.
Outcome LayOut(const FontImage& image, std::span<const std::uint8_t> old, std::uint32_t newCount,
               const Changed& changed, bool keepTail, RebuiltFile& out) {
    const std::uint64_t curveTable = kHeadSize;
    const std::uint64_t sizeTable = kHeadSize + kTableEntrySize * newCount;
    out.front.reserve(sizeTable + kTableEntrySize * newCount);
    AppendBytes(out.front, old.first(kHeadSize));
    StoreU32At(out.front, kCharCountAt, newCount);
    StoreU32At(out.front, kCurveTablePosAt, static_cast<std::uint32_t>(curveTable));
    StoreU32At(out.front, kSizeTablePosAt, static_cast<std::uint32_t>(sizeTable));
    out.front.resize(sizeTable + kTableEntrySize * newCount, 0);

    RecordArea area(old, out, image.SharedRecords());
    for (std::uint32_t code = 0; code < newCount; ++code) {
        const bool isChanged = code == changed.code;
        // Two cases are kept apart here: 0 stands for no record and is stored as an absent entry,
        // while an empty optional means the offset does not fit 32 bits.
        std::optional<std::uint32_t> curveAt = 0, sizeAt = 0;
        if (isChanged && changed.curve)
            curveAt = area.PlaceNew(changed.curveBytes);
        else if (const std::uint32_t length = image.CurveLength(code))
            curveAt = area.CopyOld(image.CurveEntry(code), length, kCurveKind);
        if (isChanged && changed.size)
            sizeAt = area.PlaceNew(changed.sizeBytes);
        else if (const std::uint32_t length = image.SizeLength(code))
            sizeAt = area.CopyOld(image.SizeEntry(code), length, kSizeKind);
        if (!curveAt || !sizeAt) {
            out = {};
            return Fail(OutcomeCode::TooLarge, 0, code);
        }
        StoreU32At(out.front, curveTable + kTableEntrySize * code, *curveAt);
        StoreU32At(out.front, sizeTable + kTableEntrySize * code, *sizeAt);
    }
    if (keepTail) area.KeepTail();
    out.size = area.Finish();
    return {};
}

}  // namespace

// Reads through the pieces, so the old file's buffer must still be alive and unchanged.
std::vector<std::uint8_t> RebuiltFile::Bytes() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    for (const auto& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

Outcome StoreGlyph(std::span<const std::uint8_t> oldFile, std::uint16_t code, const Glyph& glyph,
                   float left, float right, RebuiltFile& out) {
    out = {};
    TableLayout layout;
    // The header is checked on its own first, so that a file of another version is reported as
    // such before the whole file is walked.
    if (Outcome head = CheckHead(ByteReader(oldFile), oldFile.size(), layout); !head) return head;
    if (layout.version != kVersion2) return Fail(OutcomeCode::NotVersion2, kVersionAt);
    FontImage image;
    if (Outcome valid = ValidateFont(oldFile, image); !valid) return valid;
    if (!IsStorable(glyph) || !std::isfinite(left) || !std::isfinite(right))
        return Fail(OutcomeCode::GlyphNotStorable, 0, code);

    // The kept pairs are whatever follows the fixed 34 bytes. A record of 46 bytes has 12 left,
    // which makes two pairs; a code without a size record gives none.
    const std::span<const std::uint8_t> oldSize = image.SizeRecord(code);
    const std::span<const std::uint8_t> keptPairs =
        oldSize.empty() ? oldSize : oldSize.subspan(kSizeRecordSize);
    AppendCurveRecord(out.records, glyph);
    const std::size_t curveLength = out.records.size();
    const auto pairCount = static_cast<std::uint16_t>(keptPairs.size() / kKernPairSize);
    AppendSizeRecord(out.records, MakeSizeData(glyph, left, right, pairCount));
    AppendBytes(out.records, keptPairs);

    Changed changed;
    changed.code = code;
    changed.curve = changed.size = true;
    // Both records share one buffer, so the spans are taken only after the last append, which
    // could have moved it.
    changed.curveBytes = std::span(out.records).first(curveLength);
    changed.sizeBytes = std::span(out.records).subspan(curveLength);
    // Storing code 120 in a font of 100 characters gives 121 entries, and codes 100 to 119 stay
    // absent. The count never shrinks.
    const std::uint32_t newCount = std::max<std::uint32_t>(image.CharCount(), code + 1u);
    return LayOut(image, oldFile, newCount, changed, false, out);
}

Outcome RebuildForKerning(std::span<const std::uint8_t> oldFile, std::uint16_t first,
                          std::uint16_t second, float kerning, RebuiltFile& out, bool& pairStored) {
    out = {};
    pairStored = false;
    const auto head = HeadOf(oldFile);
    if (!head)
        return Fail(oldFile.size() < kHeadSize ? OutcomeCode::TooShort : OutcomeCode::NoMagic);
    if (head->nVersion == kVersion1) return Fail(OutcomeCode::Version1, kVersionAt);
    if (head->nCharCount > kMaxCharCount) return Fail(OutcomeCode::TooManyChars, kCharCountAt);
    // These checks use the header alone and come before the full validation, so a missing entry is
    // reported even if the tables are damaged too.
    if (second >= head->nCharCount) return Fail(OutcomeCode::NoTableEntry, 0, second);
    FontImage image;
    if (Outcome valid = ValidateFont(oldFile, image); !valid) return valid;

    Changed changed;
    changed.code = second;
    const std::span<const std::uint8_t> oldRecord = image.SizeRecord(second);
    if (!oldRecord.empty()) {
        std::vector<std::uint8_t>& record = out.records;
        record.assign(oldRecord.begin(), oldRecord.end());
        const ByteReader pairs(oldRecord);
        // Reading without testing the result is sound because validation has established that the
        // record holds its header and all its pairs.
        const std::uint16_t pairCount = *pairs.U16(kKernCountAt);
        const auto value = std::bit_cast<std::uint32_t>(kerning);
        bool named = false;
        for (std::uint32_t p = 0; p < pairCount; ++p) {
            // Pair 2 lies at 34 + 6 * 2 = 46, with its kerning at 48. Codes are read from the old
            // record and values are written to the copy.
            const std::uint64_t at = kSizeRecordSize + kKernPairSize * p;
            if (*pairs.U16(at) != first) continue;
            StoreU32At(record, at + kPairKerningAt, value);
            named = true;
        }
        if (!named) {
            // A full record is refused only if a pair would have to be added; changing an existing
            // one still works. This also keeps the count below from wrapping to 0.
            if (pairCount == kMaxPairs) {
                out = {};
                return Fail(OutcomeCode::PairsFull, image.SizeEntry(second), second);
            }
            AppendU16(record, first);
            AppendU32(record, value);
            StoreU16At(record, kKernCountAt, static_cast<std::uint16_t>(pairCount + 1));
        }
        changed.size = true;
        // Taken after the appends above, which may have moved the buffer.
        changed.sizeBytes = record;
    }
    if (Outcome laid = LayOut(image, oldFile, image.CharCount(), changed, true, out); !laid)
        return laid;
    // Set last, so that it stays false on every failure.
    pairStored = changed.size;
    return {};
}

// Only the file's present header is checked. The new one is written as given, so its count and
// table positions have to suit the tables already in the file.
Outcome ReplaceHead(std::vector<std::uint8_t>& file, const FontHead& head) {
    if (file.size() < kHeadSize) return Fail(OutcomeCode::TooShort);
    if (!HasMagic(file)) return Fail(OutcomeCode::NoMagic);
    const auto bytes = HeadToBytes(head);
    std::copy(bytes.begin(), bytes.end(), file.begin());
    return {};
}

}  // namespace zsf
