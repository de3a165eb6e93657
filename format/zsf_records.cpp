/*
 * Turns the curve and size records of a font file into structs and back into bytes. Curve reads
 * measure the whole record first, then decode it through a reader narrowed to that length, so the
 * unchecked dereferences depend on the measurement. The appenders check nothing: a glyph has to
 * pass IsStorable before its counts are narrowed to 16 bits. Kerning pairs are read one at a time,
 * apart from their size record.
 */
#include "format/zsf_records.h"

#include <algorithm>
#include <cmath>

#include "format/zsf_layout.h"
#include "format/zsf_walk.h"

namespace zsf {

std::optional<std::uint64_t> CurveRecordLength(const ByteReader& file, std::uint64_t offset) {
    // With no step limit, the one failure left is a record that runs past the end of file.
    WorkBudget unlimited;
    std::uint64_t length = 0;
    if (!MeasureCurveRecord(file, offset, unlimited, length)) return std::nullopt;
    return length;
}

std::optional<Glyph> ReadCurveRecordAsStored(const ByteReader& file, std::uint64_t offset) {
    // Checking the whole length first bounds the allocations by the file's size.
    const auto length = CurveRecordLength(file, offset);
    if (!length) return std::nullopt;
    const auto record = file.Sub(offset, *length);
    if (!record) return std::nullopt;
    Glyph glyph;
    glyph.curves.resize(*record->U16(0));
    // Offsets count from the record's start from here on. One curve of 2 points takes 2 + 3 + 2 *
    // 8 = 21 bytes, so at ends on 21.
    std::uint64_t at = kCurveCountSize;
    for (Curve& curve : glyph.curves) {
        curve.head = *record->U8(at);
        const std::uint16_t pointCount = *record->U16(at + 1);
        at += kCurveHeadSize;
        curve.points.resize(pointCount);
        for (Point& point : curve.points) {
            point.x = *record->F32(at);
            point.y = *record->F32(at + 4);
            at += kPointSize;
        }
    }
    return glyph;
}

std::optional<Glyph> ReadCurveRecord(const ByteReader& file, std::uint64_t offset) {
    auto glyph = ReadCurveRecordAsStored(file, offset);
    if (glyph && !IsStorable(*glyph)) return std::nullopt;  // counts fit: only finiteness left
    return glyph;
}

std::optional<SizeData> ReadSizeRecord(const ByteReader& file, std::uint64_t offset) {
    const auto record = file.Sub(offset, kSizeRecordSize);
    if (!record) return std::nullopt;
    SizeData data;
    data.minX = *record->F32(kMinXAt);
    data.minY = *record->F32(kMinYAt);
    data.maxX = *record->F32(kMaxXAt);
    data.maxY = *record->F32(kMaxYAt);
    data.left = *record->F32(kLeftSideAt);
    data.right = *record->F32(kRightSideAt);
    data.kernCount = *record->U16(kKernCountAt);
    data.advance = *record->F32(kAdvanceAt);
    data.reserved = *record->U32(kReservedAt);
    return data;
}

std::optional<KernPair> ReadKernPair(const ByteReader& file, std::uint64_t recordOffset,
                                     std::uint64_t index) {
    // Pair 2 starts 34 + 6 * 2 = 46 bytes after recordOffset. A product that wraps for a huge
    // index is discarded, as the next line refuses that index. The index is not compared with the
    // record's kernCount; that bound is the caller's.
    const auto pairAt = CheckedAdd(recordOffset, kSizeRecordSize + kKernPairSize * index);
    if (index > 0xFFFF || !pairAt) return std::nullopt;
    const auto pair = file.Sub(*pairAt, kKernPairSize);
    if (!pair) return std::nullopt;
    return KernPair{*pair->U16(0), *pair->F32(2)};
}

bool IsStorable(const Glyph& glyph) {
    if (glyph.curves.size() > 0xFFFF) return false;
    for (const Curve& curve : glyph.curves) {
        if (curve.points.size() > 0xFFFF) return false;
        for (const Point& point : curve.points)
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    }
    return true;
}

void AppendCurveRecord(std::vector<std::uint8_t>& out, const Glyph& glyph) {
    // The cast keeps the low 16 bits: 65536 curves would be stored as count 0 with their bytes
    // still following.
    AppendU16(out, static_cast<std::uint16_t>(glyph.curves.size()));
    for (const Curve& curve : glyph.curves) {
        AppendU8(out, curve.head);
        AppendU16(out, static_cast<std::uint16_t>(curve.points.size()));
        for (const Point& point : curve.points) {
            AppendF32(out, point.x);
            AppendF32(out, point.y);
        }
    }
}

SizeData MakeSizeData(const Glyph& glyph, float left, float right, std::uint16_t kernCount) {
    SizeData data;
    bool any = false;
    for (const Curve& curve : glyph.curves) {
        for (const Point& point : curve.points) {
            // The first point seeds the extent. Starting from the zero defaults would pull the
            // origin in: x from 5 to 9 would give minX 0.
            if (!any) {
                data.minX = data.maxX = point.x;
                data.minY = data.maxY = point.y;
                any = true;
            }
            data.minX = std::min(data.minX, point.x);
            data.minY = std::min(data.minY, point.y);
            data.maxX = std::max(data.maxX, point.x);
            data.maxY = std::max(data.maxY, point.y);
        }
    }
    data.left = left;
    data.right = right;
    data.kernCount = kernCount;
    // Points from x 2 to 7 with bearings 1 and 1.5 advance by 1 + 5 + 1.5 = 7.5. A glyph without
    // points has width 0, which leaves the sum of the bearings.
    const float width = data.maxX - data.minX;
    data.advance = left + width + right;
    return data;
}

void AppendSizeRecord(std::vector<std::uint8_t>& out, const SizeData& data) {
    // The order of these calls is the record's layout: six floats fill bytes 0 to 23, the count 24
    // to 25, advance 26 to 29 and reserved 30 to 33.
    AppendF32(out, data.minX);
    AppendF32(out, data.minY);
    AppendF32(out, data.maxX);
    AppendF32(out, data.maxY);
    AppendF32(out, data.left);
    AppendF32(out, data.right);
    AppendU16(out, data.kernCount);
    AppendF32(out, data.advance);
    AppendU32(out, data.reserved);
}

}  // namespace zsf
