#include "kernel/zsf/zsf_font_image.h"

#include <algorithm>

#include "kernel/zsf/zsf_layout.h"
#include "kernel/zsf/zsf_records.h"

namespace zsf {

bool SpansAreDisjoint(std::vector<ByteSpan> spans) {
    std::sort(spans.begin(), spans.end(), [](const ByteSpan& a, const ByteSpan& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.kind < b.kind;
    });
    spans.erase(std::unique(spans.begin(), spans.end(),
                            [](const ByteSpan& a, const ByteSpan& b) {
                                return a.offset == b.offset && a.kind == b.kind;
                            }),
                spans.end());
    std::uint64_t endSoFar = 0;
    for (const ByteSpan& span : spans) {
        if (span.offset < endSoFar) return false;
        endSoFar = std::max(endSoFar, span.offset + span.length);
    }
    return true;
}

ImageProblem LoadFontImage(std::span<const std::uint8_t> bytes, FontImage& image) {
    image = {};
    image.file = ByteReader(bytes);
    if (CheckHead(image.file, bytes.size(), image.layout) != HeadProblem::None)
        return ImageProblem::BadHead;
    if (image.layout.version == kVersion1) return ImageProblem::Version1;

    const std::uint32_t count = image.layout.charCount;
    const std::uint64_t tableLength = kTableEntrySize * count;
    if (count > 0) {
        image.curveEntries =
            ReadTable(*image.file.Sub(image.layout.curveTablePos, tableLength), count);
        image.sizeEntries =
            ReadTable(*image.file.Sub(image.layout.sizeTablePos, tableLength), count);
    }
    image.curveLengths.assign(count, 0);
    image.sizeLengths.assign(count, 0);

    enum Kind { kHeader, kCurveTable, kSizeTable, kCurve, kSize };
    std::vector<ByteSpan> spans;
    spans.push_back({0, kHeadSize, kHeader});
    if (count > 0) {
        spans.push_back({image.layout.curveTablePos, tableLength, kCurveTable});
        spans.push_back({image.layout.sizeTablePos, tableLength, kSizeTable});
    }
    for (std::uint32_t code = 0; code < count; ++code) {
        if (IsPresentEntry(image.curveEntries[code])) {
            const auto length = CurveRecordLength(image.file, image.curveEntries[code]);
            if (!length) return ImageProblem::RecordIncomplete;
            image.curveLengths[code] = *length;
            spans.push_back({image.curveEntries[code], *length, kCurve});
        }
        if (IsPresentEntry(image.sizeEntries[code])) {
            const auto length = SizeRecordLength(image.file, image.sizeEntries[code]);
            if (!length) return ImageProblem::RecordIncomplete;
            image.sizeLengths[code] = *length;
            spans.push_back({image.sizeEntries[code], *length, kSize});
        }
    }
    return SpansAreDisjoint(std::move(spans)) ? ImageProblem::None : ImageProblem::RecordsOverlap;
}

}  // namespace zsf
