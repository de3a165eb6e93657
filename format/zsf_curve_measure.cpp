#include "format/zsf_curve_measure.h"

#include <algorithm>

#include "format/zsf_layout.h"

namespace zsf {

namespace {

using Memory = std::unordered_map<std::uint64_t, std::uint32_t>;

// Notes that at most bound whole curves follow head (its own first); a
// smaller bound known before is kept.
void Note(Memory& memory, std::uint64_t head, std::uint64_t bound) {
    const auto atMost = static_cast<std::uint32_t>(std::min<std::uint64_t>(bound, 0xFFFFFFFF));
    const auto [known, isNew] = memory.try_emplace(head, atMost);
    if (!isNew) known->second = std::min(known->second, atMost);
}

// The same for the heads a walk passed, which lie before one with bound `after`.
void Remember(Memory& memory, const std::vector<std::uint64_t>& passed, std::uint64_t after) {
    for (std::size_t i = 0; i < passed.size(); ++i)
        Note(memory, passed[i], passed.size() - i + after);
}

// One walk over front; memory, when given, is asked and, when the walk shows
// that the record runs past the file's end, told.
FrontMeasure Walk(const ByteReader& front, std::uint64_t fileOffset, std::uint64_t fileRest,
                  Memory* memory, std::vector<std::uint64_t>* passed) {
    const auto curveCount = front.U16(0);
    if (!curveCount) return {false, kCurveCountSize};
    if (passed) passed->clear();
    std::uint64_t at = kCurveCountSize;
    for (std::uint32_t c = 0; c < *curveCount; ++c) {
        const std::uint32_t curvesLeft = *curveCount - c;
        if (memory && !memory->empty()) {
            const auto known = memory->find(fileOffset + at);
            if (known != memory->end() && curvesLeft > known->second) {
                Remember(*memory, *passed, known->second);
                return {false, FrontMeasure::kPastTheFile};
            }
        }
        const std::uint64_t curvesAfter = kCurveHeadSize * (curvesLeft - 1);
        const auto pointCount = front.U16(at + 1);
        const std::uint64_t curveLength =
            pointCount ? kCurveHeadSize + kPointSize * *pointCount : kCurveHeadSize;
        if (!pointCount || !front.HasRange(at, curveLength)) {
            const std::uint64_t needed = at + curveLength + curvesAfter;
            if (memory && needed > fileRest) {
                // At most this many whole curves fit from this head on: its
                // own, if it fits, and then ones of one head each.
                const std::uint64_t fitting =
                    at + curveLength > fileRest
                        ? 0
                        : 1 + (fileRest - at - curveLength) / kCurveHeadSize;
                Note(*memory, fileOffset + at, fitting);
                Remember(*memory, *passed, fitting);
            }
            return {false, needed};
        }
        if (passed) passed->push_back(fileOffset + at);
        at += curveLength;
    }
    return {true, at};
}

}  // namespace

FrontMeasure MeasureCurveRecordFront(const ByteReader& front) {
    return Walk(front, 0, 0, nullptr, nullptr);
}

FrontMeasure CurveRecordMeasurer::Measure(const ByteReader& front, std::uint64_t fileOffset,
                                          std::uint64_t fileRest) {
    return Walk(front, fileOffset, fileRest, &m_curvesAtMost, &m_passed);
}

}  // namespace zsf
