#include "tools/zsf/text_layout.h"

#include <algorithm>
#include <optional>

#include "fontfile/cell_metrics.h"
#include "framework/cstring.h"
#include "tools/zsf/char_codes.h"

namespace {

struct LineMetrics {
    double height = 0, ascent = 0, descent = 0;
};

// The classes (single-byte, double-byte) that the text's characters use.
LineMetrics MetricsOfText(const FontHead& head, const std::u16string& text) {
    bool single = false, dbl = false;
    for (char16_t ch : text) {
        if (ch == u'\n' || ch == u'\r') continue;
        const auto code = CodeOfTypedUnit(ch);
        (code && !IsSingleByteCode(*code) ? dbl : single) = true;
    }
    LineMetrics metrics;
    auto take = [&](std::uint16_t code, float height) {
        const CellMetrics cell = CellMetricsFor(head, code);
        metrics.height = std::max<double>(metrics.height, height);
        metrics.ascent = std::max<double>(metrics.ascent, cell.fAscent);
        metrics.descent = std::max<double>(metrics.descent, cell.fDescent);
    };
    if (single) take(0, head.fSingleHeight);
    if (dbl) take(256, head.fDoubleHeight);
    return metrics;
}

void AddToBox(LayoutBox& box, bool& any, double x, double y) {
    if (!any) box = {x, y, x, y};
    any = true;
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

float KerningOf(FontSource& font, std::uint16_t code, std::uint16_t prev) {
    for (const KerningChar& pair : font.Pairs(code))
        if (pair.nPrevChar == prev) return pair.fKerning;  // the first pair in stored order wins
    return 0.0f;
}

}  // namespace

TextLayout LayOutText(FontSource& font, const std::u16string& text, const LayoutOptions& options) {
    const FontHead& head = font.Head();
    const LineMetrics metrics = MetricsOfText(head, text);
    TextLayout layout;
    layout.lineHeight = metrics.height;
    bool any = false;

    double pen = 0, baseline = 0;
    int prev = -1;  // code of the character before, -1 at the start of a line
    layout.penX.emplace_back();
    auto endLine = [&] {
        AddToBox(layout.box, any, 0, baseline - metrics.descent);
        AddToBox(layout.box, any, pen, baseline + metrics.ascent);
        ++layout.lines;
    };
    for (char16_t ch : text) {
        if (ch == u'\r') continue;
        if (ch == u'\n') {
            endLine();
            pen = 0;
            baseline -= metrics.height;
            prev = -1;
            layout.penX.emplace_back();
            continue;
        }
        const auto code = CodeOfTypedUnit(ch);
        const auto glyph = code ? font.Glyph(*code) : std::nullopt;
        const auto size = code ? font.Size(*code) : std::nullopt;
        if (!glyph && !size) {
            const std::string name = CString(std::u16string(1, ch)).ToUtf8();
            if (std::find(layout.missing.begin(), layout.missing.end(), name) ==
                layout.missing.end())
                layout.missing.push_back(name);
            layout.penX.back().push_back(pen);
            pen += code && !IsSingleByteCode(*code) ? head.fDoubleWidth : head.fSingleWidth;
            prev = code ? *code : -1;
            continue;
        }
        const double left = size ? size->fLeftSide : head.fDefLeftSide;
        const double right = size ? size->fRightSide : head.fDefRightSide;
        if (options.kerning && prev >= 0 && size)
            pen += KerningOf(font, *code, static_cast<std::uint16_t>(prev));
        layout.penX.back().push_back(pen);

        GlyphExtent extent;
        const bool inked = glyph && ExtentOf(*glyph, extent);
        if (inked) {
            const double dx = pen + left - extent.minX;
            for (const zsf::Curve& curve : glyph->curves) {
                Stroke& stroke = layout.strokes.emplace_back();
                for (const zsf::Point& p : curve.points) {
                    stroke.push_back({p.x + dx, p.y + baseline});
                    AddToBox(layout.box, any, stroke.back().x, stroke.back().y);
                }
                if (stroke.empty()) layout.strokes.pop_back();
            }
        }
        const double width = inked ? double{extent.maxX} - extent.minX : 0.0;
        pen += left + width + right;
        prev = *code;
    }
    endLine();
    return layout;
}
