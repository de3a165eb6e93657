/*
 * Rewrites the curve records of a validated font in a copy of its bytes, each at its old offset.
 * CurveRecordsOf gathers the distinct records with the codes that use them, and each is read,
 * reordered and measured before and after for all of its codes. The new form is stored only if it
 * fits, differs and lengthens no code's pen-up travel. Reading from the input and writing to the
 * copy keeps one record's change from affecting the next.
 */
#include "tools/zsf/optimized_font.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "fontfile/font_head.h"
#include "format/zsf_font_image.h"
#include "format/zsf_records.h"

namespace {

// One curve record and the codes that name it (usually one).
struct SharedRecord {
    std::uint32_t offset = 0;
    std::uint64_t length = 0;
    std::vector<std::uint16_t> codes;
};

// Records come in the order of the lowest code that names them, not in file order. If codes 65 and
// 97 share a record and only 65 is asked for, the record is left out for both.
std::vector<SharedRecord> CurveRecordsOf(const zsf::FontImage& image,
                                         const std::optional<std::set<std::uint16_t>>& onlyCodes) {
    std::vector<SharedRecord> records;
    std::unordered_map<std::uint32_t, std::size_t> byOffset;
    // Runs parallel to records, with one flag for each at the same index.
    std::vector<bool> excluded;
    for (std::uint32_t c = 0; c < image.CharCount(); ++c) {
        if (!image.HasGlyph(c)) continue;
        const std::uint32_t offset = image.CurveEntry(c);
        // The current size is the index the new record will get. For an offset already seen,
        // try_emplace changes nothing and gives the earlier index.
        const auto [it, isNew] = byOffset.try_emplace(offset, records.size());
        if (isNew) {
            records.push_back({offset, image.CurveLength(c), {}});
            excluded.push_back(false);
        }
        const auto code = static_cast<std::uint16_t>(c);
        // A record that another code shares is rewritten only when every code
        // naming it was asked for, so no glyph changes that was not.
        if (onlyCodes && !onlyCodes->contains(code)) excluded[it->second] = true;
        records[it->second].codes.push_back(code);
    }
    std::vector<SharedRecord> chosen;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!excluded[i]) chosen.push_back(std::move(records[i]));
    return chosen;
}

}  // namespace

std::optional<OptimizedFont> OptimizeFont(std::span<const std::uint8_t> file,
                                          const StrokeOrderOptions& options,
                                          const std::optional<std::set<std::uint16_t>>& onlyCodes,
                                          std::string& error) {
    zsf::FontImage image;
    const zsf::Outcome valid = zsf::ValidateFont(file, image);
    switch (zsf::KindOf(valid.code)) {
        case zsf::OutcomeKind::Ok:
            break;
        case zsf::OutcomeKind::Version:
            error = "a version 1.0 file; open it in the editor once, which upgrades it to 2.0";
            return std::nullopt;
        case zsf::OutcomeKind::NotAFont:
            error = "not a font file";
            return std::nullopt;
        default:
            error = "the font is damaged (see zsf check); a damaged font is not rewritten";
            return std::nullopt;
    }
    // Only a font that passed ValidateFont gets here, and the header is then read without another
    // length check.
    const FontHead head =
        FontHeadFromBytes(std::span<const std::uint8_t, kFontHeadSize>(file.data(), kFontHeadSize));
    auto endsOf = [&](std::uint16_t code, const StrokeSummary& strokes) {
        float left = head.fDefLeftSide, right = head.fDefRightSide;
        // A bearing that is no number reads as no size record, as the reader does.
        const auto size = image.SizeOf(code);
        // Both bearings are taken or neither: one that is not finite sends both back to the
        // header's defaults.
        if (size && std::isfinite(size->left) && std::isfinite(size->right)) {
            left = size->left;
            right = size->right;
        }
        return GlyphEndsOf(strokes, left, right);
    };

    OptimizedFont result;
    result.bytes.assign(file.begin(), file.end());
    std::vector<std::uint8_t> record;
    for (const SharedRecord& shared : CurveRecordsOf(image, onlyCodes)) {
        const auto glyph = zsf::ReadCurveRecord(image.File(), shared.offset);
        if (!glyph) {
            // These codes are counted but get no entry in glyphs.
            result.unreadable += shared.codes.size();
            continue;
        }
        const StrokeSummary before = SummaryOf(*glyph);
        // The order is chosen with the bearings of the first code alone, which is why the loop
        // below tests the result for each code.
        const zsf::Glyph better =
            OptimizeStrokeOrder(*glyph, endsOf(shared.codes[0], before), options);
        const StrokeSummary after = SummaryOf(better);
        // Codes that share a record may differ in bearings; none may lose.
        bool keep = false;
        for (const std::uint16_t code : shared.codes) {
            const GlyphEnds ends = endsOf(code, before);
            // If one code goes from 40 to 30 and another from 35 to 36, the old record stays for
            // both.
            keep = keep || TravelOf(after, ends).penUp > TravelOf(before, ends).penUp;
        }
        record.clear();
        zsf::AppendCurveRecord(record, better);
        const auto old = file.subspan(shared.offset, shared.length);
        // The new record must fit the old one's place, as nothing after it is moved. One with the
        // same bytes is not counted as a change.
        const bool rewritten = !keep && record.size() <= old.size() &&
                               !std::equal(record.begin(), record.end(), old.begin(), old.end());
        if (rewritten) {
            std::copy(record.begin(), record.end(), result.bytes.begin() + shared.offset);
            // A record of 60 bytes replaced by one of 52 leaves 8 bytes to clear, which are added
            // to freedBytes. The offset stays the same, so the table entry needs no change.
            std::fill(result.bytes.begin() + shared.offset + record.size(),
                      result.bytes.begin() + shared.offset + shared.length, std::uint8_t{0});
            result.freedBytes += old.size() - record.size();
            result.changed += shared.codes.size();
        }
        // Codes whose record was kept are listed too, with the same travel before and after.
        for (const std::uint16_t code : shared.codes) {
            const GlyphEnds ends = endsOf(code, before);
            const GlyphTravel was = TravelOf(before, ends);
            result.glyphs.push_back({code, was, rewritten ? TravelOf(after, ends) : was});
        }
    }
    // Shared records add their codes together: if 65 and 97 share one, the list runs 65, 97, 66
    // until it is sorted.
    std::sort(result.glyphs.begin(), result.glyphs.end(),
              [](const GlyphChange& a, const GlyphChange& b) { return a.code < b.code; });
    return result;
}
