/*
 * Builds a complete font file in memory from a header and an unordered list of glyphs. The glyphs
 * are put in code order and checked first, so no byte is written before every one has passed. Then
 * the header and two zeroed tables are laid down, the records are appended behind them, and each
 * record's offset is patched into the entry of its code.
 */
#include "format/zsf_new_font.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "format/zsf_layout.h"

namespace zsf {

namespace {

// A kerning that is not finite is met while the codes are collected, so it is reported ahead of a
// duplicate pair. The outcome names the glyph's own code even when one of its pairs is at fault.
Outcome CheckGlyph(const NewGlyph& glyph) {
    const std::uint32_t code = glyph.code;
    if (!IsStorable(glyph.glyph) || !std::isfinite(glyph.left) || !std::isfinite(glyph.right))
        return Fail(OutcomeCode::GlyphNotStorable, 0, code);
    if (glyph.pairs.size() > kMaxPairs) return Fail(OutcomeCode::PairsFull, 0, code);
    std::vector<std::uint16_t> firsts;
    firsts.reserve(glyph.pairs.size());
    for (const KernPair& pair : glyph.pairs) {
        if (!std::isfinite(pair.kerning)) return Fail(OutcomeCode::GlyphNotStorable, 0, code);
        firsts.push_back(pair.prevChar);
    }
    // Sorting brings equal left-hand codes together: 70, 65, 70 becomes 65, 70, 70. It works on a
    // copy because the pairs are written in the order given.
    std::sort(firsts.begin(), firsts.end());
    if (std::adjacent_find(firsts.begin(), firsts.end()) != firsts.end())
        return Fail(OutcomeCode::DuplicatePair, 0, code);
    return {};
}

}  // namespace

Outcome BuildNewFont(const FontHead& head, std::span<const NewGlyph> glyphs,
                     std::vector<std::uint8_t>& out) {
    out.clear();
    if (!HasMagic(head)) return Fail(OutcomeCode::NoMagic);
    if (head.nVersion != kVersion2) return Fail(OutcomeCode::NotVersion2, kVersionAt);

    std::vector<std::size_t> order(glyphs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Later steps rely on this order: duplicate codes become neighbours, and the last index holds
    // the highest code.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return glyphs[a].code < glyphs[b].code; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const NewGlyph& glyph = glyphs[order[i]];
        if (i > 0 && glyphs[order[i - 1]].code == glyph.code)
            return Fail(OutcomeCode::DuplicateCode, 0, glyph.code);
        if (Outcome checked = CheckGlyph(glyph); !checked) return checked;
    }

    FontHead newHead = head;
    // Codes 65 and 67 give 68 entries, a size table at 282 + 4 * 68 = 554 and records from 826 on.
    // Code 65535 gives 65536, as the sum is 32 bits wide.
    const std::uint32_t count = order.empty() ? 0u : glyphs[order.back()].code + 1u;
    const std::uint64_t sizeTable = kHeadSize + kTableEntrySize * count;
    newHead.nCharCount = count;
    newHead.nCurveTablePos = static_cast<std::uint32_t>(kHeadSize);
    newHead.nSizeTablePos = count == 0 ? 0u : static_cast<std::uint32_t>(sizeTable);
    const auto headBytes = HeadToBytes(newHead);
    out.assign(headBytes.begin(), headBytes.end());
    // A code without a glyph keeps its zero entries, which lie below the header size and so mean
    // an absent record.
    out.resize(sizeTable + kTableEntrySize * count, 0);

    for (std::size_t index : order) {
        const NewGlyph& glyph = glyphs[index];
        const std::uint64_t curveAt = out.size();
        AppendCurveRecord(out, glyph.glyph);
        const std::uint64_t sizeAt = out.size();
        // Only the start of a record must fit a table entry. The curve record starts before the
        // size record, so this test covers both offsets.
        if (sizeAt > kMaxOffset) {
            out.clear();
            return Fail(OutcomeCode::TooLarge, 0, glyph.code);
        }
        const auto pairCount = static_cast<std::uint16_t>(glyph.pairs.size());
        AppendSizeRecord(out, MakeSizeData(glyph.glyph, glyph.left, glyph.right, pairCount));
        for (const KernPair& pair : glyph.pairs) {
            AppendU16(out, pair.prevChar);
            AppendF32(out, pair.kerning);
        }
        StoreU32At(out, kHeadSize + kTableEntrySize * glyph.code,
                   static_cast<std::uint32_t>(curveAt));
        StoreU32At(out, sizeTable + kTableEntrySize * glyph.code,
                   static_cast<std::uint32_t>(sizeAt));
    }
    return {};
}

}  // namespace zsf
