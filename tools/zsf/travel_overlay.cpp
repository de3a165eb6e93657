#include "tools/zsf/travel_overlay.h"

#include <algorithm>
#include <cmath>

#include "tools/zsf/char_codes.h"

namespace {

StrokeMark MarkOf(const Stroke& stroke, int number) {
    StrokeMark mark;
    mark.at = stroke.front();
    mark.number = number;
    for (const LayoutPoint& p : stroke) {
        const double dx = p.x - stroke.front().x, dy = p.y - stroke.front().y;
        const double length = std::hypot(dx, dy);
        if (length > 0) {
            mark.dx = dx / length;
            mark.dy = dy / length;
            break;
        }
    }
    return mark;
}

}  // namespace

TravelOverlay TravelOverlayOf(FontSource& font, const std::u16string& text,
                              const TextLayout& layout) {
    // The layout keeps each glyph's strokes together and in stored order, and
    // the pen position before each character; the walk below finds which
    // strokes are whose by the same rules.
    TravelOverlay overlay;
    std::size_t line = 0, column = 0, nextStroke = 0;
    for (const char16_t ch : text) {
        if (ch == u'\r') continue;
        if (ch == u'\n') {
            ++line;
            column = 0;
            continue;
        }
        if (line >= layout.penX.size() || column >= layout.penX[line].size()) break;
        const double pen = layout.penX[line][column++];
        const double baseline = -static_cast<double>(line) * layout.lineHeight;
        const auto code = CodeOfTypedUnit(ch);
        const auto glyph = code ? font.Glyph(*code) : std::nullopt;
        const auto size = code ? font.Size(*code) : std::nullopt;
        if (!glyph && !size) continue;
        const double left = size ? size->fLeftSide : font.Head().fDefLeftSide;
        const double right = size ? size->fRightSide : font.Head().fDefRightSide;
        std::size_t strokes = 0;
        if (glyph)
            for (const zsf::Curve& curve : glyph->curves) strokes += curve.points.empty() ? 0 : 1;
        strokes = std::min(strokes, layout.strokes.size() - nextStroke);

        double minX = 0, maxX = 0;
        for (std::size_t i = 0; i < strokes; ++i)
            for (const LayoutPoint& p : layout.strokes[nextStroke + i]) {
                const bool first = i == 0 && &p == &layout.strokes[nextStroke].front();
                minX = first ? p.x : std::min(minX, p.x);
                maxX = first ? p.x : std::max(maxX, p.x);
            }
        LayoutPoint at{pen, baseline};
        for (std::size_t i = 0; i < strokes; ++i) {
            const Stroke& stroke = layout.strokes[nextStroke + i];
            overlay.moves.push_back({at, stroke.front()});
            overlay.marks.push_back(MarkOf(stroke, static_cast<int>(i) + 1));
            at = stroke.back();
        }
        overlay.moves.push_back({at, {pen + left + (maxX - minX) + right, baseline}});
        nextStroke += strokes;
    }
    return overlay;
}
