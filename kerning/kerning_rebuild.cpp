#include "kerning/kerning_rebuild.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <optional>
#include <unordered_map>

#include "fontfile/font_head.h"
#include "framework/byte_reader.h"

namespace {

constexpr std::uint64_t kCharCountAt = offsetof(FontHead, nCharCount);
constexpr std::uint64_t kCurveTablePosAt = offsetof(FontHead, nCurveTablePos);
constexpr std::uint64_t kSizeTablePosAt = offsetof(FontHead, nSizeTablePos);
constexpr std::uint64_t kEntrySize = 4;
constexpr std::uint64_t kCurveHeadSize = 3;  // byCurveHead, nPointCount
constexpr std::uint64_t kPointSize = 8;
constexpr std::uint64_t kSizeRecordSize = 34;
constexpr std::uint64_t kKernCountAt = 24;
constexpr std::uint64_t kPairSize = 6;
constexpr std::uint64_t kPairKerningAt = 2;
constexpr std::uint16_t kMaxPairs = 0xFFFF;
constexpr std::uint32_t kMaxCharCount = 65536;  // codes are 16 bits wide
constexpr std::uint64_t kMaxOffset = 0xFFFFFFFF;

// An entry inside the header marks an absent record.
bool IsPresent(std::uint32_t entry) {
    return entry >= kFontHeadSize;
}

bool Intersect(std::uint64_t aStart, std::uint64_t aLength, std::uint64_t bStart,
               std::uint64_t bLength) {
    return aStart < bStart + bLength && bStart < aStart + aLength;
}

// The length of the curve record at offset, when the whole of it lies inside file.
std::optional<std::uint64_t> CurveRecordLength(const ByteReader& file, std::uint64_t offset) {
    const auto curveCount = file.U16(offset);
    if (!curveCount) return std::nullopt;
    std::uint64_t at = offset + 2;  // inside file: the count was read
    for (std::uint32_t c = 0; c < *curveCount; ++c) {
        const auto pointCount = file.U16(at + 1);
        if (!pointCount || !file.HasRecords(at + kCurveHeadSize, *pointCount, kPointSize))
            return std::nullopt;
        at += kCurveHeadSize + kPointSize * *pointCount;
    }
    return at - offset;
}

// The size record at offset with its pairs, when all of it lies inside file.
std::optional<std::uint64_t> SizeRecordLength(const ByteReader& file, std::uint64_t offset) {
    const auto pairCount = file.U16(offset + kKernCountAt);
    if (!file.HasRange(offset, kSizeRecordSize) || !pairCount ||
        !file.HasRecords(offset + kSizeRecordSize, *pairCount, kPairSize))
        return std::nullopt;
    return kSizeRecordSize + kPairSize * *pairCount;
}

enum class RecordKind : std::uint8_t { Curve, Size };

struct RecordRef {
    std::uint64_t start;
    RecordKind kind;
    std::uint32_t code;
};

}  // namespace

// The work of one rebuild: the old file's tables, then each record measured,
// then the new content laid out.
class KerningRebuilder {
  public:
    KerningRebuilder(std::span<const std::uint8_t> old, std::uint16_t first, std::uint16_t second,
                     float kerning)
        : m_old(old), m_file(old), m_first(first), m_second(second), m_kerning(kerning) {}

    KerningRebuild Run() {
        KerningRebuild result;
        result.status = Build(result);
        if (result.status == KerningRebuildStatus::Rebuilt) return result;
        KerningRebuild refused;  // nothing half-built is handed out
        refused.status = result.status;
        return refused;
    }

  private:
    KerningRebuildStatus Build(KerningRebuild& out) {
        if (RecogniseFontFile(m_old) != FontFileKind::Current)
            return KerningRebuildStatus::NotFontFile;
        m_count = *m_file.U32(kCharCountAt);
        // The reader refuses a larger table, so such a file must not be
        // rebuilt and reported as stored.
        if (m_count > kMaxCharCount) return KerningRebuildStatus::Damaged;
        if (m_second >= m_count) return KerningRebuildStatus::NoTableEntry;
        if (!ReadTables() || !MeasureRecords()) return KerningRebuildStatus::Damaged;
        if (m_sizeLength[m_second] > 0 && !MakeSecondSizeRecord(out))
            return KerningRebuildStatus::PairsFull;
        return LayOut(out);
    }

