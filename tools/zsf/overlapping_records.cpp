/*
 * Finds records that start within an earlier record by one sweep over their offsets in rising
 * order. The glyph and size variants differ only in the table and length lookups they hand to
 * Sweep.
 */
#include "tools/zsf/overlapping_records.h"

#include <functional>
#include <optional>

#include "format/zsf_layout.h"

namespace {

// entry: a code's record offset (or none); length: the record's length when
// it can be read.
RecordsInside Sweep(const std::vector<std::uint16_t>& codes,
                    const std::function<std::optional<std::uint32_t>(std::uint16_t)>& entry,
                    const std::function<std::optional<std::uint64_t>(std::uint16_t)>& length) {
    // The map sorts by offset and keeps one code for each, the first in codes. Codes that share a
    // whole record therefore do not count as overlapping.
    std::map<std::uint32_t, std::uint16_t> first;
    for (const std::uint16_t code : codes)
        if (const auto offset = entry(code)) first.try_emplace(*offset, code);
    RecordsInside inside;
    std::uint64_t furthest = 0;
    std::uint16_t furthestCode = 0;
    for (const auto& [offset, code] : first) {
        // A record at 100 with 50 bytes reaches 150: one at 120 lies inside it, one at 150 does
        // not. The length of an inside record is not asked for, so it cannot move the end further.
        if (offset < furthest) {
            inside.emplace(offset, furthestCode);
            continue;
        }
        // A record whose length cannot be read leaves the furthest end as it was.
        if (const auto bytes = length(code)) {
            // The sum is made in 64 bits, so an offset near the 32-bit limit does not wrap round.
            furthest = std::uint64_t{offset} + *bytes;
            furthestCode = code;
        }
    }
    return inside;
}

}  // namespace

RecordsInside GlyphRecordsInsideOthers(FontSource& font, const std::vector<std::uint16_t>& codes) {
    return Sweep(
        codes,
        [&font](std::uint16_t code) -> std::optional<std::uint32_t> {
            if (!font.HasGlyphEntry(code)) return std::nullopt;
            return font.GlyphEntry(code);
        },
        [&font](std::uint16_t code) { return font.GlyphRecordLength(code); });
}

RecordsInside SizeRecordsInsideOthers(FontSource& font, const std::vector<std::uint16_t>& codes) {
    return Sweep(
        codes,
        [&font](std::uint16_t code) -> std::optional<std::uint32_t> {
            if (!font.HasSizeEntry(code)) return std::nullopt;
            return font.SizeEntry(code);
        },
        [&font](std::uint16_t code) { return font.SizeRecordLength(code); });
}
