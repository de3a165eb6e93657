#pragma once
// A picture of palette indices (4 bits each), drawn row by row from the top,
// with the few primitives a dimensioned drawing needs. Drawing outside the
// picture is clipped, so callers may run lines off its edges.
#include <cstdint>
#include <vector>

// Indices into the standard 16-colour palette.
enum PaletteIndex : std::uint8_t {
    kBlack = 0,
    kDarkGrey = 8,
    kLightGrey = 7,
    kRed = 9,
    kBlue = 12,
    kWhite = 15,
};

// Which pixels of a line are set: a dash of `on` pixels, then a gap of `off`
// pixels, counted from coordinate 0 of the line's own axis plus `phase`.
// Two lines that share pixels can interleave their dashes this way.
struct DashPattern {
    int on = 1;
    int off = 0;  // 0: solid
    int phase = 0;
    bool IsOn(int coordinate) const;
};

class PalettedCanvas {
  public:
    PalettedCanvas(int width, int height, std::uint8_t background);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::uint8_t At(int x, int y) const;  // background outside the picture

    void Set(int x, int y, std::uint8_t index);
    void HorizontalLine(int x0, int x1, int y, std::uint8_t index, DashPattern dash = {});
    void VerticalLine(int x, int y0, int y1, std::uint8_t index, DashPattern dash = {});
    void Rectangle(int x0, int y0, int x1, int y1, std::uint8_t index, DashPattern dash = {});
    // A line of any slope, `thickness` pixels wide (a square pen).
    void Line(int x0, int y0, int x1, int y1, std::uint8_t index, int thickness = 1);
    // A filled triangle; used for arrow heads.
    void Triangle(int ax, int ay, int bx, int by, int cx, int cy, std::uint8_t index);

  private:
    int m_width;
    int m_height;
    std::uint8_t m_background;
    std::vector<std::uint8_t> m_pixels;
};
