#pragma once
// Walking the curves and points of a curve record and the pairs of a size
// record in place, without building a Glyph: the visitor is called for each
// curve and each point with its file offset, and nothing is allocated per
// point. Every read is checked against the bytes, and the steps taken are
// charged to a work budget, so a walk over hostile bytes (codes that all name
// one huge record, say) ends in bounded time.
//
// A curve visitor has
//     void Curve(std::uint32_t index, std::uint8_t head, std::uint16_t pointCount,
//                std::uint64_t offset);
//     void Point(std::uint32_t curve, std::uint32_t index, zsf::Point point,
//                std::uint64_t offset);  // offset of x; y follows 4 bytes later
// and a pair visitor
//     void Pair(std::uint32_t index, zsf::KernPair pair, std::uint64_t offset);
// The walk first measures the whole record, so a visitor sees nothing of a
// record that does not lie whole inside the bytes.
#include <bit>
#include <cstdint>
#include <limits>

#include "format/zsf_layout.h"
#include "format/zsf_outcome.h"
#include "format/zsf_records.h"
#include "framework/byte_reader.h"

namespace zsf {

// Steps a walk may take: one per curve, point or pair visited or measured.
class WorkBudget {
  public:
    static constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();
    explicit WorkBudget(std::uint64_t steps = kUnlimited) : m_left(steps) {}
    // False, and the budget exhausted, when fewer than steps are left.
    bool Spend(std::uint64_t steps) {
        if (steps > m_left) {
            m_left = 0;
            m_exhausted = true;
            return false;
        }
        m_left -= steps;
        return true;
    }
    bool Exhausted() const { return m_exhausted; }
    std::uint64_t Left() const { return m_left; }

  private:
    std::uint64_t m_left;
    bool m_exhausted = false;
};

// The length of the curve record at offset, charging one step per curve.
// RecordIncomplete (offset: the curve that runs past the end) or
// WorkBudgetExceeded.
// Inline: it is the inner loop of every validation.
inline Outcome MeasureCurveRecord(const ByteReader& file, std::uint64_t offset, WorkBudget& budget,
                                  std::uint64_t& length) {
    length = 0;
    const auto curveCount = file.U16(offset);
    if (!curveCount) return Fail(OutcomeCode::RecordIncomplete, offset);
    if (!budget.Spend(*curveCount)) return Fail(OutcomeCode::WorkBudgetExceeded, offset);
    std::uint64_t at = offset + kCurveCountSize;  // cannot wrap: U16 succeeded
    for (std::uint32_t c = 0; c < *curveCount; ++c) {
        const auto pointCount = file.U16(at + 1);
        if (!pointCount || !file.HasRecords(at + kCurveHeadSize, *pointCount, kPointSize))
            return Fail(OutcomeCode::RecordIncomplete, at);
        at += kCurveHeadSize + kPointSize * *pointCount;  // inside file, so no wrap
    }
    length = at - offset;
    return {};
}

template <typename Visitor>
Outcome WalkCurveRecord(const ByteReader& file, std::uint64_t offset, WorkBudget& budget,
                        Visitor&& visitor) {
    std::uint64_t length = 0;
    if (Outcome measured = MeasureCurveRecord(file, offset, budget, length); !measured)
        return measured;
    const ByteReader record = *file.Sub(offset, length);  // measured: inside file
    const std::uint16_t curveCount = *record.U16(0);
    std::uint64_t at = kCurveCountSize;
    for (std::uint32_t c = 0; c < curveCount; ++c) {
        const std::uint8_t head = *record.U8(at);
        const std::uint16_t pointCount = *record.U16(at + 1);
        if (!budget.Spend(pointCount)) return Fail(OutcomeCode::WorkBudgetExceeded, offset + at);
        visitor.Curve(c, head, pointCount, offset + at);
        at += kCurveHeadSize;
        const auto points = *record.Bytes(at, kPointSize * pointCount);
        for (std::uint32_t p = 0; p < pointCount; ++p) {
            const ByteReader point(points.subspan(kPointSize * p, kPointSize));
            visitor.Point(c, p, Point{*point.F32(0), *point.F32(4)}, offset + at + kPointSize * p);
        }
        at += kPointSize * pointCount;
    }
    return {};
}

// The pairs behind the size record at offset; RecordIncomplete when the record
// or its pairs run past the end of the bytes.
template <typename Visitor>
Outcome WalkKernPairs(const ByteReader& file, std::uint64_t offset, WorkBudget& budget,
                      Visitor&& visitor) {
    const auto length = SizeRecordLength(file, offset);
    if (!length) return Fail(OutcomeCode::RecordIncomplete, offset);
    const std::uint16_t count = *file.U16(offset + kKernCountAt);
    if (!budget.Spend(count)) return Fail(OutcomeCode::WorkBudgetExceeded, offset);
    const ByteReader pairs = *file.Sub(offset + kSizeRecordSize, kKernPairSize * count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t at = kKernPairSize * i;
        visitor.Pair(i, KernPair{*pairs.U16(at), *pairs.F32(at + kPairKerningAt)},
                     offset + kSizeRecordSize + at);
    }
    return {};
}

}  // namespace zsf
