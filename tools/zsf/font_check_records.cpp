/*
 * Walks the records that the two offset tables name and adds what is wrong to the result. One pass
 * over the codes checks the size records and collects the distinct curve records; the curve
 * records are then measured in file order, the kerning pairs read, and the overlaps looked for
 * last. The steps share a list of byte spans, filled along the way, which the overlap search sorts
 * and compares, so that search has to run after the rest. Going by offset keeps the walks from
 * covering the same bytes again and again.
 */
#include "tools/zsf/font_check_records.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "format/zsf_curve_measure.h"
#include "format/zsf_layout.h"
#include "format/zsf_records.h"
#include "format/zsf_tables.h"
#include "format/zsf_walk.h"
#include "tools/zsf/tool_output.h"

namespace {

using Offset = std::uint64_t;

// The order matters: CheckOverlaps takes kinds from Curve on as records, and sorts spans at one
// offset by kind.
enum class Kind { Header, CurveTable, SizeTable, Curve, Size };

struct Span {
    Offset offset = 0;
    std::uint64_t length = 0;
    Kind kind = Kind::Header;
    std::uint16_t code = 0;
};

struct CurveRecordPlace {
    std::uint16_t code = 0;
    Offset offset = 0;
};

struct SizeRecordPlace {
    std::uint16_t code = 0;
    Offset offset = 0;
    std::uint32_t pairs = 0;  // pairs that lie inside the file
};

std::string Num(std::uint64_t value) {
    return std::to_string(value);
}
std::string Code(std::uint16_t code) {
    return "code " + DescribeCode(code);
}

std::string Describe(const Span& span) {
    switch (span.kind) {
        case Kind::Header:
            return "the header";
        case Kind::CurveTable:
            return "the curve offset table";
        case Kind::SizeTable:
            return "the size offset table";
        case Kind::Curve:
            return "the curve record of " + Code(span.code);
        case Kind::Size:
            return "the size record of " + Code(span.code);
    }
    return "";
}

// Made for one Run: the lists it gathers are not cleared afterwards. Both references must outlive
// it.
class Walker {
  public:
    Walker(const RecordWalk& walk, CheckResult& result) : m_walk(walk), m_result(result) {}

    void Run() {
        const std::uint32_t count = m_walk.charCount;
        // A table without a position keeps its zeros, which name no record, so the loop below
        // never dereferences the missing position.
        std::vector<std::uint32_t> curveEntries(count, 0), sizeEntries(count, 0);
        if (m_walk.curveTablePos) curveEntries = Table(*m_walk.curveTablePos);
        if (m_walk.sizeTablePos) sizeEntries = Table(*m_walk.sizeTablePos);
        m_spans.push_back({0, zsf::kHeadSize, Kind::Header, 0});
        if (m_walk.curveTablePos)
            m_spans.push_back(
                {*m_walk.curveTablePos, zsf::kTableEntrySize * count, Kind::CurveTable, 0});
        if (m_walk.sizeTablePos)
            m_spans.push_back(
                {*m_walk.sizeTablePos, zsf::kTableEntrySize * count, Kind::SizeTable, 0});

        // The counter is wider than a code, so a count of 65536 still ends the loop; a 16-bit one
        // would wrap to 0.
        for (std::uint32_t code = 0; code < count; ++code) {
            const auto c = static_cast<std::uint16_t>(code);
            if (zsf::IsPresentEntry(curveEntries[code])) {
                NoteCurveRecord(c, curveEntries[code],
                                *m_walk.curveTablePos + zsf::kTableEntrySize * code);
            }
            if (zsf::IsPresentEntry(sizeEntries[code]))
                CheckSizeRecord(c, sizeEntries[code],
                                *m_walk.sizeTablePos + zsf::kTableEntrySize * code);
        }
        CheckCurveRecords();
        // Pairs are looked at in records that begin behind all before them:
        // distinct size records may overlap to claim the same pairs again and
        // again, far beyond the file's size. The overlaps are told below.
        std::sort(
            m_sizeRecords.begin(), m_sizeRecords.end(),
            [](const SizeRecordPlace& a, const SizeRecordPlace& b) { return a.offset < b.offset; });
        Offset furthest = 0;
        for (const SizeRecordPlace& place : m_sizeRecords) {
            // Example: a record at 100 with pairs up to 400 is checked, one at 250 is skipped, and
            // one at 400 is checked because it only touches the end.
            if (place.offset < furthest) continue;
            CheckPairs(place);
            furthest = place.offset + zsf::kSizeRecordSize + zsf::kKernPairSize * place.pairs;
        }
        CheckOverlaps();
    }

