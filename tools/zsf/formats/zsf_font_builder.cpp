/*
 * Plans a new Zsf font from a StrokeFont. Glyphs go first: each either claims a free code or is
 * listed with the reason it was left out. Kerning pairs are then resolved through the codes
 * claimed, and the header is computed last from the glyphs stored. HeadForGlyphs can also be
 * called alone, on glyphs made elsewhere.
 */
#include "tools/zsf/formats/zsf_font_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "fontfile/font_head.h"
#include "host/qglobal.h"
#include "tools/zsf/formats/char_code_map.h"
#include "tools/zsf/formats/unicode_text.h"

namespace formats {
namespace {

std::string Described(const FontGlyph& glyph) {
    std::string text = DescribeText(glyph.text);
    if (!glyph.name.empty()) text += " \"" + glyph.name + "\"";
    if (!glyph.where.empty()) text += " (" + glyph.where + ")";
    return text;
}

zsf::Glyph ZsfGlyphOf(const std::vector<Polyline>& strokes) {
    zsf::Glyph glyph;
    glyph.curves.reserve(strokes.size());
    for (const Polyline& line : strokes) {
        zsf::Curve& curve = glyph.curves.emplace_back();
        curve.points.reserve(line.size());
        for (const Vertex& v : line)
            curve.points.push_back({static_cast<float>(v.x), static_cast<float>(v.y)});
    }
    return glyph;
}

// The bounds mean nothing until inked is set. One point is enough to set it, so a dot has ink of
// width 0.
struct Extent {
    bool inked = false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};
Extent ExtentOf(const zsf::Glyph& glyph) {
    Extent e;
    for (const zsf::Curve& curve : glyph.curves)
        for (const zsf::Point& p : curve.points) {
            // The first point replaces the initial zeros, which would otherwise pull the extent
            // towards the origin.
            e.minX = e.inked ? std::min(e.minX, p.x) : p.x;
            e.maxX = e.inked ? std::max(e.maxX, p.x) : p.x;
            e.minY = e.inked ? std::min(e.minY, p.y) : p.y;
            e.maxY = e.inked ? std::max(e.maxY, p.y) : p.y;
            e.inked = true;
        }
    return e;
}

// The unique_ptr takes over the returned buffer; a null one gives an empty name.
std::string AnsiName(const std::string& utf8) {
    std::unique_ptr<char[]> ansi(QGlobal::gf_StrToCharDelBuf(CString::FromUtf8(utf8)));
    return ansi ? std::string(ansi.get()) : std::string();
}

float Tenth(double value) {
    return static_cast<float>(std::round(value * 10) / 10);
}

}  // namespace

// One pass gathers the widest advance of each class, the vertical extent and the sums of the
// bearings; the fallbacks after it then fill in what the glyphs or the caller did not supply.
zsf::FontHead HeadForGlyphs(const std::vector<zsf::NewGlyph>& glyphs, const std::string& fontName,
                            double cellHeight, double descent) {
    // minY and maxY start at 0, which keeps the base line inside the extent and the descent taken
    // from it from being negative.
    double minY = 0, maxY = 0, singleWidth = 0, doubleWidth = 0, leftSum = 0, rightSum = 0;
    int stroked = 0;
    for (const zsf::NewGlyph& glyph : glyphs) {
        const Extent e = ExtentOf(glyph.glyph);
        // With left 1, ink from x 2 to 8 and right 1.5 the advance is 8.5; where the ink starts
        // does not matter.
        const double advance = double{glyph.left} + (e.inked ? e.maxX - e.minX : 0) + glyph.right;
        double& width = glyph.code < 256 ? singleWidth : doubleWidth;
        width = std::max(width, advance);
        // A glyph without points, such as a space, counts for the width but not for the height or
        // the mean bearings.
        if (!e.inked) continue;
        minY = std::min<double>(minY, e.minY);
        maxY = std::max<double>(maxY, e.maxY);
        leftSum += glyph.left;
        rightSum += glyph.right;
        ++stroked;
    }
    // Written as a negation so that NaN is caught too. The caller's descent is dropped together
    // with its height, since the two belong to one measure: points from -2 to 7 give height 9 and
    // descent 2.
    if (!(cellHeight > 0)) {
        cellHeight = maxY - minY;
        descent = -minY;
    }
    // Without any height the descent ratio below would divide by zero.
    if (!(cellHeight > 0)) cellHeight = 1;
    // A class without a width takes it from the other at a ratio of 1 to 2. With neither, a cell
    // height of 8 gives single 4 and double 8, so this line must come before the next.
    if (singleWidth <= 0) singleWidth = doubleWidth > 0 ? doubleWidth / 2 : cellHeight / 2;
    if (doubleWidth <= 0) doubleWidth = 2 * singleWidth;

    FontProperties p;
    p.ansiName = AnsiName(fontName);
    p.fSingleWidth = static_cast<float>(singleWidth);
    p.fSingleHeight = static_cast<float>(cellHeight);
    p.fDoubleWidth = static_cast<float>(doubleWidth);
    p.fDoubleHeight = static_cast<float>(cellHeight);
    // Descent 2 in height 9 gives about 22.2 percent. The clamp covers a descent from the caller
    // that is negative or larger than the height.
    p.fDescentRatio = static_cast<float>(std::clamp(100.0 * descent / cellHeight, 0.0, 100.0));
    p.fDefLeftSide = stroked ? Tenth(leftSum / stroked) : 0.0f;
    p.fDefRightSide = stroked ? Tenth(rightSum / stroked) : 0.0f;
    return MakeNewFontHead(p);
}

ZsfFontPlan PlanZsfFont(const StrokeFont& font, const std::string& fontName) {
    ZsfFontPlan plan;
    std::unordered_map<std::uint16_t, std::size_t> glyphOfCode;  // index into plan.glyphs
    std::unordered_map<char32_t, std::uint16_t> codeOf;
    std::map<std::uint16_t, std::string> holderOfCode;
    for (const FontGlyph& glyph : font.glyphs) {
        // A code stands for exactly one character, so ligatures and unencoded glyphs are turned
        // away before a code is sought.
        if (glyph.text.size() != 1) {
            plan.characters.push_back({Described(glyph), glyph.text.empty()
                                                             ? "stands for no character"
                                                             : "stands for several characters"});
            continue;
        }
        std::string reason;
        const auto code = CodeOfCharacter(glyph.text[0], reason);
        if (!code) {
            plan.characters.push_back({Described(glyph), reason});
            continue;
        }
        // The first glyph in source order keeps the code. This catches a repeated character as
        // well as two characters that share a code.
        if (const auto taken = holderOfCode.find(*code); taken != holderOfCode.end()) {
            plan.characters.push_back({Described(glyph), "its code " + std::to_string(*code) +
                                                             " is that of " + taken->second});
            continue;
        }
        holderOfCode[*code] = Described(glyph);
        // Set for stored glyphs only, so that a kerning pair naming a rejected character is
        // reported further down instead of landing on another glyph's code.
        codeOf[glyph.text[0]] = *code;
        // Taken before emplace_back, so it is the index of the glyph about to be added. An index
        // stays good when the vector grows, where a pointer would not.
        glyphOfCode[*code] = plan.glyphs.size();
        zsf::NewGlyph& out = plan.glyphs.emplace_back();
        out.code = *code;
        out.glyph = ZsfGlyphOf(glyph.strokes);
        out.left = static_cast<float>(glyph.left);
        out.right = static_cast<float>(glyph.right);
        plan.strokes += glyph.strokes.size();
    }

    std::map<std::pair<std::uint16_t, std::uint16_t>, bool> seen;
    for (const FontKerning& pair : font.kerning) {
        const std::string what =
            DescribeCharacter(pair.first) + " " + DescribeCharacter(pair.second);
        const auto first = codeOf.find(pair.first);
        const auto second = codeOf.find(pair.second);
        if (first == codeOf.end() || second == codeOf.end()) {
            plan.kerning.push_back({what, "a character of the pair has no glyph in the font"});
            continue;
        }
        // emplace changes nothing when the pair of codes is already there, and its false result
        // marks the repeat.
        if (!seen.emplace(std::pair(first->second, second->second), true).second) {
            plan.kerning.push_back({what, "the pair is kerned again; the first value counts"});
            continue;
        }
        // A pair is kept with its second glyph and names the first: codes 65 and 86 with value -1
        // add {65, -1} to glyph 86.
        plan.glyphs[glyphOfCode.at(second->second)].pairs.push_back(
            {first->second, static_cast<float>(pair.value)});
        ++plan.pairs;
    }
    plan.head = HeadForGlyphs(plan.glyphs, fontName, font.cellHeight, font.descent);
    return plan;
}

}  // namespace formats
