#pragma once
// What the text layout needs of a font, by character code: its header, each
// glyph's strokes, size data and kerning pairs. The host reads them through the
// kernel's font reader, the zsf tool through its own font source.
#include <cstdint>
#include <optional>
#include <vector>

#include "fontfile/font_head.h"
#include "format/zsf_records.h"
#include "host/zsf_font.h"

struct LayoutPoint {
    double x = 0, y = 0;
};
using Stroke = std::vector<LayoutPoint>;

// A stored glyph's curves as strokes of the layout.
std::vector<Stroke> StrokesOf(const zsf::Glyph& glyph);

class LayoutFont {
  public:
    virtual ~LayoutFont() = default;
    virtual const FontHead& Head() const = 0;
    // The strokes stored for code, as the file holds them; nullopt when the
    // font has no sound glyph for it.
    virtual std::optional<std::vector<Stroke>> Glyph(std::uint16_t code) = 0;
    virtual std::optional<CharSizeData> Size(std::uint16_t code) = 0;
    // The kerning pairs of code's size record, in stored order.
    virtual std::vector<KerningChar> Pairs(std::uint16_t code) = 0;
};

// The font reader of the kernel as a layout font; it must hold a font read
// with ReadZsfFile while it is used.
class KernelLayoutFont : public LayoutFont {
  public:
    explicit KernelLayoutFont(CZsfFont& font);
    const FontHead& Head() const override { return m_head; }
    std::optional<std::vector<Stroke>> Glyph(std::uint16_t code) override;
    std::optional<CharSizeData> Size(std::uint16_t code) override;
    std::vector<KerningChar> Pairs(std::uint16_t code) override;

  private:
    CZsfFont& m_font;
    FontHead m_head{};
};
