/*
 * Looks through a validated font for oddities in code order: stroke faults first, then ink outside
 * the cell, then kerning pairs. FindFontWarnings keeps what it learned of each curve record by its
 * offset, so codes that share a record cost one stroke search, while the cell test runs for each
 * code with its own cell and bearings. Size records are likewise remembered, and their pairs are
 * listed once. The Add helpers append to one shared list.
 */
#include "tools/zsf/font_warnings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "fontfile/cell_metrics.h"
#include "fontfile/font_head.h"
#include "tools/zsf/code_names.h"
#include "tools/zsf/glyph_faults.h"
#include "tools/zsf/tool_output.h"

namespace {

// The count includes the first fault, so 5 reads as the first and 4 more; the word in one is used
// when a single further fault remains, at a count of 2. Call it with a count of at least 1, as
// AddGlyphFaults does.
std::string Counted(const GlyphFault& fault, const char* one, const char* many) {
    if (fault.count == 1) return fault.first;
    return fault.first + " (and " + std::to_string(fault.count - 1) + " more " +
           (fault.count == 2 ? one : many) + ")";
}

void AddGlyphFaults(std::uint16_t code, const GlyphFaults& faults,
                    std::vector<FontWarning>& warnings) {
    if (faults.badCoordinate.count)
        warnings.push_back({code, "bad-coordinate", Counted(faults.badCoordinate, "", "")});
    if (faults.zeroLength.count)
        warnings.push_back({code, "zero-length-segment", Counted(faults.zeroLength, "", "")});
    if (faults.drawnTwice.count)
        warnings.push_back({code, "segment-drawn-twice", Counted(faults.drawnTwice, "", "")});
    if (faults.retrace.count)
        warnings.push_back({code, "stroke-retraces", Counted(faults.retrace, "", "")});
}

// The ink's extent against the cell: ascent, descent, the origin and the next
// origin (the glyph's own bearings; the font's defaults without a size record).
struct InkExtent {
    // False until a point is seen; the numbers mean nothing before that.
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};
InkExtent ExtentOfInk(const zsf::Glyph& glyph) {
    InkExtent e;
    for (const zsf::Curve& curve : glyph.curves)
        for (const zsf::Point& p : curve.points) {
            e.minX = e.any ? std::min<double>(e.minX, p.x) : p.x;
            e.maxX = e.any ? std::max<double>(e.maxX, p.x) : p.x;
            e.minY = e.any ? std::min<double>(e.minY, p.y) : p.y;
            e.maxY = e.any ? std::max<double>(e.maxY, p.y) : p.y;
            e.any = true;
        }
    return e;
}

void AddOutsideCell(const zsf::FontImage& image, const FontHead& head, std::uint16_t code,
                    const InkExtent& ink, std::vector<FontWarning>& warnings) {
    const CellMetrics cell = CellMetricsFor(head, code);
    const float height = IsSingleByteCode(code) ? head.fSingleHeight : head.fDoubleHeight;
    if (!std::isfinite(height) || !std::isfinite(cell.fAscent) || !std::isfinite(cell.fDescent))
        return;
    float left = head.fDefLeftSide, right = head.fDefRightSide;
    if (const auto size = image.SizeOf(code)) {
        left = size->left;
        right = size->right;
    }
    const double minY = ink.minY, maxY = ink.maxY;
    if (!ink.any) return;
    // With a height of 100 the slack is 2: over an ascent of 80, ink up to 82 passes and 82.5 is
    // told. The descent counts downwards from y 0, hence its minus sign below.
    const double slack = kCellOvershootPart * std::abs(height);
    std::vector<std::string> beyond;
    if (maxY > cell.fAscent + slack)
        beyond.push_back("reaches y " + FormatCoordinate(maxY) + ", above the ascent " +
                         FormatFloat(cell.fAscent));
    if (minY < -cell.fDescent - slack)
        beyond.push_back("reaches y " + FormatCoordinate(minY) + ", below the descent " +
                         FormatFloat(-cell.fDescent));
    // A negative bearing means ink past the origin; with a slack of 2, a left of -3 is told and -2
    // is not. The finite test is needed because minus infinity would pass the comparison.
    if (std::isfinite(left) && left < -slack)
        beyond.push_back("starts " + FormatFloat(-left) + " before its origin (left bearing " +
                         FormatFloat(left) + ")");
    if (std::isfinite(right) && right < -slack)
        beyond.push_back("ends " + FormatFloat(-right) + " beyond its advance (right bearing " +
                         FormatFloat(right) + ")");
    if (beyond.empty()) return;
    std::string detail = "the ink";
    // Joins one part as it is, two as "a and b", and three as "a, b and c".
    for (std::size_t i = 0; i < beyond.size(); ++i)
        detail += (i == 0 ? " " : i + 1 == beyond.size() ? " and " : ", ") + beyond[i];
    warnings.push_back({code, "outside-cell", detail});
}

void AddPairWarnings(const zsf::FontImage& image, std::uint16_t code,
                     std::vector<FontWarning>& warnings) {
    std::map<std::uint16_t, std::size_t> firstIndex;
    const std::vector<zsf::KernPair> pairs = image.PairsOf(code);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::uint16_t prev = pairs[i].prevChar;
        const std::string where =
            "kerning pair " + std::to_string(i) + " names code " + NameOfCode(prev);
        if (!image.HasGlyph(prev))
            warnings.push_back({code, "kerning-without-glyph", where + ", which has no glyph"});
        // emplace keeps the index already stored: if pairs 0, 4 and 7 name one code, both 4 and 7
        // refer back to pair 0.
        const auto [first, isNew] = firstIndex.emplace(prev, i);
        if (!isNew)
            warnings.push_back(
                {code, "kerning-twice",
                 where + " again (first in pair " + std::to_string(first->second) + ")"});
    }
}

}  // namespace

