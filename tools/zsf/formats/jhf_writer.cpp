/*
 * Turns stored glyphs into Hershey records in two steps. The first sorts the glyphs of codes 32 to
 * 126 into a table by code and takes the extremes of their advances and ink, from which one scale
 * for the whole font is derived. The second walks the table in code order, rounds each scaled
 * point to a pair of characters and writes a record for every code, whether the font has its glyph
 * or not. What is dropped or rounded goes to the loss report.
 */
#include "tools/zsf/formats/jhf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/zsf/formats/export_characters.h"
#include "tools/zsf/tool_output.h"

namespace formats {
namespace {

constexpr int kLowest = -49, kHighest = 44;  // '!' to '~' less 'R'
constexpr int kBaseLine = 9;                 // file y of the base line
constexpr double kCellUnits = 32;
constexpr int kMaxPairs = 999;  // the count has three columns
constexpr int kLineLength = 72;

// Within kLowest to kHighest the result is a printable character: -49 gives '!', 0 gives 'R', 44
// gives '~'.
char Coordinate(int value) {
    return static_cast<char>('R' + value);
}

}  // namespace

JhfExport WriteJhfFont(const ZsfFontContent& font, LossReport& report) {
    JhfExport result;
    std::vector<std::string> outside;
    std::vector<const StoredGlyph*> byCode(95, nullptr);
    double widest = 0, highest = 0, lowest = 0;
    for (const StoredGlyph& glyph : font.glyphs) {
        if (glyph.code < 32 || glyph.code > 126) {
            outside.push_back(CodeName(glyph.code));
            continue;
        }
        // Points into font.glyphs; a later glyph with the same code takes the slot.
        byCode[glyph.code - 32] = &glyph;
        widest = std::max<double>(widest, glyph.advance);
        if (glyph.inked) {
            highest = std::max<double>(highest, glyph.maxY);
            lowest = std::min<double>(lowest, glyph.minY);
        }
    }
    report.Lose(outside.size(), "glyphs", "a Hershey font holds only the codes 32 to 126", outside);
    report.Lose(font.pairs.size(), "kerning pairs", "a Hershey font holds no kerning");

    double scale = font.cellHeight > 0 ? kCellUnits / font.cellHeight : 1;
    // One unit is kept back for rounding. Above the base line that leaves 9 + 49 - 1 = 57 units,
    // so ink 76 units high limits the scale to 57 / 76 = 0.75.
    if (highest > 0) scale = std::min(scale, (kBaseLine - kLowest - 1) / highest);
    if (lowest < 0) scale = std::min(scale, (kHighest - kBaseLine - 1) / -lowest);
    if (widest > 0) scale = std::min(scale, (kHighest - kLowest - 1) / widest);
    result.scale = scale;

    std::vector<std::string> tooLong, missing;
    for (int i = 0; i < 95; ++i) {
        const StoredGlyph* glyph = byCode[static_cast<std::size_t>(i)];
        std::string pairs;
        int left = 0, right = 0;
        if (glyph) {
            const int width = static_cast<int>(std::lround(glyph->advance * scale));
            // The division drops the fraction towards zero: a width of 15 gives left -7 and right
            // 8.
            left = -width / 2;
            right = left + width;
            for (const zsf::Curve& curve : glyph->glyph.curves) {
                if (curve.points.empty()) continue;
                // The space and the 'R' are one pair that lifts the pen, and it counts towards
                // kMaxPairs like a point.
                if (!pairs.empty()) pairs += " R";
                for (const zsf::Point& p : curve.points) {
                    const double x = PlacedX(*glyph, p.x) * scale, y = p.y * scale;
                    // The inner clamp keeps a huge value within the range of int; the outer one
                    // keeps the shifted result a valid coordinate.
                    const int fileX =
                        std::clamp(static_cast<int>(std::lround(std::clamp(x, -1e3, 1e3))) + left,
                                   kLowest, kHighest);
                    const int fileY = std::clamp(
                        kBaseLine - static_cast<int>(std::lround(std::clamp(y, -1e3, 1e3))),
                        kLowest, kHighest);
                    // Takes the shift and the base line back out to compare in Hershey units;
                    // dividing by the scale then gives font units, so 0.5 at scale 0.5 is an error
                    // of 1.
                    const double error = std::hypot(x - (fileX - left), y - (kBaseLine - fileY));
                    result.largestError = std::max(result.largestError, error / scale);
                    pairs += Coordinate(fileX);
                    pairs += Coordinate(fileY);
                }
            }
            // The + 1 is the pair of left and right, which the count in the record's head
            // includes.
            if (pairs.size() / 2 + 1 > kMaxPairs) {
                tooLong.push_back(CodeName(glyph->code));
                pairs.clear();
            }
        } else {
            missing.push_back(CodeName(static_cast<std::uint16_t>(32 + i)));
        }
        char head[32];
        std::snprintf(head, sizeof head, "%5d%3zu", 32 + i, pairs.size() / 2 + 1);
        std::string record = head;
        record += Coordinate(left);
        record += Coordinate(right);
        record += pairs;
        for (std::size_t at = 0; at < record.size(); at += kLineLength)
            result.text += record.substr(at, kLineLength) + "\n";
    }
    report.Lose(tooLong.size(), "glyphs",
                "more than 998 points and pen lifts do not fit a record; "
                "written without strokes",
                tooLong);
    if (result.largestError > 0)
        report.LosePrecision("coordinates scaled by " + FormatFloat(static_cast<float>(scale)) +
                             " and rounded to integers: points move by up to " +
                             FormatFloat(static_cast<float>(result.largestError)) + " font units");
    if (!missing.empty())
        report.Note(std::to_string(missing.size()) +
                    " codes of 32 to 126 that the font lacks are written as empty glyphs");
    return result;
}

}  // namespace formats
