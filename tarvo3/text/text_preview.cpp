/*
 * Keeps one laid-out text and paints it scaled to the widget. Show replaces the layout and asks
 * for a repaint; painting gets its drawing-to-pixel mapping from ToWidget, worked out anew each
 * time, so a resize needs no extra step. Boxes for lacking characters are painted first, the
 * strokes over them.
 */
#include "tarvo3/text/text_preview.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

TextPreview::TextPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("textPreview"));
    setMinimumSize(420, 160);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void TextPreview::Show(TextLayout layout) {
    m_layout = std::move(layout);
    update();
}

QTransform TextPreview::ToWidget() const {
    const LayoutBox& box = m_layout.box;
    // The floor avoids a division by zero for a flat box; the other side then decides the scale.
    const double w = std::max(box.maxX - box.minX, 1e-9), h = std::max(box.maxY - box.minY, 1e-9);
    const double scale = std::min(width() / w, height() / h) * 0.9;
    const double cx = (box.minX + box.maxX) / 2, cy = (box.minY + box.maxY) / 2;
    // Negative y scale turns y up. A box (0, 0)-(10, 10) in a 420 x 160 widget gets scale 14.4,
    // and its centre (5, 5) lands on (210, 80).
    return QTransform(scale, 0, 0, -scale, width() / 2.0 - cx * scale, height() / 2.0 + cy * scale);
}

void TextPreview::paintEvent(QPaintEvent*) {
    if (m_layout.chars.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform t = ToWidget();
    painter.setPen(QPen(QColor(220, 0, 0), 1.5));
    for (const PlacedChar& placed : m_layout.chars) {
        if (!placed.missing) continue;
        const LayoutBox& cell = placed.cell;
        const QRectF box =
            t.mapRect(QRectF(QPointF(cell.minX, cell.minY), QPointF(cell.maxX, cell.maxY)));
        painter.drawRect(box.adjusted(2, 2, -2, -2));
    }
    painter.setPen(QPen(Qt::black, 1.5));
    QPolygonF polyline;
    for (const Stroke& stroke : m_layout.strokes) {
        polyline.clear();
        for (const LayoutPoint& p : stroke) polyline << t.map(QPointF(p.x, p.y));
        painter.drawPolyline(polyline);
    }
}
