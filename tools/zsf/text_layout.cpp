/*
 * Wraps the tool's font source in the shared layout's interface for one call and turns its stored
 * curves into strokes.
 */
#include "tools/zsf/text_layout.h"

std::optional<std::vector<Stroke>> FontSourceLayoutFont::Glyph(std::uint16_t code) {
    const auto glyph = m_font.Glyph(code);
    if (!glyph) return std::nullopt;
    return StrokesOf(*glyph);
}

TextLayout LayOutText(FontSource& font, const std::u16string& text, const LayoutOptions& options) {
    FontSourceLayoutFont source(font);
    return LayOutText(source, text, options);
}
