#include "tools/zsf/optimized_font.h"

#include <algorithm>
#include <unordered_map>

#include "fontfile/font_head.h"
#include "kernel/zsf/zsf_font_image.h"
#include "kernel/zsf/zsf_layout.h"
#include "kernel/zsf/zsf_records.h"

namespace {

// One curve record and the codes that name it (usually one).
struct SharedRecord {
    std::uint32_t offset = 0;
    std::uint64_t length = 0;
    std::vector<std::uint16_t> codes;
};

std::vector<SharedRecord> CurveRecordsOf(const zsf::FontImage& image,
                                         const std::optional<std::set<std::uint16_t>>& onlyCodes) {
    std::vector<SharedRecord> records;
    std::unordered_map<std::uint32_t, std::size_t> byOffset;
    std::vector<bool> excluded;
    for (std::uint32_t c = 0; c < image.curveEntries.size(); ++c) {
        if (image.curveLengths[c] == 0) continue;
        const std::uint32_t offset = image.curveEntries[c];
        const auto [it, isNew] = byOffset.try_emplace(offset, records.size());
        if (isNew) {
            records.push_back({offset, image.curveLengths[c], {}});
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
    switch (zsf::LoadFontImage(file, image)) {
        case zsf::ImageProblem::None:
            break;
        case zsf::ImageProblem::BadHead:
            error = "not a font file, or its header or tables are damaged (see zsf check)";
            return std::nullopt;
        case zsf::ImageProblem::Version1:
            error = "a version 1.0 file; open it in the editor once, which upgrades it to 2.0";
            return std::nullopt;
        case zsf::ImageProblem::RecordIncomplete:
        case zsf::ImageProblem::RecordsOverlap:
            error = "the font is damaged (see zsf check); a damaged font is not rewritten";
            return std::nullopt;
    }
    const FontHead head =
        FontHeadFromBytes(std::span<const std::uint8_t, kFontHeadSize>(file.data(), kFontHeadSize));
    auto endsOf = [&](std::uint16_t code, const zsf::Glyph& glyph) {
        float left = head.fDefLeftSide, right = head.fDefRightSide;
        if (image.sizeLengths[code] > 0)
            if (const auto size = zsf::ReadSizeRecord(image.file, image.sizeEntries[code])) {
                left = size->left;
                right = size->right;
            }
        return GlyphEndsOf(glyph, left, right);
    };

    OptimizedFont result;
    result.bytes.assign(file.begin(), file.end());
    std::vector<std::uint8_t> record;
    for (const SharedRecord& shared : CurveRecordsOf(image, onlyCodes)) {
        const auto glyph = zsf::ReadCurveRecord(image.file, shared.offset);
        if (!glyph) {
            result.unreadable += shared.codes.size();
            continue;
        }
        const zsf::Glyph better =
            OptimizeStrokeOrder(*glyph, endsOf(shared.codes[0], *glyph), options);
        // Codes that share a record may differ in bearings; none may lose.
        bool keep = false;
        for (const std::uint16_t code : shared.codes) {
            const GlyphEnds ends = endsOf(code, *glyph);
            keep = keep || TravelOf(better, ends).penUp > TravelOf(*glyph, ends).penUp;
        }
        record.clear();
        zsf::AppendCurveRecord(record, better);
        const auto old = file.subspan(shared.offset, shared.length);
        const bool rewritten = !keep && record.size() <= old.size() &&
                               !std::equal(record.begin(), record.end(), old.begin(), old.end());
        if (rewritten) {
            std::copy(record.begin(), record.end(), result.bytes.begin() + shared.offset);
            std::fill(result.bytes.begin() + shared.offset + record.size(),
                      result.bytes.begin() + shared.offset + shared.length, std::uint8_t{0});
            result.freedBytes += old.size() - record.size();
            result.changed += shared.codes.size();
        }
        for (const std::uint16_t code : shared.codes) {
            const GlyphEnds ends = endsOf(code, *glyph);
            const GlyphTravel before = TravelOf(*glyph, ends);
            result.glyphs.push_back({code, before, rewritten ? TravelOf(better, ends) : before});
        }
    }
    std::sort(result.glyphs.begin(), result.glyphs.end(),
              [](const GlyphChange& a, const GlyphChange& b) { return a.code < b.code; });
    return result;
}
