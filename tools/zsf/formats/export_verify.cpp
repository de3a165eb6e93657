/*
 * Reads an exported file back and lists where it departs from the font. VerifyExport brings every
 * format into one map of ReadBack by code: Hershey glyphs directly, LFF and SVG fonts through
 * their reader and PlanZsfFont. Comparison then checks each stored glyph found in that map, and
 * kerning pairs of an SVG font come last. A file that cannot be read ends the run with a single
 * difference.
 */
#include "tools/zsf/formats/export_verify.h"

#include <cmath>
#include <map>

#include "interchange/jhf_font.h"
#include "tools/zsf/formats/char_code_map.h"
#include "tools/zsf/formats/lff_reader.h"
#include "tools/zsf/formats/svg_font_reader.h"
#include "tools/zsf/formats/zsf_font_builder.h"
#include "tools/zsf/tool_output.h"

namespace formats {
namespace {

struct ReadBack {
    std::vector<std::vector<Vertex>> strokes;
    double advance = 0;
    std::map<std::uint16_t, double> pairs;  // by the first code
};

// The tolerance is relative for large values and absolute below 1: with 1e-6, values near 1000 may
// differ by 0.001, values near 0 by 0.000001.
bool Near(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

std::map<std::uint16_t, ReadBack> FromPlan(const ZsfFontPlan& plan) {
    std::map<std::uint16_t, ReadBack> glyphs;
    for (const zsf::NewGlyph& g : plan.glyphs) {
        ReadBack& back = glyphs[g.code];
        bool inked = false;
        float minX = 0, maxX = 0;
        for (const zsf::Curve& curve : g.glyph.curves) {
            auto& stroke = back.strokes.emplace_back();
            for (const zsf::Point& p : curve.points) {
                stroke.push_back({p.x, p.y});
                minX = inked ? std::min(minX, p.x) : p.x;
                maxX = inked ? std::max(maxX, p.x) : p.x;
                inked = true;
            }
        }
        // The advance is derived from the bearings and the ink: left 1, ink from 2 to 8 and right
        // 1.5 give 8.5, and a glyph without ink has just its two bearings.
        back.advance = double{g.left} + (inked ? maxX - minX : 0.0f) + g.right;
        // Kerning sits with the second glyph of a pair, keyed by the code before it.
        for (const zsf::KernPair& pair : g.pairs) back.pairs[pair.prevChar] = pair.kerning;
    }
    return glyphs;
}

// True also for a curve without points, as the loop then never reaches front(); the caller tests
// for empty first.
bool IsDot(const zsf::Curve& curve) {
    for (const zsf::Point& p : curve.points)
        if (p.x != curve.points.front().x || p.y != curve.points.front().y) return false;
    return true;
}

class Comparison {
  public:
    Comparison(ExportFormat format, double scale) : m_format(format), m_scale(scale) {}

    void Glyph(const StoredGlyph& glyph, const ReadBack& back, double letterSpacing,
               double wordSpacing, VerifyResult& result) {
        const std::string name = DescribeCode(glyph.code);
        // Remembering the count lets later steps tell whether this glyph has failed: the stroke
        // loop stops at its first difference, and only a glyph that added none is counted as
        // equal.
        const std::size_t before = result.differences.size();
        // Curves without points are left out for every format, and dots for SVG fonts, so that the
        // remaining strokes line up by index with those read back.
        std::vector<const zsf::Curve*> kept;
        for (const zsf::Curve& curve : glyph.glyph.curves)
            if (!curve.points.empty() && !(m_format == ExportFormat::SvgFont && IsDot(curve)))
                kept.push_back(&curve);
        if (kept.size() != back.strokes.size()) {
            result.differences.push_back(name + ": " + std::to_string(back.strokes.size()) +
                                         " strokes read back, not " + std::to_string(kept.size()));
            return;
        }
        for (std::size_t c = 0; c < kept.size() && result.differences.size() == before; ++c) {
            const auto& points = kept[c]->points;
            const auto& readBack = back.strokes[c];
            // A one-point stroke is expected back from LFF with its point doubled, so one extra is
            // allowed for here.
            const bool dotTwice = m_format == ExportFormat::Lff && points.size() == 1;
            if (readBack.size() != points.size() + (dotTwice ? 1 : 0)) {
                result.differences.push_back(name + ": stroke " + std::to_string(c) + " has " +
                                             std::to_string(readBack.size()) +
                                             " points read back, not " +
                                             std::to_string(points.size()));
                break;
            }
            for (std::size_t i = 0; i < points.size(); ++i) {
                const double x = PlacedX(glyph, points[i].x) * m_scale, y = points[i].y * m_scale;
                // Hershey coordinates are whole numbers: rounding moves each axis by up to 0.5, so
                // a point by up to about 0.707, which 0.71 admits.
                const bool same =
                    m_format == ExportFormat::Jhf
                        ? std::hypot(readBack[i].x - x, readBack[i].y - y) <= 0.71
                        : Near(readBack[i].x, x, 1e-6) && Near(readBack[i].y, y, 1e-6);
                if (!same) {
                    result.differences.push_back(
                        name + ": stroke " + std::to_string(c) + " point " + std::to_string(i) +
                        " reads back as (" + FormatCoordinate(readBack[i].x) + ", " +
                        FormatCoordinate(readBack[i].y) + "), not (" + FormatCoordinate(x) + ", " +
                        FormatCoordinate(y) + ")");
                    break;
                }
            }
        }
        const double advance = glyph.advance * m_scale;
        // LFF has one letter spacing and one word spacing for the whole font, so an advance is
        // comparable only where an inked glyph's right bearing, or a blank glyph's advance, equals
        // that value. Other advances are passed over without a difference.
        const bool advanceKept =
            m_format != ExportFormat::Lff || (glyph.inked ? Near(glyph.right, letterSpacing, 1e-6)
                                                          : Near(glyph.advance, wordSpacing, 1e-6));
        // A Hershey width lies between two whole-number bounds, each rounded by up to 0.5, so it
        // may be off by 1.
        const bool advanceSame = m_format == ExportFormat::Jhf
                                     ? std::abs(back.advance - advance) <= 1
                                     : Near(back.advance, advance, 1e-5);
        if (advanceKept && !advanceSame)
            result.differences.push_back(name + ": advance " + FormatCoordinate(back.advance) +
                                         " read back, not " + FormatCoordinate(advance));
        if (result.differences.size() == before) ++result.glyphs;
    }

  private:
    ExportFormat m_format;
    double m_scale;
};

}  // namespace

VerifyResult VerifyExport(ExportFormat format, const ZsfFontContent& font, std::string_view written,
                          double jhfScale) {
    VerifyResult result;
    std::map<std::uint16_t, ReadBack> back;
    double letterSpacing = 0, wordSpacing = 0;
    if (format == ExportFormat::Jhf) {
        interchange::JhfFont jhf;
        std::string error;
        if (!interchange::ReadJhf(written, jhf, error)) {
            result.differences.push_back("the Hershey font cannot be read back: " + error);
            return result;
        }
        for (std::size_t i = 0; i < jhf.glyphs.size(); ++i) {
            // The position in the file decides the code, counting from 32: index 33 becomes code
            // 65.
            ReadBack& glyph = back[static_cast<std::uint16_t>(32 + i)];
            glyph.advance = jhf.glyphs[i].width;
            for (const auto& line : jhf.glyphs[i].strokes) {
                auto& stroke = glyph.strokes.emplace_back();
                for (const Pt2d& p : line) stroke.push_back({p.x, p.y});
            }
        }
    } else {
        const ReadResult read =
            format == ExportFormat::Lff ? ReadLffFont(written, {}) : ReadSvgFont(written, {});
        if (!read.fatal.empty() || !read.badGlyphs.empty()) {
            result.differences.push_back(
                "the file cannot be read back: " +
                (read.fatal.empty() ? read.badGlyphs.front().what : read.fatal));
            return result;
        }
        letterSpacing = read.font.letterSpacing;
        wordSpacing = read.font.wordSpacing;
        back = FromPlan(PlanZsfFont(read.font, font.name));
    }

    Comparison comparison(format, format == ExportFormat::Jhf ? jhfScale : 1.0);
    for (const StoredGlyph& glyph : font.glyphs) {
        const auto found = back.find(glyph.code);
        if (found == back.end()) continue;  // not written: the loss report names it
        comparison.Glyph(glyph, found->second, letterSpacing, wordSpacing, result);
    }
    if (format != ExportFormat::SvgFont) return result;
    for (const StoredPair& pair : font.pairs) {
        const auto second = back.find(pair.second);
        // A pair can only be checked when both its glyphs came back.
        if (second == back.end() || !back.count(pair.first)) continue;
        const auto found = second->second.pairs.find(pair.first);
        // Kerning is compared exactly, with no tolerance, unlike coordinates and advances.
        if (found == second->second.pairs.end() || found->second != pair.kerning)
            result.differences.push_back("the kerning of " + DescribeCode(pair.first) + " " +
                                         DescribeCode(pair.second) + " does not read back");
        else
            ++result.pairs;
    }
    return result;
}

}  // namespace formats