  private:
    void Add(Offset offset, std::string text) {
        m_result.problems.push_back({offset, std::move(text)});
    }

    std::vector<std::uint32_t> Table(Offset pos) const {
        // The result of Sub is used unchecked, which holds because RecordWalk gives positions only
        // for tables wholly inside the file.
        return zsf::ReadTable(*m_walk.file.Sub(pos, zsf::kTableEntrySize * m_walk.charCount),
                              m_walk.charCount);
    }

    // Equality fails too: a record at the very end would have no byte. Passing this test is what
    // lets CheckCurveRecord subtract the offset from the file size and use Sub without checks of
    // its own.
    bool EntryInsideFile(std::uint16_t code, Offset entry, Offset entryAt, const char* what) {
        if (entry < m_walk.file.Size()) return true;
        Add(entryAt, Code(code) + ": its " + what + " record offset " + Num(entry) +
                         " lies past the end of the file (" + Num(m_walk.file.Size()) + " bytes)");
        return false;
    }

    // A record that several codes name is checked, and its problems told, once
    // (under the first of them): walking it for each code would take time and
    // memory that grow with the square of the file's size.
    void NoteCurveRecord(std::uint16_t code, Offset at, Offset entryAt) {
        if (!EntryInsideFile(code, at, entryAt, "curve")) return;
        if (m_checkedCurves.insert(at).second) m_curveRecords.push_back({code, at});
    }

    // In file order; a record that begins inside one before it is not walked
    // (distinct records may overlap to make each walk nearly the file's
    // length): the overlap is told with the others.
    void CheckCurveRecords() {
        std::sort(m_curveRecords.begin(), m_curveRecords.end(),
                  [](const CurveRecordPlace& a, const CurveRecordPlace& b) {
                      return a.offset < b.offset;
                  });
        Offset furthest = 0;
        for (const CurveRecordPlace& record : m_curveRecords) {
            if (record.offset < furthest) {
                // Only the count field is claimed, as the true length was never measured. That is
                // enough for CheckOverlaps, which needs just a start before the earlier record's
                // end.
                m_spans.push_back({record.offset, zsf::kCurveCountSize, Kind::Curve, record.code});
                continue;
            }
            // A record that runs past the end gives no length and leaves furthest as it was, so
            // the next record is still measured.
            if (const auto length = CheckCurveRecord(record.code, record.offset))
                furthest = record.offset + *length;
        }
    }

    std::optional<std::uint64_t> CheckCurveRecord(std::uint16_t code, Offset at) {
        const zsf::FrontMeasure measure = m_measurer.Measure(
            *m_walk.file.Sub(at, m_walk.file.Size() - at), at, m_walk.file.Size() - at);
        if (!measure.whole) {
            const auto curves = m_walk.file.U16(at);
            Add(at, Code(code) + ": the curve record" +
                        (curves ? " of " + Num(*curves) + " curves" : std::string()) +
                        " runs past the end of the file");
            return std::nullopt;
        }
        // Coordinates that are no number leave the structure sound; the
        // warnings name them.
        m_spans.push_back({at, measure.length, Kind::Curve, code});
        return measure.length;
    }

