#include "tools/zsf/text_layout.h"

std::optional<std::vector<Stroke>> FontSourceLayoutFont::Glyph(std::uint16_t code) {
    const auto glyph = m_font.Glyph(code);
    if (!glyph) return std::nullopt;
    std::vector<Stroke> strokes;
    for (const zsf::Curve& curve : glyph->curves) {
        Stroke& stroke = strokes.emplace_back();
        for (const zsf::Point& p : curve.points) stroke.push_back({p.x, p.y});
    }
    return strokes;
}

TextLayout LayOutText(FontSource& font, const std::u16string& text, const LayoutOptions& options) {
    FontSourceLayoutFont source(font);
    return LayOutText(source, text, options);
}
