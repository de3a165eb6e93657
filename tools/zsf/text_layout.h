#pragma once
// The tool sets text with the layout it shares with the host (see
// typeset/text_layout.h), on its own font source.
#include <string>

#include "tools/zsf/font_source.h"
#include "typeset/text_layout.h"

class FontSourceLayoutFont : public LayoutFont {
  public:
    explicit FontSourceLayoutFont(FontSource& font) : m_font(font) {}
    const FontHead& Head() const override { return m_font.Head(); }
    std::optional<std::vector<Stroke>> Glyph(std::uint16_t code) override;
    std::optional<CharSizeData> Size(std::uint16_t code) override { return m_font.Size(code); }
    std::vector<KerningChar> Pairs(std::uint16_t code) override { return m_font.Pairs(code); }

  private:
    FontSource& m_font;
};

TextLayout LayOutText(FontSource& font, const std::u16string& text, const LayoutOptions& options);
