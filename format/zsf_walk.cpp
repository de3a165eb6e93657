/*
 * Finds a curve record's length by hopping from count to count without reading coordinates,
 * charging the budget for all curves before the first hop; length stays 0 on failure.
 */
#include "format/zsf_walk.h"

namespace zsf {

Outcome MeasureCurveRecord(const ByteReader& file, std::uint64_t offset, WorkBudget& budget,
                           std::uint64_t& length) {
    length = 0;
    const auto curveCount = file.U16(offset);
    if (!curveCount) return Fail(OutcomeCode::RecordIncomplete, offset);
    if (!budget.Spend(*curveCount)) return Fail(OutcomeCode::WorkBudgetExceeded, offset);
    std::uint64_t at = offset + kCurveCountSize;  // cannot wrap: U16 succeeded
    for (std::uint32_t c = 0; c < *curveCount; ++c) {
        // The count sits behind the head byte; 2 points move at by 3 + 16 = 19.
        const auto pointCount = file.U16(at + 1);
        if (!pointCount || !file.HasRecords(at + kCurveHeadSize, *pointCount, kPointSize))
            return Fail(OutcomeCode::RecordIncomplete, at);
        at += kCurveHeadSize + kPointSize * *pointCount;  // inside file, so no wrap
    }
    length = at - offset;
    return {};
}

}  // namespace zsf
