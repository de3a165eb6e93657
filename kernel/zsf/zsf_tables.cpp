/*
 * Validates a font header against the file size and decodes offset tables, doing each test before
 * the arithmetic or read that relies on it.
 */
#include "kernel/zsf/zsf_tables.h"

#include <algorithm>
#include <cstring>

#include "kernel/zsf/zsf_layout.h"

namespace zsf {

namespace {
bool HasMagic(const ByteReader& head) {
    // The terminating NUL counts as part of the magic, so a longer name that begins the same way
    // is refused.
    const auto first16 = head.Bytes(0, kMagic.size() + 1);
    return first16 && std::memcmp(first16->data(), kMagic.data(), kMagic.size()) == 0 &&
           (*first16)[kMagic.size()] == 0;
}
}  // namespace

HeadProblem CheckHead(const ByteReader& head, std::uint64_t fileSize, TableLayout& layout) {
    layout = {};
    if (head.Size() < kHeadSize || fileSize < kHeadSize) return HeadProblem::TooShort;
    if (!HasMagic(head)) return HeadProblem::NoMagic;
    // The size test above makes these dereferences valid.
    layout.version = *head.U32(kVersionAt);
    if (layout.version == kVersion1) return HeadProblem::None;

    const std::uint32_t count = *head.U32(kCharCountAt);
    if (count > kMaxCharCount) return HeadProblem::TooManyChars;
    layout.charCount = count;
    layout.curveTablePos = *head.U32(kCurveTablePosAt);
    layout.sizeTablePos = *head.U32(kSizeTablePosAt);
    if (count == 0) return HeadProblem::None;

    const std::uint64_t tableLength = kTableEntrySize * count;  // at most 256 KiB
    for (std::uint64_t pos : {layout.curveTablePos, layout.sizeTablePos}) {
        if (pos < kHeadSize) return HeadProblem::TableOverlapsHeader;
        // pos is compared first, because fileSize - pos would wrap round for a table that starts
        // behind the end.
        if (pos > fileSize || tableLength > fileSize - pos) return HeadProblem::TableOutsideFile;
    }
    const std::uint64_t first = std::min(layout.curveTablePos, layout.sizeTablePos);
    const std::uint64_t second = std::max(layout.curveTablePos, layout.sizeTablePos);
    // Tables may touch: with 2 entries each, 282 and 290 differ by exactly 8 bytes and pass.
    if (second - first < tableLength) return HeadProblem::TablesOverlap;
    return HeadProblem::None;
}

std::vector<std::uint32_t> ReadTable(const ByteReader& table, std::uint32_t count) {
    auto entries = table.U32Array(0, count);
    return entries ? std::move(*entries) : std::vector<std::uint32_t>{};
}

}  // namespace zsf
