/*
 * Draws lines, boxes and triangles into a row-major array of palette indices, one byte per pixel.
 * Every shape ends in Set, which drops pixels outside the picture, so the shapes do no clipping of
 * their own and still walk through their off-picture parts. Horizontal and vertical lines ask the
 * dash pattern about each pixel's coordinate, while sloped lines and triangles are solid. A later
 * pixel overwrites an earlier one, so the order of calls decides what stays visible.
 */
#include "help/bitmap/paletted_canvas.h"

#include <algorithm>
#include <cstdlib>

bool DashPattern::IsOn(int coordinate) const {
    if (off <= 0) return true;
    const int period = on + off;
    int position = (coordinate + phase) % period;
    // The remainder keeps the sign of a negative sum: with on 3, off 2 and phase 0, coordinate -1
    // gives -1, which becomes 4 and falls in the gap.
    if (position < 0) position += period;
    return position < on;
}

PalettedCanvas::PalettedCanvas(int width, int height, std::uint8_t background)
    : m_width(width),
      m_height(height),
      m_background(background),
      m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height), background) {}

std::uint8_t PalettedCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return m_background;
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void PalettedCanvas::Set(int x, int y, std::uint8_t index) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    // Only the low four bits are kept, so index 17 is stored as 1.
    m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] =
        static_cast<std::uint8_t>(index & 0x0F);
}

void PalettedCanvas::HorizontalLine(int x0, int x1, int y, std::uint8_t index, DashPattern dash) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
        if (dash.IsOn(x)) Set(x, y, index);
}

void PalettedCanvas::VerticalLine(int x, int y0, int y1, std::uint8_t index, DashPattern dash) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        if (dash.IsOn(y)) Set(x, y, index);
}

void PalettedCanvas::Rectangle(int x0, int y0, int x1, int y1, std::uint8_t index,
                               DashPattern dash) {
    HorizontalLine(x0, x1, y0, index, dash);
    HorizontalLine(x0, x1, y1, index, dash);
    VerticalLine(x0, y0, y1, index, dash);
    VerticalLine(x1, y0, y1, index, dash);
}

void PalettedCanvas::Line(int x0, int y0, int x1, int y1, std::uint8_t index, int thickness) {
    // Bresenham; the pen is a square of `thickness` pixels centred on the line.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Thickness 3 spans -1 to 1; an even thickness puts its extra pixel to the right and below, so
    // 2 spans 0 to 1.
    const int low = -(thickness - 1) / 2;
    const int high = thickness / 2;
    int error = dx + dy;
    for (;;) {
        for (int oy = low; oy <= high; ++oy)
            for (int ox = low; ox <= high; ++ox) Set(x0 + ox, y0 + oy, index);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before either step, so one round can move diagonally.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void PalettedCanvas::Triangle(int ax, int ay, int bx, int by, int cx, int cy, std::uint8_t index) {
    // A pixel is inside when its centre lies on the same side of all three edges.
    const auto edge = [](long px, long py, long qx, long qy, long x, long y) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    const int left = std::min({ax, bx, cx});
    const int right = std::max({ax, bx, cx});
    const int top = std::min({ay, by, cy});
    const int bottom = std::max({ay, by, cy});
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // The signs flip with the corners' winding, so either order fills; zero means on an
            // edge and counts as inside.
            const long e0 = edge(ax, ay, bx, by, x, y);
            const long e1 = edge(bx, by, cx, cy, x, y);
            const long e2 = edge(cx, cy, ax, ay, x, y);
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0))
                Set(x, y, index);
        }
    }
}
