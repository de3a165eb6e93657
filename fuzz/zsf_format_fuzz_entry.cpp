/*
 * Puts one input through the format library in stages that assume more and more about it. Walks
 * and measures run first on the raw bytes, then ValidateFont decides the rest. An accepted image
 * goes to CheckValidated, which compares its lookups with each other and feeds the writers; bytes
 * found damaged go to the kerning rebuild, which has to refuse them. The stages share nothing but
 * the input bytes.
 */
#include "fuzz/zsf_format_fuzz_entry.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <vector>

#include "format/zsf_curve_measure.h"
#include "format/zsf_font_image.h"
#include "format/zsf_new_font.h"
#include "format/zsf_rebuild.h"
#include "format/zsf_tables.h"
#include "format/zsf_walk.h"
#include "fuzz/fuzz_support.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

// Codes looked at by the checks that go code by code, so that a run stays short.
constexpr std::uint32_t kCodesLooked = 512;

// Visitor for the record walks: it only counts the calls it gets. The totals add up over its
// lifetime, so each walk to be compared needs a fresh one.
struct PointCount {
    std::uint64_t curves = 0, points = 0;
    void Curve(std::uint32_t, std::uint8_t, std::uint16_t, std::uint64_t) { ++curves; }
    void Point(std::uint32_t, std::uint32_t, zsf::Point, std::uint64_t) { ++points; }
};

// Walks on bytes nobody validated end within their budget, reading inside.
void CheckWalks(Bytes bytes) {
    const ByteReader file(bytes);
    zsf::TableLayout layout;
    if (!zsf::CheckHead(file, bytes.size(), layout) || layout.charCount == 0) return;
    // One budget serves all the codes, so many codes naming the same long record cannot multiply
    // the work.
    zsf::WorkBudget budget(100000);
    for (std::uint32_t code = 0; code < std::min(layout.charCount, kCodesLooked); ++code) {
        const auto entry = file.U32(layout.curveTablePos + zsf::kTableEntrySize * code);
        if (!entry || !zsf::IsPresentEntry(*entry)) continue;
        PointCount count;
        const zsf::Outcome walked = zsf::WalkCurveRecord(file, *entry, budget, count);
        // Other failures are fair answers for raw bytes. A budget stop must match a spent budget,
        // and it ends the check because nothing is left for later codes.
        if (walked.code == zsf::OutcomeCode::WorkBudgetExceeded) {
            Require(budget.Exhausted(), "a walk stopped for a budget that was not spent");
            return;
        }
    }
}

// A measurer that remembers chains of curves running past the end says what
// a fresh walk says, whether it sees the whole rest of the file or the
// growing windows the font reader reads.
void CheckRememberedMeasures(Bytes bytes) {
    const ByteReader file(bytes);
    zsf::TableLayout layout;
    if (!zsf::CheckHead(file, bytes.size(), layout) || layout.charCount == 0) return;
    // Both measurers live across the loop, so what one code's chain taught them is used for the
    // next. They are kept apart so that full views and windows cannot help each other.
    zsf::CurveRecordMeasurer whole, windows;
    zsf::WorkBudget budget(100000);
    for (std::uint32_t code = 0; code < std::min(layout.charCount, kCodesLooked); ++code) {
        const auto entry = file.U32(layout.curveTablePos + zsf::kTableEntrySize * code);
        // An entry below the file size leaves at least one byte of rest and keeps the Sub calls
        // below inside the file, which is why their results are used without a test.
        if (!entry || *entry >= bytes.size()) continue;
        const std::uint64_t rest = bytes.size() - *entry;
        std::uint64_t length = 0;
        const zsf::Outcome walked = zsf::MeasureCurveRecord(file, *entry, budget, length);
        // A walk cut short by the budget gives no answer to compare with.
        if (walked.code == zsf::OutcomeCode::WorkBudgetExceeded) return;
        const zsf::FrontMeasure seen = whole.Measure(*file.Sub(*entry, rest), *entry, rest);
        // Lengths are compared only for a whole record; otherwise both sides need only agree that
        // it is not whole.
        Require(seen.whole == walked.ok() && (!seen.whole || seen.length == length),
                "a remembered measure differs from a walk");
        // The window starts at 64 bytes and at least doubles until the record fits or needs more
        // than the rest. With a rest of 200 and a record of 150 bytes, a request for 70 gives a
        // window of 128, and a request for 150 then gives 200.
        std::uint64_t window = std::min<std::uint64_t>(64, rest);
        for (;;) {
            const zsf::FrontMeasure part = windows.Measure(*file.Sub(*entry, window), *entry, rest);
            if (part.whole) {
                Require(walked.ok() && part.length == length, "a windowed measure differs");
                break;
            }
            // This keeps the loop moving. Once the window equals the rest, a longer request is
            // beyond the rest and ends the loop below.
            Require(part.length > window, "a measure asks for no more than it had");
            if (part.length > rest) {
                Require(!walked.ok(), "a windowed measure refuses a whole record");
                break;
            }
            window = std::min(std::max(window * 2, part.length), rest);
        }
    }
}