std::vector<FontWarning> FindFontWarnings(const zsf::FontImage& image) {
    std::vector<FontWarning> warnings;
    const auto headBytes = image.File().Bytes(0, kFontHeadSize);
    // Without a whole header there is nothing to measure cells by, so the list stays empty.
    if (!headBytes) return warnings;
    const FontHead head = FontHeadFromBytes(
        std::span<const std::uint8_t, kFontHeadSize>(headBytes->data(), kFontHeadSize));
    // A record that several codes name is looked at once for its strokes;
    // whether its coordinates are all sound is kept for the others.
    struct Looked {
        bool sound = true;  // every coordinate finite and not absurd
        InkExtent ink;
    };
    std::unordered_map<std::uint32_t, Looked> looked;
    std::unordered_set<std::uint32_t> pairsLookedAt;
    for (std::uint32_t c = 0; c < image.CharCount(); ++c) {
        const auto code = static_cast<std::uint16_t>(c);
        if (image.HasGlyph(c)) {
            const auto [known, isNew] = looked.try_emplace(image.CurveEntry(c));
            if (isNew) {
                const auto glyph = image.GlyphOf(c);
                const float height =
                    IsSingleByteCode(code) ? head.fSingleHeight : head.fDoubleHeight;
                // A height of 100 gives a tolerance of 0.1. A height that is zero or not finite
                // would make it useless, so the bare part, 0.001, is used then.
                const double tolerance = std::isfinite(height) && height != 0
                                             ? kSamePointPart * std::abs(height)
                                             : kSamePointPart;
                const GlyphFaults faults =
                    glyph ? FindGlyphFaults(*glyph, tolerance) : GlyphFaults{};
                AddGlyphFaults(code, faults, warnings);
                // A glyph that could not be read counts as unsound too, so neither this code nor
                // others sharing the record get a cell test.
                known->second.sound = glyph && faults.badCoordinate.count == 0;
                if (known->second.sound) known->second.ink = ExtentOfInk(*glyph);
            }
            // Runs for shared records as well: a single-byte and a double-byte code may have
            // different cells, and each code its own bearings.
            if (known->second.sound) AddOutsideCell(image, head, code, known->second.ink, warnings);
        }
        // A size record that several codes name is told once, under the first.
        if (image.HasSize(c) && pairsLookedAt.insert(image.SizeEntry(c)).second)
            AddPairWarnings(image, code, warnings);
    }
    return warnings;
}
