#include "format/zsf_font_image.h"

#include <algorithm>

namespace zsf {

namespace {

enum Kind { kHeader, kCurveTable, kSizeTable, kCurve, kSize };

struct RecordRef {
    std::uint64_t offset;
    Kind kind;
    std::uint32_t code;
};

Outcome Measure(const ByteReader& file, const RecordRef& record, WorkBudget& budget,
                std::uint64_t& length) {
    if (record.kind == kCurve) {
        Outcome measured = MeasureCurveRecord(file, record.offset, budget, length);
        if (!measured) measured.charCode = record.code;
        return measured;
    }
    const auto size = SizeRecordLength(file, record.offset);
    if (!size) return Fail(OutcomeCode::RecordIncomplete, record.offset, record.code);
    length = *size;
    return {};
}

}  // namespace

bool SpansAreDisjoint(std::vector<ByteSpan>& spans, bool* shared, std::uint64_t* firstOverlap) {
    auto before = [](const ByteSpan& a, const ByteSpan& b) {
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
        if (span.offset < endSoFar) {
            if (firstOverlap) *firstOverlap = span.offset;
            return false;
        }
        endSoFar = std::max(endSoFar, span.offset + span.length);
        previous = &span;
    }
    if (shared) *shared = any;
    return true;
}

std::uint32_t FontImage::CurveEntry(std::uint32_t code) const {
    return code < m_curveEntries.size() ? m_curveEntries[code] : 0;
}
std::uint32_t FontImage::SizeEntry(std::uint32_t code) const {
    return code < m_sizeEntries.size() ? m_sizeEntries[code] : 0;
}
std::uint64_t FontImage::CurveLength(std::uint32_t code) const {
    return code < m_curveLengths.size() ? m_curveLengths[code] : 0;
}
std::uint64_t FontImage::SizeLength(std::uint32_t code) const {
    return code < m_sizeLengths.size() ? m_sizeLengths[code] : 0;
}

std::span<const std::uint8_t> FontImage::CurveRecord(std::uint32_t code) const {
    if (!HasGlyph(code)) return {};
    return *m_file.Bytes(m_curveEntries[code], m_curveLengths[code]);
}
std::span<const std::uint8_t> FontImage::SizeRecord(std::uint32_t code) const {
    if (!HasSize(code)) return {};
    return *m_file.Bytes(m_sizeEntries[code], m_sizeLengths[code]);
}

std::optional<Glyph> FontImage::GlyphOf(std::uint32_t code) const {
    if (!HasGlyph(code)) return std::nullopt;
    return ReadCurveRecordAsStored(m_file, m_curveEntries[code]);
}

std::optional<SizeData> FontImage::SizeOf(std::uint32_t code) const {
    if (!HasSize(code)) return std::nullopt;
    return ReadSizeRecord(m_file, m_sizeEntries[code]);
}

std::vector<KernPair> FontImage::PairsOf(std::uint32_t code) const {
    std::vector<KernPair> pairs;
    struct Collect {
        std::vector<KernPair>& out;
        void Pair(std::uint32_t, KernPair pair, std::uint64_t) { out.push_back(pair); }
    };
    WorkBudget unlimited;
    WalkPairs(code, unlimited, Collect{pairs});
    return pairs;
}

Outcome ValidateFont(std::span<const std::uint8_t> bytes, FontImage& image, WorkBudget& budget) {
    image = {};
    FontImage built;
    built.m_file = ByteReader(bytes);
    if (Outcome head = CheckHead(built.m_file, bytes.size(), built.m_layout); !head) return head;
    if (built.m_layout.version == kVersion1) return Fail(OutcomeCode::Version1, kVersionAt);

    const std::uint32_t count = built.m_layout.charCount;
    const std::uint64_t tableLength = kTableEntrySize * count;
    std::vector<ByteSpan> spans{{0, kHeadSize, kHeader}};
    if (count > 0) {
        const TableLayout& layout = built.m_layout;
        built.m_curveEntries =
            ReadTable(*built.m_file.Sub(layout.curveTablePos, tableLength), count);
        built.m_sizeEntries = ReadTable(*built.m_file.Sub(layout.sizeTablePos, tableLength), count);
        spans.push_back({layout.curveTablePos, tableLength, kCurveTable});
        spans.push_back({layout.sizeTablePos, tableLength, kSizeTable});
    }
    built.m_curveLengths.assign(count, 0);
    built.m_sizeLengths.assign(count, 0);
    std::uint64_t endSoFar = 0;
    for (const ByteSpan& span : spans) endSoFar = std::max(endSoFar, span.offset + span.length);

    // Files the writers make have their records behind the tables in code
    // order; as long as they come so, each record is measured as it is met
    // and no list of them is needed to see that none overlaps another.
    bool inOrder = true;
    for (std::uint32_t code = 0; code < count && inOrder; ++code) {
        for (const RecordRef record : {RecordRef{built.m_curveEntries[code], kCurve, code},
                                       RecordRef{built.m_sizeEntries[code], kSize, code}}) {
            if (!IsPresentEntry(static_cast<std::uint32_t>(record.offset))) continue;
            if (record.offset < endSoFar) {
                inOrder = false;
                break;
            }
            std::uint64_t length = 0;
            if (Outcome measured = Measure(built.m_file, record, budget, length); !measured)
                return measured;
            (record.kind == kCurve ? built.m_curveLengths : built.m_sizeLengths)[code] = length;
            endSoFar = record.offset + length;
        }
    }
    if (!inOrder) {
        // Measured in the order they lie in the file, so that a record that
        // begins inside the one before is refused before it is walked: codes
        // may all name one record of nearly the file's size, and walking it
        // for each would take time growing with the square of the file's size.
        std::vector<RecordRef> records;
        records.reserve(2 * static_cast<std::size_t>(count));
        for (std::uint32_t code = 0; code < count; ++code) {
            if (IsPresentEntry(built.m_curveEntries[code]))
                records.push_back({built.m_curveEntries[code], kCurve, code});
            if (IsPresentEntry(built.m_sizeEntries[code]))
                records.push_back({built.m_sizeEntries[code], kSize, code});
        }
        std::sort(records.begin(), records.end(), [](const RecordRef& a, const RecordRef& b) {
            return a.offset != b.offset ? a.offset < b.offset : a.kind < b.kind;
        });
        const RecordRef* previous = nullptr;
        std::uint64_t previousLength = 0;
        for (const RecordRef& record : records) {
            const bool same =
                previous && previous->offset == record.offset && previous->kind == record.kind;
            if (!same) {
                if (previous && record.offset < previous->offset + previousLength)
                    return Fail(OutcomeCode::RecordsOverlap, record.offset, record.code);
                if (Outcome measured = Measure(built.m_file, record, budget, previousLength);
                    !measured)
                    return measured;
                previous = &record;
                spans.push_back({record.offset, previousLength, record.kind});
            }
            (record.kind == kCurve ? built.m_curveLengths : built.m_sizeLengths)[record.code] =
                previousLength;
        }
        std::uint64_t overlapAt = 0;
        if (!SpansAreDisjoint(spans, nullptr, &overlapAt))
            return Fail(OutcomeCode::RecordsOverlap, overlapAt);
        // Several codes naming one record were merged above: spans holds each once.
        built.m_sharedRecords = spans.size() - (count > 0 ? 3 : 1) < records.size();
    }
    image = std::move(built);
    return {};
}

}  // namespace zsf
