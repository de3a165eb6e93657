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
                std::uint32_t& length) {
    std::uint64_t measured = 0;
    if (record.kind == kCurve) {
        Outcome outcome = MeasureCurveRecord(file, record.offset, budget, measured);
        if (!outcome) {
            outcome.charCode = record.code;
            return outcome;
        }
    } else {
        const auto size = SizeRecordLength(file, record.offset);
        if (!size) return Fail(OutcomeCode::RecordIncomplete, record.offset, record.code);
        measured = *size;
    }
    if (measured > kMaxOffset) return Fail(OutcomeCode::TooLarge, record.offset, record.code);
    length = static_cast<std::uint32_t>(measured);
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

std::span<const std::uint8_t> FontImage::CurveRecord(std::uint32_t code) const {
    if (!HasGlyph(code)) return {};
    return *m_file.Bytes(CurveEntry(code), m_curveLengths[code]);
}
std::span<const std::uint8_t> FontImage::SizeRecord(std::uint32_t code) const {
    if (!HasSize(code)) return {};
    return *m_file.Bytes(SizeEntry(code), m_sizeLengths[code]);
}

std::optional<Glyph> FontImage::GlyphOf(std::uint32_t code) const {
    if (!HasGlyph(code)) return std::nullopt;
    return ReadCurveRecordAsStored(m_file, CurveEntry(code));
}

std::optional<SizeData> FontImage::SizeOf(std::uint32_t code) const {
    if (!HasSize(code)) return std::nullopt;
    return ReadSizeRecord(m_file, SizeEntry(code));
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
        built.m_curveTable = *built.m_file.Sub(layout.curveTablePos, tableLength);
        built.m_sizeTable = *built.m_file.Sub(layout.sizeTablePos, tableLength);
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
    // Walking the records is bound by memory latency, one or two cache misses
    // a record: the tables say where the records ahead lie, so ask for them early.
    constexpr std::uint32_t kPrefetchAhead = 64;
    // The record of kind at offset, measured when it follows all before it.
    auto follows = [&](std::uint32_t offset, Kind kind, std::uint32_t code,
                       std::vector<std::uint32_t>& lengths) -> Outcome {
        if (!IsPresentEntry(offset)) return {};
        if (offset < endSoFar) {
            inOrder = false;
            return {};
        }
        std::uint32_t length = 0;
        if (Outcome measured = Measure(built.m_file, {offset, kind, code}, budget, length);
            !measured)
            return measured;
        lengths[code] = length;
        endSoFar = std::uint64_t{offset} + length;
        return {};
    };
    for (std::uint32_t code = 0; code < count && inOrder; ++code) {
        if (code + kPrefetchAhead < count) {
            built.m_file.Prefetch(built.CurveEntry(code + kPrefetchAhead));
            built.m_file.Prefetch(built.SizeEntry(code + kPrefetchAhead) + kKernCountAt);
        }
        if (Outcome curve = follows(built.CurveEntry(code), kCurve, code, built.m_curveLengths);
            !curve)
            return curve;
        if (!inOrder) break;
        if (Outcome size = follows(built.SizeEntry(code), kSize, code, built.m_sizeLengths); !size)
            return size;
    }
    if (!inOrder) {
        // Measured in the order they lie in the file, so that a record that
        // begins inside the one before is refused before it is walked: codes
        // may all name one record of nearly the file's size, and walking it
        // for each would take time growing with the square of the file's size.
        std::vector<RecordRef> records;
        records.reserve(2 * static_cast<std::size_t>(count));
        for (std::uint32_t code = 0; code < count; ++code) {
            if (IsPresentEntry(built.CurveEntry(code)))
                records.push_back({built.CurveEntry(code), kCurve, code});
            if (IsPresentEntry(built.SizeEntry(code)))
                records.push_back({built.SizeEntry(code), kSize, code});
        }
        std::sort(records.begin(), records.end(), [](const RecordRef& a, const RecordRef& b) {
            return a.offset != b.offset ? a.offset < b.offset : a.kind < b.kind;
        });
        const RecordRef* previous = nullptr;
        std::uint32_t previousLength = 0;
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
