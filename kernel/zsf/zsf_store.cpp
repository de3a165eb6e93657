/*
 * Rebuilds a font file with one character's glyph and bearings stored in it. BuildFileWithGlyph
 * checks the old file and the glyph, encodes the new records, sets up header and empty tables, and
 * then goes through the codes while RecordLayout gives each record its new offset. The result is a
 * list of pieces that point into out.front, out.records and the old file, so those buffers must
 * neither move nor be freed while the pieces are used; Bytes joins them into one block.
 */
#include "kernel/zsf/zsf_store.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "kernel/zsf/zsf_font_image.h"
#include "kernel/zsf/zsf_layout.h"

namespace zsf {

namespace {

// Lays out the record area: old records become runs of the old bytes (merged
// when they follow each other there too), a record that several codes share is
// laid out once (tracked only when the file has such).
class RecordLayout {
  public:
    RecordLayout(std::span<const std::uint8_t> old, StoredFile& out, std::uint64_t start,
                 bool shared)
        : m_old(old), m_out(out), m_position(start), m_shared(shared) {}

    // Returns the new offset of an old record. Records at 298 (20 bytes) and 318 (30 bytes) laid
    // out in a row become one piece of 50 bytes.
    std::uint64_t CopyOld(std::uint32_t oldOffset, std::uint64_t length) {
        if (m_shared) {
            // Old offsets suffice as keys for both kinds of record, because LoadFontImage has
            // refused files where a curve and a size record start at one place.
            const auto [it, inserted] = m_newOffsets.try_emplace(oldOffset, m_position);
            if (!inserted) return it->second;
        }
        auto& pieces = m_out.pieces;
        const std::uint8_t* from = m_old.data() + oldOffset;
        // m_lastWasOld keeps the front or the new records from being extended, even if their
        // memory happened to end right where the old record begins.
        if (!pieces.empty() && m_lastWasOld && pieces.back().data() + pieces.back().size() == from)
            pieces.back() = std::span(pieces.back().data(), pieces.back().size() + length);
        else
            pieces.push_back(m_old.subspan(oldOffset, length));
        m_lastWasOld = true;
        return Advance(length);
    }

    // The new records, already in out.records, go here.
    std::uint64_t PlaceNew(std::uint64_t length) {
        m_out.pieces.push_back(m_out.records);
        m_lastWasOld = false;
        return Advance(length);
    }

    std::uint64_t Position() const { return m_position; }

  private:
    std::uint64_t Advance(std::uint64_t length) {
        const std::uint64_t at = m_position;
        m_position += length;
        return at;
    }

    std::span<const std::uint8_t> m_old;
    StoredFile& m_out;
    std::uint64_t m_position;
    bool m_shared;
    bool m_lastWasOld = false;
    std::unordered_map<std::uint32_t, std::uint64_t> m_newOffsets;
};

}  // namespace

std::vector<std::uint8_t> StoredFile::Bytes() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    for (const auto& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

StoreProblem BuildFileWithGlyph(std::span<const std::uint8_t> oldFile, std::uint16_t code,
                                const Glyph& glyph, float left, float right, StoredFile& out) {
    out = {};
    TableLayout layout;
    const ByteReader file(oldFile);
    if (CheckHead(file, oldFile.size(), layout) != HeadProblem::None)
        return StoreProblem::DamagedFile;
    // LoadFontImage would refuse version 1 too, but as damage; testing here first keeps the two
    // cases apart.
    if (layout.version != kVersion2) return StoreProblem::NotVersion2;
    FontImage image;
    if (LoadFontImage(oldFile, image) != ImageProblem::None) return StoreProblem::DamagedFile;
    if (!IsStorable(glyph) || !std::isfinite(left) || !std::isfinite(right))
        return StoreProblem::GlyphNotStorable;

    const std::uint32_t oldCount = layout.charCount;
    // Storing code 4 into a font of 2 codes gives 5 entries; codes 2 and 3 have no records and
    // keep the zeros from the resize below.
    const std::uint32_t newCount = std::max<std::uint32_t>(oldCount, code + 1u);
    std::span<const std::uint8_t> keptPairs;
    if (code < oldCount && image.sizeLengths[code] > 0) {
        const std::uint32_t at = image.sizeEntries[code];
        keptPairs = *file.Bytes(at + kSizeRecordSize, image.sizeLengths[code] - kSizeRecordSize);
    }

    // The stored character's records.
    AppendCurveRecord(out.records, glyph);
    const std::uint64_t curveLength = out.records.size();
    const auto pairCount = static_cast<std::uint16_t>(keptPairs.size() / kKernPairSize);
    AppendSizeRecord(out.records, MakeSizeData(glyph, left, right, pairCount));
    AppendBytes(out.records, keptPairs);

    // Header and tables; the entries are filled in as the records are laid out.
    const std::uint64_t curveTable = kHeadSize;
    const std::uint64_t sizeTable = kHeadSize + kTableEntrySize * newCount;
    AppendBytes(out.front, *file.Bytes(0, kHeadSize));
    StoreU32At(out.front, kCharCountAt, newCount);
    StoreU32At(out.front, kCurveTablePosAt, static_cast<std::uint32_t>(curveTable));
    StoreU32At(out.front, kSizeTablePosAt, static_cast<std::uint32_t>(sizeTable));
    out.front.resize(sizeTable + kTableEntrySize * newCount, 0);
    // front has its final size now. Growing it later could move its memory and leave this piece
    // dangling; the entries are only overwritten in place.
    out.pieces.push_back(out.front);

    RecordLayout records(oldFile, out, out.front.size(), image.sharedRecords);
    auto setEntries = [&](std::uint32_t i, std::uint64_t curveAt, std::uint64_t sizeAt) {
        // An offset past 32 bits is caught once at the end.
        StoreU32At(out.front, curveTable + kTableEntrySize * i,
                   static_cast<std::uint32_t>(curveAt));
        StoreU32At(out.front, sizeTable + kTableEntrySize * i, static_cast<std::uint32_t>(sizeAt));
    };
    for (std::uint32_t i = 0; i < newCount; ++i) {
        if (i == code) {
            // One piece holds the curve and the size record together, so the size record starts
            // curveLength bytes in. Other codes that shared the replaced record still get the old
            // one.
            const std::uint64_t curveAt = records.PlaceNew(out.records.size());
            setEntries(i, curveAt, curveAt + curveLength);
            continue;
        }
        if (i >= oldCount) continue;
        const std::uint64_t curveAt =
            image.curveLengths[i] ? records.CopyOld(image.curveEntries[i], image.curveLengths[i])
                                  : 0;
        const std::uint64_t sizeAt =
            image.sizeLengths[i] ? records.CopyOld(image.sizeEntries[i], image.sizeLengths[i]) : 0;
        setEntries(i, curveAt, sizeAt);
    }
    out.size = records.Position();
    // No offset exceeds the total size, so this one test covers every entry; those cut off by the
    // casts are thrown away with out.
    if (out.size > std::numeric_limits<std::uint32_t>::max()) {
        out = {};
        return StoreProblem::TooLarge;
    }
    return StoreProblem::None;
}

}  // namespace zsf