    bool ReadTables() {
        const std::uint64_t curveAt = *m_file.U32(kCurveTablePosAt);
        const std::uint64_t sizeAt = *m_file.U32(kSizeTablePosAt);
        const std::uint64_t tableLength = kEntrySize * m_count;  // below 2^34
        if (!m_file.HasRange(curveAt, tableLength) || !m_file.HasRange(sizeAt, tableLength))
            return false;
        if (curveAt < kFontHeadSize || sizeAt < kFontHeadSize ||
            Intersect(curveAt, tableLength, sizeAt, tableLength))
            return false;
        m_tableStarts[0] = curveAt;
        m_tableStarts[1] = sizeAt;
        m_curveEntry.resize(m_count);
        m_sizeEntry.resize(m_count);
        for (std::uint32_t i = 0; i < m_count; ++i) {
            m_curveEntry[i] = *m_file.U32(curveAt + kEntrySize * i);
            m_sizeEntry[i] = *m_file.U32(sizeAt + kEntrySize * i);
        }
        return true;
    }

    bool OverlapsTables(std::uint64_t start, std::uint64_t length) const {
        const std::uint64_t tableLength = kEntrySize * m_count;
        return Intersect(start, length, m_tableStarts[0], tableLength) ||
               Intersect(start, length, m_tableStarts[1], tableLength);
    }

    // Records are measured in the order they lie in the file, so that one that
    // begins inside the one before is refused before it is walked: the work is
    // bounded by the file's size. Codes naming the very same record share its
    // length.
    bool MeasureRecords() {
        std::vector<RecordRef> records;
        records.reserve(2 * std::size_t{m_count});
        for (std::uint32_t i = 0; i < m_count; ++i) {
            if (IsPresent(m_curveEntry[i]))
                records.push_back({m_curveEntry[i], RecordKind::Curve, i});
            if (IsPresent(m_sizeEntry[i])) records.push_back({m_sizeEntry[i], RecordKind::Size, i});
        }
        const auto inFileOrder = [](const RecordRef& a, const RecordRef& b) {
            return a.start != b.start ? a.start < b.start : a.kind < b.kind;
        };
        // A file the editor wrote is in code order already.
        if (!std::is_sorted(records.begin(), records.end(), inFileOrder))
            std::sort(records.begin(), records.end(), inFileOrder);
        m_curveLength.assign(m_count, 0);
        m_sizeLength.assign(m_count, 0);
        const RecordRef* previous = nullptr;
        std::uint64_t previousLength = 0;
        for (const RecordRef& record : records) {
            const bool same =
                previous && previous->start == record.start && previous->kind == record.kind;
            m_shared = m_shared || same;
            if (!same) {
                if (previous && record.start < previous->start + previousLength) return false;
                const auto length = record.kind == RecordKind::Curve
                                        ? CurveRecordLength(m_file, record.start)
                                        : SizeRecordLength(m_file, record.start);
                if (!length || OverlapsTables(record.start, *length)) return false;
                previous = &record;
                previousLength = *length;
            }
            (record.kind == RecordKind::Curve ? m_curveLength : m_sizeLength)[record.code] =
                previousLength;
        }
        return true;
    }

    // The right-hand character's size record with the new value: false when it
    // has no room for the pair it needs.
    bool MakeSecondSizeRecord(KerningRebuild& out) {
        const auto old = *m_file.Bytes(m_sizeEntry[m_second], m_sizeLength[m_second]);
        std::vector<std::uint8_t>& record = out.m_secondSizeRecord;
        record.assign(old.begin(), old.end());
        const ByteReader pairs(old);
        const std::uint16_t pairCount = *pairs.U16(kKernCountAt);
        const auto value = std::bit_cast<std::uint32_t>(m_kerning);
        bool named = false;
        for (std::uint32_t p = 0; p < pairCount; ++p) {
            const std::uint64_t at = kSizeRecordSize + kPairSize * p;
            if (*pairs.U16(at) != m_first) continue;
            StoreU32At(record, at + kPairKerningAt, value);
            named = true;
        }
        if (named) return true;
        if (pairCount == kMaxPairs) return false;
        AppendU16(record, m_first);
        AppendU32(record, value);
        StoreU16At(record, kKernCountAt, static_cast<std::uint16_t>(pairCount + 1));
        m_sizeLength[m_second] = record.size();
        return true;
    }

