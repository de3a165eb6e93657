#include "kernel/zsf/zsf_store.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "kernel/zsf/zsf_font_image.h"
#include "kernel/zsf/zsf_layout.h"

namespace zsf {

namespace {

// Copies old records into out once per old offset and gives their new offsets.
class RecordCopier {
public:
    RecordCopier(const ByteReader& file, std::vector<std::uint8_t>& out) : m_file(file), m_out(out) {}

    std::uint64_t Copy(std::uint32_t oldOffset, std::uint64_t length) {
        const auto [it, inserted] = m_newOffsets.try_emplace(oldOffset, m_out.size());
        if (inserted) AppendBytes(m_out, *m_file.Bytes(oldOffset, length));
        return it->second;
    }

private:
    const ByteReader& m_file;
    std::vector<std::uint8_t>& m_out;
    std::unordered_map<std::uint32_t, std::uint64_t> m_newOffsets;
};

}  // namespace

StoreProblem BuildFileWithGlyph(std::span<const std::uint8_t> oldFile, std::uint16_t code,
                                const Glyph& glyph, float left, float right,
                                std::vector<std::uint8_t>& out) {
    out.clear();
    TableLayout layout;
    const ByteReader file(oldFile);
    if (CheckHead(file, oldFile.size(), layout) != HeadProblem::None)
        return StoreProblem::DamagedFile;
    if (layout.version != kVersion2) return StoreProblem::NotVersion2;
    FontImage image;
    if (LoadFontImage(oldFile, image) != ImageProblem::None) return StoreProblem::DamagedFile;
    if (!IsStorable(glyph) || !std::isfinite(left) || !std::isfinite(right))
        return StoreProblem::GlyphNotStorable;

    const std::uint32_t oldCount = layout.charCount;
    const std::uint32_t newCount = std::max<std::uint32_t>(oldCount, code + 1u);
    std::span<const std::uint8_t> keptPairs;
    if (code < oldCount && image.sizeLengths[code] > 0) {
        const std::uint32_t at = image.sizeEntries[code];
        keptPairs = *file.Bytes(at + kSizeRecordSize, image.sizeLengths[code] - kSizeRecordSize);
    }

    const std::uint64_t curveTable = kHeadSize;
    const std::uint64_t sizeTable = kHeadSize + kTableEntrySize * newCount;
    out.reserve(oldFile.size() + 2 * kTableEntrySize * (newCount - oldCount) + 64 +
                kPointSize * 1024);
    AppendBytes(out, *file.Bytes(0, kHeadSize));
    StoreU32At(out, kCharCountAt, newCount);
    StoreU32At(out, kCurveTablePosAt, static_cast<std::uint32_t>(curveTable));
    StoreU32At(out, kSizeTablePosAt, static_cast<std::uint32_t>(sizeTable));
    out.resize(sizeTable + kTableEntrySize * newCount, 0);

    RecordCopier curves(file, out);
    RecordCopier sizes(file, out);
    std::vector<std::uint64_t> curveEntries(newCount, 0);
    std::vector<std::uint64_t> sizeEntries(newCount, 0);
    for (std::uint32_t i = 0; i < newCount; ++i) {
        if (i == code) {
            curveEntries[i] = out.size();
            AppendCurveRecord(out, glyph);
            sizeEntries[i] = out.size();
            const auto pairCount = static_cast<std::uint16_t>(keptPairs.size() / kKernPairSize);
            AppendSizeRecord(out, MakeSizeData(glyph, left, right, pairCount));
            AppendBytes(out, keptPairs);
            continue;
        }
        if (i >= oldCount) continue;
        if (image.curveLengths[i] > 0)
            curveEntries[i] = curves.Copy(image.curveEntries[i], image.curveLengths[i]);
        if (image.sizeLengths[i] > 0)
            sizeEntries[i] = sizes.Copy(image.sizeEntries[i], image.sizeLengths[i]);
    }
    if (out.size() > std::numeric_limits<std::uint32_t>::max()) {
        out.clear();
        return StoreProblem::TooLarge;
    }
    for (std::uint32_t i = 0; i < newCount; ++i) {
        StoreU32At(out, curveTable + kTableEntrySize * i, static_cast<std::uint32_t>(curveEntries[i]));
        StoreU32At(out, sizeTable + kTableEntrySize * i, static_cast<std::uint32_t>(sizeEntries[i]));
    }
    return StoreProblem::None;
}

}  // namespace zsf
