/*
 * Validates a header against the file's full size, which is passed apart from the header bytes so
 * that a short prefix is enough, and loads offset tables. Positions are widened to 64 bits before
 * any arithmetic. On a failure the layout may be partly filled.
 */
#include "format/zsf_tables.h"

#include <algorithm>

#include "format/zsf_head.h"
#include "format/zsf_layout.h"

namespace zsf {

Outcome CheckHead(const ByteReader& head, std::uint64_t fileSize, TableLayout& layout) {
    layout = {};
    if (head.Size() < kHeadSize || fileSize < kHeadSize) return Fail(OutcomeCode::TooShort);
    if (!HasMagic(*head.Bytes(0, kHeadSize))) return Fail(OutcomeCode::NoMagic);
    layout.version = *head.U32(kVersionAt);
    if (layout.version == kVersion1) return {};

    const std::uint32_t count = *head.U32(kCharCountAt);
    if (count > kMaxCharCount) return Fail(OutcomeCode::TooManyChars, kCharCountAt);
    layout.charCount = count;
    layout.curveTablePos = *head.U32(kCurveTablePosAt);
    layout.sizeTablePos = *head.U32(kSizeTablePosAt);
    if (count == 0) return {};

    const std::uint64_t tableLength = kTableEntrySize * count;  // at most 256 KiB
    const struct {
        std::uint64_t pos;
        std::uint64_t field;
    } tables[] = {{layout.curveTablePos, kCurveTablePosAt}, {layout.sizeTablePos, kSizeTablePosAt}};
    for (const auto& table : tables) {
        if (table.pos < kHeadSize) return Fail(OutcomeCode::TableOverlapsHeader, table.field);
        // The first test keeps the subtraction from wrapping when the table starts past the end.
        if (table.pos > fileSize || tableLength > fileSize - table.pos)
            return Fail(OutcomeCode::TableOutsideFile, table.field);
    }
    const std::uint64_t first = std::min(layout.curveTablePos, layout.sizeTablePos);
    const std::uint64_t second = std::max(layout.curveTablePos, layout.sizeTablePos);
    // Both tables have the same length, so they are disjoint exactly when their starts lie that
    // far apart. With 10 entries (40 bytes), starts 1000 and 1030 overlap, while 1000 and 1040
    // just touch and pass.
    if (second - first < tableLength) return Fail(OutcomeCode::TablesOverlap, second);
    return {};
}

std::vector<std::uint32_t> ReadTable(const ByteReader& table, std::uint32_t count) {
    // A table shorter than count entries gives an empty vector, so check the length before
    // indexing the result.
    auto entries = table.U32Array(0, count);
    return entries ? std::move(*entries) : std::vector<std::uint32_t>{};
}

}  // namespace zsf
