// The rulers of a host view, drawn over the working buffer.
#include <QPainter>
#include <cmath>

#include "kernel/draw_context.h"

namespace {

constexpr int kRulerPixels = 12;
const QColor kBand(0xF0, 0xF0, 0xF0);
const QColor kTick(0x80, 0x80, 0x80);

}  // namespace

void DrawContext::DrawRulers() {
    QImage& image = Current();
    if (image.isNull()) return;
    QPainter painter(&image);
    painter.fillRect(0, 0, m_width, kRulerPixels, kBand);
    painter.fillRect(0, 0, kRulerPixels, m_height, kBand);
    painter.setPen(kTick);
    // The bands fill pixels 0 to 11, so these border lines lie on pixel 12, just outside them.
    painter.drawLine(0, kRulerPixels, m_width - 1, kRulerPixels);
    painter.drawLine(kRulerPixels, 0, kRulerPixels, m_height - 1);
    const double step = GridStep();
    // A scale that allows no grid leaves the bands without ticks.
    if (step <= 0.0) return;
    const double halfW = m_width / 2.0 * m_scale, halfH = m_height / 2.0 * m_scale;
    // First grid line at or right of the left edge: with centre 0, scale 1, width 805 and step 10,
    // ceil(-40.25) * 10 gives -400.
    const double firstX = std::ceil((m_center.x - halfW) / step) * step;
    const double firstY = std::ceil((m_center.y - halfH) / step) * step;
    // Counted, not stepped: far from the origin x + step may equal x.
    for (int i = 0; i < m_width / 8 + 2; ++i) {
        const int px = static_cast<int>(std::floor(ToDevice({firstX + i * step, 0.0}).x()));
        painter.drawLine(px, kRulerPixels / 2, px, kRulerPixels - 1);
    }
    for (int j = 0; j < m_height / 8 + 2; ++j) {
        // Device y runs down, so firstY lands near the bottom and later ticks climb. A step spans
        // at least 8 pixels, hence the count of m_height / 8 + 2.
        const int py = static_cast<int>(std::floor(ToDevice({0.0, firstY + j * step}).y()));
        painter.drawLine(kRulerPixels / 2, py, kRulerPixels - 1, py);
    }
}