// What ValidateFont vouches for: every lookup of every record agrees with
// itself, and the writers take the file and give sound files.
void CheckValidated(Bytes bytes, const zsf::FontImage& image) {
    std::vector<zsf::NewGlyph> glyphs;
    // Codes may all name one huge record: each record is looked at once.
    std::set<std::uint32_t> seenCurves, seenSizes;
    for (std::uint32_t code = 0; code < std::min(image.CharCount(), kCodesLooked); ++code) {
        if (!seenCurves.insert(image.CurveEntry(code)).second ||
            !seenSizes.insert(image.SizeEntry(code)).second)
            continue;
        const auto glyph = image.GlyphOf(code);
        Require(glyph.has_value() == image.HasGlyph(code), "GlyphOf disagrees with HasGlyph");
        zsf::WorkBudget unlimited;
        PointCount count;
        Require(image.WalkGlyph(code, unlimited, count).ok(), "a validated glyph does not walk");
        // The walk reads the record point by point while GlyphOf builds it in memory, so equal
        // totals show that both found the same curves and points.
        if (glyph) {
            std::uint64_t points = 0;
            for (const zsf::Curve& curve : glyph->curves) points += curve.points.size();
            Require(count.points == points && count.curves == glyph->curves.size(),
                    "the walk and GlyphOf see different glyphs");
        }
        const auto size = image.SizeOf(code);
        Require(size.has_value() == image.HasSize(code), "SizeOf disagrees with HasSize");
        if (size)
            Require(image.PairsOf(code).size() == size->kernCount, "pairs differ from nKernCount");
        // Codes rise through the loop, so the collected glyphs have distinct codes in ascending
        // order. Glyphs that are not storable stay out, and 64 are enough for the new font.
        if (glyph && zsf::IsStorable(*glyph) && glyphs.size() < 64) {
            zsf::NewGlyph& copy = glyphs.emplace_back();
            copy.code = static_cast<std::uint16_t>(code);
            copy.glyph = *glyph;
        }
    }

    // Byte 299 lets longer inputs choose a code from 0 to 255; an input of 300 bytes or fewer uses
    // 7.
    const std::uint16_t code = bytes.size() > 300 ? bytes[299] : 7;
    zsf::Glyph glyph;
    glyph.curves.push_back({1, {{0.0f, 0.0f}, {1.5f, -2.0f}}});
    zsf::RebuiltFile stored;
    // A refusal is accepted here and from the writers below; only a file they do produce is
    // checked.
    if (zsf::StoreGlyph(bytes, code, glyph, 1.0f, 2.0f, stored)) {
        const std::vector<std::uint8_t> out = stored.Bytes();
        zsf::FontImage reread;
        Require(out.size() == stored.size, "stored size wrong");
        Require(zsf::ValidateFont(out, reread).ok(), "stored file unsound");
    }
    zsf::RebuiltFile kerned;
    bool pairStored = false;
    if (zsf::RebuildForKerning(bytes, 1, code, 0.5f, kerned, pairStored)) {
        const std::vector<std::uint8_t> out = kerned.Bytes();
        zsf::FontImage reread;
        Require(zsf::ValidateFont(out, reread).ok(), "kerned file unsound");
    }

    std::vector<std::uint8_t> built;
    // Taking the head needs at least kHeadSize bytes, which a validated file has. The version is
    // then set to 2 whatever the source head said.
    zsf::FontHead head = zsf::HeadFromBytes(bytes.first<zsf::kHeadSize>());
    head.nVersion = zsf::kVersion2;
    if (zsf::BuildNewFont(head, glyphs, built)) {
        zsf::FontImage reread;
        Require(zsf::ValidateFont(built, reread).ok(), "a new font is unsound");
        for (const zsf::NewGlyph& g : glyphs)
            Require(reread.HasGlyph(g.code), "a new font lost a glyph");
    }
}

}  // namespace

void ZsfFormatFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes(data, size);
    CheckWalks(bytes);
    CheckRememberedMeasures(bytes);
    zsf::FontImage image;
    // The budget grows with the input, so validation stays proportional to it: 1000 bytes allow
    // 5024 units.
    zsf::WorkBudget budget(4 * size + 1024);
    const zsf::Outcome valid = zsf::ValidateFont(bytes, image, budget);
    if (valid) {
        CheckValidated(bytes, image);
        return;
    }
    // A refused file builds nothing.
    zsf::RebuiltFile kerned;
    bool pairStored = false;
    // A validator that ran out of budget has not judged the structure, so a rebuild that succeeds
    // does not contradict it.
    if (valid.Kind() == zsf::OutcomeKind::Damaged)
        Require(!zsf::RebuildForKerning(bytes, 0, 0, 1.0f, kerned, pairStored) ||
                    valid.code == zsf::OutcomeCode::WorkBudgetExceeded,
                "a rebuild took a file the validator refused");
}