    KerningRebuildStatus LayOut(KerningRebuild& out) {
        const std::uint64_t tableLength = kEntrySize * m_count;
        out.m_head.assign(m_old.begin(), m_old.begin() + kFontHeadSize);
        StoreU32At(out.m_head, kCurveTablePosAt, static_cast<std::uint32_t>(kFontHeadSize));
        StoreU32At(out.m_head, kSizeTablePosAt,
                   static_cast<std::uint32_t>(kFontHeadSize + tableLength));
        out.m_tables.assign(2 * tableLength, 0);
        out.Append(out.m_head, false);
        out.Append(out.m_tables, false);

        m_position = kFontHeadSize + 2 * tableLength;
        for (std::uint32_t i = 0; i < m_count; ++i) {
            if (m_curveLength[i] > 0) {
                const auto at = PlaceOld(out, RecordKind::Curve, m_curveEntry[i], m_curveLength[i]);
                if (!at) return KerningRebuildStatus::TooLarge;
                StoreU32At(out.m_tables, kEntrySize * i, *at);
            }
            if (m_sizeLength[i] > 0) {
                const auto at = i == m_second ? Place(out, out.m_secondSizeRecord, false)
                                              : PlaceOld(out, RecordKind::Size, m_sizeEntry[i],
                                                         m_sizeLength[i]);
                if (!at) return KerningRebuildStatus::TooLarge;
                StoreU32At(out.m_tables, tableLength + kEntrySize * i, *at);
            }
        }
        // What a rewrite in place would leave behind the new content.
        if (m_position < m_old.size()) out.Append(m_old.subspan(m_position), true);
        out.pairStored = m_sizeLength[m_second] > 0;
        return KerningRebuildStatus::Rebuilt;
    }

    // Where the old record goes. A record that several codes name is laid out
    // once, at the first of them, and they all keep naming that one copy: so
    // the new file is never larger than the old one plus the added pair.
    std::optional<std::uint32_t> PlaceOld(KerningRebuild& out, RecordKind kind,
                                          std::uint32_t oldOffset, std::uint64_t length) {
        if (!m_shared) return Place(out, m_old.subspan(oldOffset, length), true);
        const std::uint64_t key =
            (std::uint64_t{oldOffset} << 1) | static_cast<std::uint64_t>(kind);
        if (const auto found = m_placed.find(key); found != m_placed.end()) return found->second;
        const auto at = Place(out, m_old.subspan(oldOffset, length), true);
        if (at) m_placed.emplace(key, *at);
        return at;
    }

    // Appends a record at the end of the new content; its offset, or nothing
    // when that lies beyond what a 32-bit table entry can name.
    std::optional<std::uint32_t> Place(KerningRebuild& out, std::span<const std::uint8_t> record,
                                       bool fromOld) {
        if (m_position > kMaxOffset) return std::nullopt;
        const auto at = static_cast<std::uint32_t>(m_position);
        out.Append(record, fromOld);
        m_position += record.size();
        return at;
    }

    std::span<const std::uint8_t> m_old;
    ByteReader m_file;
    std::uint16_t m_first;
    std::uint16_t m_second;
    float m_kerning;
    std::uint32_t m_count = 0;
    std::uint64_t m_tableStarts[2] = {0, 0};
    std::vector<std::uint32_t> m_curveEntry, m_sizeEntry;
    std::vector<std::uint64_t> m_curveLength, m_sizeLength;  // 0: no record
    bool m_shared = false;                                   // some codes name the very same record
    std::unordered_map<std::uint64_t, std::uint32_t> m_placed;  // old record -> new offset
    std::uint64_t m_position = 0;  // end of the new content laid out so far
};

std::uint64_t KerningRebuild::Size() const {
    std::uint64_t size = 0;
    for (const auto& piece : m_pieces) size += piece.size();
    return size;
}

std::vector<std::uint8_t> KerningRebuild::Bytes() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(Size());
    for (const auto& piece : m_pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

// Pieces of the old file that follow each other there become one, so a file
// already in code order is written in a few large pieces.
void KerningRebuild::Append(std::span<const std::uint8_t> piece, bool fromOld) {
    if (piece.empty()) return;
    if (fromOld && m_lastFromOld) {
        auto& last = m_pieces.back();
        if (last.data() + last.size() == piece.data()) {
            last = std::span<const std::uint8_t>(last.data(), last.size() + piece.size());
            return;
        }
    }
    m_pieces.push_back(piece);
    m_lastFromOld = fromOld;
}

KerningRebuild RebuildWithKerning(std::span<const std::uint8_t> old, std::uint16_t first,
                                  std::uint16_t second, float kerning) {
    return KerningRebuilder(old, first, second, kerning).Run();
}
