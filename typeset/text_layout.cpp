/*
 * Sets text line by line in the font's own units and scales the whole result at the end.
 * LayOutText first takes the line metrics from the classes of characters used, then moves a pen
 * along each line, adding spacing, kerning, bearings and glyph width. Each character is recorded
 * with its pen positions and its range in the shared stroke list. The y axis points up, so later
 * lines have lower baselines.
 */
#include "typeset/text_layout.h"

#include <algorithm>
#include <cmath>

#include "fontfile/cell_metrics.h"
#include "framework/cstring.h"
#include "typeset/char_code_of_unit.h"

namespace {

struct LineMetrics {
    double height = 0, ascent = 0, descent = 0;
};

// The classes (single-byte, double-byte) that the text's characters use.
LineMetrics MetricsOfText(const FontHead& head, const std::u16string& text) {
    bool single = false, dbl = false;
    for (char16_t ch : text) {
        if (ch == u'\n' || ch == u'\r') continue;
        // A unit without a code counts as single-byte, which agrees with the width LayOutText
        // gives it.
        const auto code = CodeOfUnit(ch);
        (code && !IsSingleByteCode(*code) ? dbl : single) = true;
    }
    LineMetrics metrics;
    auto take = [&](std::uint16_t code, float height) {
        const CellMetrics cell = CellMetricsFor(head, code);
        metrics.height = std::max<double>(metrics.height, height);
        metrics.ascent = std::max<double>(metrics.ascent, cell.fAscent);
        metrics.descent = std::max<double>(metrics.descent, cell.fDescent);
    };
    // The codes 0 and 256 merely select the class. Height, ascent and descent are each maximised
    // on their own, so in mixed text they may come from different classes. Text without characters
    // leaves them all 0.
    if (single) take(0, head.fSingleHeight);
    if (dbl) take(256, head.fDoubleHeight);
    return metrics;
}

void AddToBox(LayoutBox& box, bool& any, double x, double y) {
    // The first point replaces the default box, which would otherwise pull 0, 0 into every result.
    if (!any) box = {x, y, x, y};
    any = true;
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

// Pairs are stored with the later character and name the one before it, so the lookup goes by code
// and compares prev.
float KerningOf(LayoutFont& font, std::uint16_t code, std::uint16_t prev) {
    for (const KerningChar& pair : font.Pairs(code))
        if (pair.nPrevChar == prev) return pair.fKerning;  // the first pair in stored order wins
    return 0.0f;
}

struct Extent {
    double minX = 0, maxX = 0;
};

std::optional<Extent> ExtentOf(const std::vector<Stroke>& strokes) {
    std::optional<Extent> extent;
    for (const Stroke& stroke : strokes)
        for (const LayoutPoint& p : stroke) {
            if (!extent) extent = Extent{p.x, p.x};
            extent->minX = std::min(extent->minX, p.x);
            extent->maxX = std::max(extent->maxX, p.x);
        }
    return extent;
}

// The scale that makes the cell (ascent plus descent) height units tall.
double ScaleFor(const LineMetrics& metrics, double height) {
    const double cell =
        metrics.ascent + metrics.descent > 0 ? metrics.ascent + metrics.descent : metrics.height;
    // Written as !(x > 0) so that NaN is caught too. A cell of 20 units and a height of 10 give
    // 0.5; unusable values leave the font's units as they are.
    if (!(height > 0) || !(cell > 0) || !std::isfinite(height / cell)) return 1;
    return height / cell;
}

// Covers the lengths and positions LayOutText computes in font units; a new field of that kind has
// to be scaled here as well.
void Scale(TextLayout& layout, double s) {
    if (s == 1) return;
    for (Stroke& stroke : layout.strokes)
        for (LayoutPoint& p : stroke) p = {p.x * s, p.y * s};
    auto scaleBox = [s](LayoutBox& box) {
        box = {box.minX * s, box.minY * s, box.maxX * s, box.maxY * s};
    };
    scaleBox(layout.box);
    for (auto& line : layout.penX)
        for (double& x : line) x *= s;
    for (PlacedChar& placed : layout.chars) {
        placed.penX *= s;
        placed.nextPenX *= s;
        placed.baseline *= s;
        scaleBox(placed.cell);
    }
    layout.lineHeight *= s;
}

}  // namespace

TextLayout LayOutText(LayoutFont& font, const std::u16string& text, const LayoutOptions& options) {
    const FontHead& head = font.Head();
    const LineMetrics metrics = MetricsOfText(head, text);
    // At a scale of 0.5 a letter spacing of 2 becomes 4 font units, which the final scaling turns
    // back into 2.
    const double scale = ScaleFor(metrics, options.height);
    // Computed in the font's units and scaled at the end; the spacing is given
    // in output units.
    const double spacing = std::isfinite(options.letterSpacing) ? options.letterSpacing / scale : 0;
    TextLayout layout;
    layout.lineHeight = metrics.height;
    layout.scale = scale;
    bool any = false;

    double pen = 0, baseline = 0;
    int line = 0;
    int prev = -1;  // code of the character before, -1 at the start of a line
    layout.penX.emplace_back();
    // Takes the line's full height and advance into the box, so that blank lines and spaces count.
    // It reads pen and baseline, and so must run before a newline resets them.
    auto endLine = [&] {
        AddToBox(layout.box, any, 0, baseline - metrics.descent);
        AddToBox(layout.box, any, pen, baseline + metrics.ascent);
        ++layout.lines;
    };
    auto place = [&](char16_t ch, std::optional<std::uint16_t> code, double at, double next,
                     std::size_t firstStroke, bool missing) {
        PlacedChar placed;
        placed.unit = ch;
        placed.code = code;
        placed.line = line;
        placed.penX = at;
        placed.nextPenX = next;
        placed.baseline = baseline;
        placed.firstStroke = firstStroke;
        // The count is what was appended since firstStroke, so place has to be called after the
        // character's strokes are added.
        placed.strokeCount = layout.strokes.size() - firstStroke;
        placed.missing = missing;
        placed.cell = {at, baseline - metrics.descent, next, baseline + metrics.ascent};
        layout.chars.push_back(placed);
    };
    for (char16_t ch : text) {
        if (ch == u'\r') continue;
        if (ch == u'\n') {
            endLine();
            pen = 0;
            baseline -= metrics.height;
            prev = -1;
            ++line;
            layout.penX.emplace_back();
            continue;
        }
        // Letter spacing lies between characters, never before a line's first.
        if (!layout.penX.back().empty()) pen += spacing;
        const auto code = CodeOfUnit(ch);
        // A glyph without size data is set with the header's default bearings; size data without a
        // glyph gives a blank that only advances the pen. The character is missing only when both
        // are absent.
        const auto glyph = code ? font.Glyph(*code) : std::nullopt;
        const auto size = code ? font.Size(*code) : std::nullopt;
        if (!glyph && !size) {
            const std::string name = CString(std::u16string(1, ch)).ToUtf8();
            // Each missing character is listed once, however often it occurs, but every occurrence
            // still gets a place and a width.
            if (std::find(layout.missing.begin(), layout.missing.end(), name) ==
                layout.missing.end())
                layout.missing.push_back(name);
            layout.penX.back().push_back(pen);
            const double at = pen;
            pen += code && !IsSingleByteCode(*code) ? head.fDoubleWidth : head.fSingleWidth;
            place(ch, code, at, pen, layout.strokes.size(), true);
            // A missing character with a code can still kern the next one; without a code there is
            // nothing to look up.
            prev = code ? *code : -1;
            continue;
        }
        const double left = size ? size->fLeftSide : head.fDefLeftSide;
        const double right = size ? size->fRightSide : head.fDefRightSide;
        if (options.kerning && prev >= 0 && size)
            pen += KerningOf(font, *code, static_cast<std::uint16_t>(prev));
        // Recorded after spacing and kerning, so this is the character's real origin.
        layout.penX.back().push_back(pen);

        const std::size_t firstStroke = layout.strokes.size();
        const auto extent = glyph ? ExtentOf(*glyph) : std::nullopt;
        if (extent) {
            // With the pen at 10, a left bearing of 1 and a leftmost point at 3, dx is 8 and that
            // point lands at 11. Only x is aligned this way; y keeps its height above the
            // baseline.
            const double dx = pen + left - extent->minX;
            for (const Stroke& source : *glyph) {
                Stroke& stroke = layout.strokes.emplace_back();
                for (const LayoutPoint& p : source) {
                    stroke.push_back({p.x + dx, p.y + baseline});
                    AddToBox(layout.box, any, stroke.back().x, stroke.back().y);
                }
                // Empty strokes are dropped, so a character's strokeCount covers only strokes with
                // points.
                if (stroke.empty()) layout.strokes.pop_back();
            }
        }
        const double width = extent ? extent->maxX - extent->minX : 0.0;
        const double at = pen;
        // Continuing that example, a width of 4 and a right bearing of 2 move the pen from 10 to
        // 17.
        pen += left + width + right;
        place(ch, code, at, pen, firstStroke, false);
        prev = *code;
    }
    // The last line has no newline to close it. Empty text therefore counts as one line, and a
    // trailing newline adds an empty one.
    endLine();
    Scale(layout, scale);
    return layout;
}
