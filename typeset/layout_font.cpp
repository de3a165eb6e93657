/*
 * Gives the layout its view of a font held by the kernel's reader, returned by value as strokes,
 * size data and pairs. Glyphs and sizes are looked up separately, so a code may have one without
 * the other.
 */
#include "typeset/layout_font.h"

#include <cstring>

std::vector<Stroke> StrokesOf(const zsf::Glyph& glyph) {
    std::vector<Stroke> strokes;
    strokes.reserve(glyph.curves.size());
    for (const zsf::Curve& curve : glyph.curves) {
        // A curve without points still gives an empty stroke, so strokes and curves keep the same
        // indices.
        Stroke& stroke = strokes.emplace_back();
        stroke.reserve(curve.points.size());
        for (const zsf::Point& p : curve.points) stroke.push_back({p.x, p.y});
    }
    return strokes;
}

KernelLayoutFont::KernelLayoutFont(CZsfFont& font) : m_font(font) {
    // The header is copied once, here; without one, m_head stays zeroed.
    if (font.m_pFontHead) std::memcpy(&m_head, font.m_pFontHead, sizeof m_head);
}

std::optional<std::vector<Stroke>> KernelLayoutFont::Glyph(std::uint16_t code) {
    const auto glyph = m_font.GlyphOfCode(code);
    if (!glyph) return std::nullopt;
    return StrokesOf(*glyph);
}

std::optional<CharSizeData> KernelLayoutFont::Size(std::uint16_t code) {
    CharSizeData data{};
    if (!m_font.GetCharSizeData(code, data)) return std::nullopt;
    return data;
}

std::vector<KerningChar> KernelLayoutFont::Pairs(std::uint16_t code) {
    std::vector<KerningChar> pairs;
    CharSizeData data{};
    if (!m_font.GetCharSizeData(code, data)) return pairs;
    for (int i = 0; i < data.nKernCount; ++i) pairs.push_back(m_font.GetKerningChar(code, i));
    return pairs;
}
