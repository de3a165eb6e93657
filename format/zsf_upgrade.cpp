/*
 * Rewrites a version 1.0 font in memory as a 2.0 font, in two passes over the codes. The first
 * measures each distinct record and refuses files whose header, table and records overlap; the
 * second decodes those records and appends a curve record and a size record for each. The second
 * pass reads without range checks, so it must not run before the first has succeeded. Once output
 * has begun, a refusal clears it, so a caller never receives a partial file.
 */
#include "format/zsf_upgrade.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "format/zsf_font_image.h"
#include "format/zsf_layout.h"
#include "format/zsf_records.h"
#include "framework/byte_reader.h"

namespace zsf {

namespace {

struct V1Glyph {
    float left = 0.0f;
    float right = 0.0f;
    Glyph glyph;
};

std::optional<std::uint64_t> V1RecordLength(const ByteReader& file, std::uint64_t offset) {
    // The count is the last field of the 10-byte head, so reading it also proves that both
    // bearings lie inside file.
    const auto curveCount = file.U16(offset + 8);
    if (!curveCount) return std::nullopt;
    std::uint64_t at = offset + kV1GlyphHeadSize;
    for (std::uint32_t c = 0; c < *curveCount; ++c) {
        const auto pointCount = file.U16(at);
        if (!pointCount || !file.HasRecords(at + kV1CurveHeadSize, *pointCount, kPointSize))
            return std::nullopt;
        // One curve of 3 points gives 10 + 2 + 3 * 8 = 36 bytes in all.
        at += kV1CurveHeadSize + kPointSize * *pointCount;
    }
    return at - offset;
}

// The record at offset, known to lie inside file (V1RecordLength succeeded).
std::optional<V1Glyph> ReadV1Record(const ByteReader& file, std::uint64_t offset) {
    V1Glyph v1;
    v1.left = *file.F32(offset);
    v1.right = *file.F32(offset + 4);
    if (!std::isfinite(v1.left) || !std::isfinite(v1.right)) return std::nullopt;
    v1.glyph.curves.resize(*file.U16(offset + 8));
    std::uint64_t at = offset + kV1GlyphHeadSize;
    for (Curve& curve : v1.glyph.curves) {
        // The old record has no curve head byte, so head keeps its default 0.
        curve.points.resize(*file.U16(at));
        at += kV1CurveHeadSize;
        for (Point& point : curve.points) {
            point = {*file.F32(at), *file.F32(at + 4)};
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
            at += kPointSize;
        }
    }
    return v1;
}

}  // namespace

Outcome BuildVersion2FromVersion1(std::span<const std::uint8_t> oldFile,
                                  std::vector<std::uint8_t>& out) {
    // oldFile must not view out's own storage: out is cleared and refilled while the old bytes are
    // still being read.
    out.clear();
    const ByteReader file(oldFile);
    TableLayout layout;
    if (Outcome head = CheckHead(file, oldFile.size(), layout); !head) return head;
    if (layout.version != kVersion1) return Fail(OutcomeCode::NotVersion1, kVersionAt);

    // CheckHead returns early for version 1.0 and leaves the layout's count and positions at 0, so
    // they are read and checked here.
    const std::uint32_t count = *file.U32(kCharCountAt);
    const std::uint64_t tablePos = *file.U32(kCurveTablePosAt);
    if (count > kMaxCharCount) return Fail(OutcomeCode::TooManyChars, kCharCountAt);
    std::vector<std::uint32_t> entries;
    std::vector<ByteSpan> spans{{0, kHeadSize, 0}};
    if (count > 0) {
        const auto table = file.Records(tablePos, count, kTableEntrySize);
        if (tablePos < kHeadSize) return Fail(OutcomeCode::TableOverlapsHeader, kCurveTablePosAt);
        if (!table) return Fail(OutcomeCode::TableOutsideFile, kCurveTablePosAt);
        entries = ReadTable(*table, count);
        spans.push_back({tablePos, kTableEntrySize * count, 1});
    }
    // Each record is walked once, however many codes name it: the time stays
    // bounded by the file's size.
    std::unordered_set<std::uint32_t> measured;
    for (std::uint32_t code = 0; code < count; ++code) {
        const std::uint32_t entry = entries[code];
        // A shared record is entered once. A second identical span would make the overlap test
        // refuse codes that merely share a glyph.
        if (!IsPresentEntry(entry) || measured.contains(entry)) continue;
        const auto length = V1RecordLength(file, entry);
        if (!length) return Fail(OutcomeCode::RecordIncomplete, entry, code);
        measured.insert(entry);
        spans.push_back({entry, *length, 2});
    }
    std::uint64_t overlapAt = 0;
    if (!SpansAreDisjoint(spans, nullptr, &overlapAt))
        return Fail(OutcomeCode::RecordsOverlap, overlapAt);

    // The size table follows the curve table directly. With 3 codes each table takes 12 bytes, so
    // the first record starts 24 bytes after the header.
    const std::uint64_t sizeTable = kHeadSize + kTableEntrySize * count;
    // The header has to be in place before the stores below, which write only inside bytes that
    // out already holds.
    AppendBytes(out, *file.Bytes(0, kHeadSize));
    StoreU32At(out, kVersionAt, kVersion2);
    StoreU32At(out, kCurveTablePosAt, static_cast<std::uint32_t>(kHeadSize));
    StoreU32At(out, kSizeTablePosAt, static_cast<std::uint32_t>(sizeTable));
    // The zero fill is also the final value for codes without a glyph, as the loop below skips
    // them.
    out.resize(sizeTable + kTableEntrySize * count, 0);

    // Codes that share a version 1.0 record share its two new records.
    std::unordered_map<std::uint32_t, std::pair<std::uint64_t, std::uint64_t>> written;
    for (std::uint32_t code = 0; code < count; ++code) {
        if (!IsPresentEntry(entries[code])) continue;
        auto [it, isNew] = written.try_emplace(entries[code]);
        if (isNew) {
            const auto v1 = ReadV1Record(file, entries[code]);
            if (!v1) {
                out.clear();
                return Fail(OutcomeCode::ValueNotFinite, entries[code], code);
            }
            it->second.first = out.size();
            // The old 36-byte record with one curve of 3 points becomes 2 + 3 + 24 = 29 bytes here
            // plus 34 for the size record, so the output outgrows the input.
            AppendCurveRecord(out, v1->glyph);
            it->second.second = out.size();
            AppendSizeRecord(out, MakeSizeData(v1->glyph, v1->left, v1->right, 0));
        }
        // Both offsets lie below out.size(), so this test must come before they are narrowed to 32
        // bits.
        if (out.size() > std::numeric_limits<std::uint32_t>::max()) {
            out.clear();
            return Fail(OutcomeCode::TooLarge, 0, code);
        }
        StoreU32At(out, kHeadSize + kTableEntrySize * code,
                   static_cast<std::uint32_t>(it->second.first));
        StoreU32At(out, sizeTable + kTableEntrySize * code,
                   static_cast<std::uint32_t>(it->second.second));
    }
    return {};
}

}  // namespace zsf
