/*
 * Takes a whole font file in memory apart and proves that none of its records runs past the end or
 * shares bytes with another part. LoadFontImage checks the header, reads both tables, then
 * measures the record behind each present entry through RecordLengths. While the records come in
 * ascending order a running end offset is enough; otherwise all spans are collected and
 * SpansAreDisjoint sorts and compares them. The image is complete only when the result is None,
 * since an early return leaves it partly filled.
 */
#include "kernel/zsf/zsf_font_image.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "kernel/zsf/zsf_layout.h"
#include "kernel/zsf/zsf_records.h"

namespace zsf {

namespace {

// The length of each record measured once: codes may all name one record of
// nearly the file's size, and walking it for each of them would take time
// that grows with the square of the file's size.
class RecordLengths {
  public:
    explicit RecordLengths(const ByteReader& file) : m_file(file) {}
    std::optional<std::uint64_t> Curve(std::uint32_t offset) {
        return Measure(m_curves, offset, CurveRecordLength);
    }
    std::optional<std::uint64_t> Size(std::uint32_t offset) {
        return Measure(m_sizes, offset, SizeRecordLength);
    }

  private:
    using Known = std::unordered_map<std::uint32_t, std::optional<std::uint64_t>>;
    template <typename Measurer>
    std::optional<std::uint64_t> Measure(Known& known, std::uint32_t offset, Measurer measure) {
        const auto [it, isNew] = known.try_emplace(offset);
        if (isNew) it->second = measure(m_file, offset);
        return it->second;
    }
    const ByteReader& m_file;
    // Two maps, because the same offset may give different lengths when read as a curve record and
    // as a size record.
    Known m_curves, m_sizes;
};

}  // namespace

bool SpansAreDisjoint(std::vector<ByteSpan>& spans, bool* shared) {
    auto before = [](const ByteSpan& a, const ByteSpan& b) {
        // Kind breaks ties so that repeats of one record end up next to each other, where the loop
        // below can spot them by looking at one predecessor.
        return a.offset != b.offset ? a.offset < b.offset : a.kind < b.kind;
    };
    if (!std::is_sorted(spans.begin(), spans.end(), before))
        std::sort(spans.begin(), spans.end(), before);
    bool any = false;
    std::uint64_t endSoFar = 0;
    const ByteSpan* previous = nullptr;
    for (const ByteSpan& span : spans) {
        if (previous && span.offset == previous->offset && span.kind == previous->kind) {
            any = true;  // the same record once more
            continue;
        }
        // Touching is allowed: a span of 8 bytes at 282 ends at 290, and the next may start at 290
        // but not at 289.
        if (span.offset < endSoFar) return false;
        endSoFar = std::max(endSoFar, span.offset + span.length);
        previous = &span;
    }
    if (shared) *shared = any;
    return true;
}

ImageProblem LoadFontImage(std::span<const std::uint8_t> bytes, FontImage& image) {
    image = {};
    image.file = ByteReader(bytes);
    if (CheckHead(image.file, bytes.size(), image.layout) != HeadProblem::None)
        return ImageProblem::BadHead;
    // CheckHead leaves the count at 0 for this version, so going on would yield an empty image
    // that passes as sound.
    if (image.layout.version == kVersion1) return ImageProblem::Version1;

    const std::uint32_t count = image.layout.charCount;
    const std::uint64_t tableLength = kTableEntrySize * count;
    if (count > 0) {
        // The dereference holds because CheckHead has proved that both tables lie inside the file.
        image.curveEntries =
            ReadTable(*image.file.Sub(image.layout.curveTablePos, tableLength), count);
        image.sizeEntries =
            ReadTable(*image.file.Sub(image.layout.sizeTablePos, tableLength), count);
    }
    image.curveLengths.assign(count, 0);
    image.sizeLengths.assign(count, 0);

    enum Kind { kHeader, kCurveTable, kSizeTable, kCurve, kSize };
    std::vector<ByteSpan> spans{{0, kHeadSize, kHeader}};
    if (count > 0) {
        spans.push_back({image.layout.curveTablePos, tableLength, kCurveTable});
        spans.push_back({image.layout.sizeTablePos, tableLength, kSizeTable});
    }
    if (!SpansAreDisjoint(spans)) return ImageProblem::RecordsOverlap;
    std::uint64_t endSoFar = 0;
    // With 2 codes and tables at 282 and 290, records are expected from 298 on.
    for (const ByteSpan& span : spans) endSoFar = std::max(endSoFar, span.offset + span.length);

    // Files the writers make have their records behind the tables in code
    // order; as long as they come so, no list of them is needed to see that
    // none overlaps another.
    bool inOrder = true;
    auto follows = [&](std::uint64_t offset, std::uint64_t length) {
        if (!inOrder) return;
        // A record shared by two codes fails this test as well: after 20 bytes at 298 the end is
        // 318, and 298 comes again. The sorted check then decides whether it is a repeat or an
        // overlap.
        if (offset < endSoFar)
            inOrder = false;
        else
            endSoFar = offset + length;
    };
    RecordLengths lengths(image.file);
    for (std::uint32_t code = 0; code < count; ++code) {
        if (IsPresentEntry(image.curveEntries[code])) {
            const auto length = lengths.Curve(image.curveEntries[code]);
            if (!length) return ImageProblem::RecordIncomplete;
            image.curveLengths[code] = *length;
            follows(image.curveEntries[code], *length);
        }
        if (IsPresentEntry(image.sizeEntries[code])) {
            const auto length = lengths.Size(image.sizeEntries[code]);
            if (!length) return ImageProblem::RecordIncomplete;
            image.sizeLengths[code] = *length;
            follows(image.sizeEntries[code], *length);
        }
    }
    if (inOrder) return ImageProblem::None;

    spans.reserve(spans.size() + 2 * static_cast<std::size_t>(count));
    for (std::uint32_t code = 0; code < count; ++code) {
        if (image.curveLengths[code] > 0)
            spans.push_back({image.curveEntries[code], image.curveLengths[code], kCurve});
        if (image.sizeLengths[code] > 0)
            spans.push_back({image.sizeEntries[code], image.sizeLengths[code], kSize});
    }
    return SpansAreDisjoint(spans, &image.sharedRecords) ? ImageProblem::None
                                                         : ImageProblem::RecordsOverlap;
}

}  // namespace zsf
