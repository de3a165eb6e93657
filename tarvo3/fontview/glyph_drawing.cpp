/*
 * Holds the geometry shared by the grid and the large view. CellOf turns a font's metrics into a
 * usable cell, PlacedInCell shifts the strokes to their bearing, CellToWidget gives the transform
 * to pixels, and DrawStrokes applies it. All but the last step work in font units with y upwards.
 */
#include "tarvo3/fontview/glyph_drawing.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "fontfile/cell_metrics.h"

namespace {
constexpr double kMargin = 0.88;  // of the target the cell fills
}

CellBox CellOf(const FontHead& head, std::uint16_t code) {
    // The metrics count the descent downwards as a positive number, so its sign is turned: ascent
    // 9 and descent 3 give a cell from -3 to 9. Values that are not finite, and a width of 0 or
    // less, fall back to defaults.
    const CellMetrics metrics = CellMetricsFor(head, code);
    CellBox cell;
    cell.right =
        std::isfinite(metrics.fCharWidth) && metrics.fCharWidth > 0 ? metrics.fCharWidth : 10;
    cell.ascent = std::isfinite(metrics.fAscent) ? metrics.fAscent : 10;
    cell.descent = std::isfinite(metrics.fDescent) ? -double{metrics.fDescent} : 0;
    // A cell without height could not be scaled, so both lines are replaced together.
    if (!(cell.ascent - cell.descent > 0)) {
        cell.ascent = 10;
        cell.descent = 0;
    }
    return cell;
}

std::vector<Stroke> PlacedInCell(std::vector<Stroke> strokes, double leftSide) {
    // The first point seeds minX. Starting from 0 would misplace ink lying wholly to the right of
    // it: ink from 3 to 7 with leftSide 1 moves by -2, to 1 to 5.
    double minX = 0;
    bool any = false;
    for (const Stroke& stroke : strokes)
        for (const LayoutPoint& p : stroke) {
            minX = any ? std::min(minX, p.x) : p.x;
            any = true;
        }
    if (!any) return strokes;
    const double dx = leftSide - minX;
    for (Stroke& stroke : strokes)
        for (LayoutPoint& p : stroke) p.x += dx;
    return strokes;
}

QTransform CellToWidget(const CellBox& cell, const QRectF& target,
                        const std::optional<QRectF>& extra) {
    QRectF area(QPointF(cell.left, cell.descent), QPointF(cell.right, cell.ascent));
    if (extra && extra->isValid()) area = area.united(*extra);
    // Keeps the divisions below from dividing by zero.
    const double w = std::max(area.width(), 1e-9), h = std::max(area.height(), 1e-9);
    // The smaller scale lets both directions fit: a 10 by 10 cell in 200 by 100 pixels gets
    // min(20, 10) * 0.88 = 8.8 pixels a unit.
    const double scale = std::min(target.width() / w, target.height() / h) * kMargin;
    const QPointF middle = target.center();
    // x' = (x - cx) * s + mx, y' = -(y - cy) * s + my
    return QTransform(scale, 0, 0, -scale, middle.x() - area.center().x() * scale,
                      middle.y() + area.center().y() * scale);
}

void DrawStrokes(QPainter& painter, const std::vector<Stroke>& strokes,
                 const QTransform& transform) {
    QPolygonF polyline;
    for (const Stroke& stroke : strokes) {
        polyline.resize(static_cast<qsizetype>(stroke.size()));
        for (std::size_t k = 0; k < stroke.size(); ++k)
            polyline[static_cast<qsizetype>(k)] = transform.map(QPointF(stroke[k].x, stroke[k].y));
        // A polyline of one point would draw nothing, so a dot is drawn as a point.
        if (polyline.size() == 1)
            painter.drawPoint(polyline.front());
        else if (polyline.size() > 1)
            painter.drawPolyline(polyline);
    }
}

QRectF StrokesExtent(const std::vector<Stroke>& strokes) {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Stroke& stroke : strokes)
        for (const LayoutPoint& p : stroke) {
            if (!any) {
                minX = maxX = p.x;
                minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    // With y upwards, the rectangle's top() is the lowest point of the ink.
    return any ? QRectF(QPointF(minX, minY), QPointF(maxX, maxY)) : QRectF();
}