    // Checks the fixed part and the pair count, and leaves the pairs themselves to CheckPairs,
    // which runs once all size records are known.
    void CheckSizeRecord(std::uint16_t code, Offset at, Offset entryAt) {
        if (!EntryInsideFile(code, at, entryAt, "size")) return;
        if (!m_checkedSizes.insert(at).second) return;
        const auto data = zsf::ReadSizeRecord(m_walk.file, at);
        if (!data) {
            Add(at, Code(code) + ": the size record (" + Num(zsf::kSizeRecordSize) +
                        " bytes) runs past the end of the file");
            return;
        }
        const struct {
            Offset field;
            const char* name;
            float value;
        } numbers[] = {
            {zsf::kMinXAt, "fMinX", data->minX},
            {zsf::kMinYAt, "fMinY", data->minY},
            {zsf::kMaxXAt, "fMaxX", data->maxX},
            {zsf::kMaxYAt, "fMaxY", data->maxY},
            {zsf::kLeftSideAt, "fLeftSide", data->left},
            {zsf::kRightSideAt, "fRightSide", data->right},
            {zsf::kAdvanceAt, "fAdvance", data->advance},
        };
        for (const auto& number : numbers)
            if (!std::isfinite(number.value))
                Add(at + number.field, Code(code) + ": " + number.name + " is " +
                                           FormatFloat(number.value) + ", not a finite number");

        const Offset pairsAt = at + zsf::kSizeRecordSize;
        // The fixed part was read whole, so pairsAt is at most the file size and the subtraction
        // cannot wrap.
        const std::uint64_t room = (m_walk.file.Size() - pairsAt) / zsf::kKernPairSize;
        std::uint32_t pairs = data->kernCount;
        if (pairs > room) {
            Add(at + zsf::kKernCountAt, Code(code) + ": nKernCount is " + Num(pairs) +
                                            ", but the file holds only " + Num(room) +
                                            " of its pairs");
            // The cut count goes into the span and the pair walk, keeping both inside the file:
            // with nKernCount 10 and room for 4, one problem is told and 4 pairs remain. The cast
            // loses nothing, since room is below a 32-bit count here.
            pairs = static_cast<std::uint32_t>(room);
        }
        m_spans.push_back(
            {at, zsf::kSizeRecordSize + zsf::kKernPairSize * pairs, Kind::Size, code});
        m_sizeRecords.push_back({code, at, pairs});
    }

    void CheckPairs(const SizeRecordPlace& place) {
        for (std::uint32_t i = 0; i < place.pairs; ++i) {
            const auto pair = zsf::ReadKernPair(m_walk.file, place.offset, i);
            if (!pair) break;  // cannot happen: the pairs were measured inside the file
            const Offset pairAt = place.offset + zsf::kSizeRecordSize + zsf::kKernPairSize * i;
            const std::string where = Code(place.code) + ": kerning pair " + Num(i);
            // Pairs naming a code without a glyph, or one code twice, are warnings.
            if (!std::isfinite(pair->kerning))
                Add(pairAt + 2,
                    where + " has kerning " + FormatFloat(pair->kerning) + ", not a finite number");
        }
    }

    // Records may be shared by several codes (same kind, same offset); any
    // other shared byte is damage. The header and the tables among themselves
    // were checked with the header.
    void CheckOverlaps() {
        // At equal offsets the lower kind comes first: a curve and a size record both at 500 are
        // told as the size record sharing bytes with the curve record.
        std::sort(m_spans.begin(), m_spans.end(), [](const Span& a, const Span& b) {
            return a.offset != b.offset ? a.offset < b.offset : a.kind < b.kind;
        });
        // Points into m_spans, which stays unchanged in the loop: Add appends to the result only.
        // It is the span reaching furthest, not the last one: with A at 100 to 400 and B at 150 to
        // 170, a C at 300 is still found to overlap A.
        const Span* furthest = nullptr;
        const Span* previous = nullptr;
        for (const Span& span : m_spans) {
            const bool sharedRecord =
                previous && previous->offset == span.offset && previous->kind == span.kind;
            previous = &span;
            if (sharedRecord) continue;
            if (furthest && span.offset < furthest->offset + furthest->length &&
                (span.kind >= Kind::Curve || furthest->kind >= Kind::Curve))
                Add(span.offset, Describe(span) + " shares bytes with " + Describe(*furthest) +
                                     " (at " + Num(furthest->offset) + ")");
            if (!furthest || span.offset + span.length > furthest->offset + furthest->length)
                furthest = &span;
        }
    }

    const RecordWalk& m_walk;
    CheckResult& m_result;
    std::vector<Span> m_spans;
    std::vector<SizeRecordPlace> m_sizeRecords;
    std::vector<CurveRecordPlace> m_curveRecords;
    // One set for each kind, so an offset named both as a curve and as a size record is still
    // looked at as both, which CheckOverlaps needs to see the clash.
    std::unordered_set<Offset> m_checkedCurves, m_checkedSizes;
    zsf::CurveRecordMeasurer m_measurer;
};

}  // namespace

// Appends to result and keeps what is already there.
void CheckRecords(const RecordWalk& walk, CheckResult& result) {
    Walker(walk, result).Run();
}
