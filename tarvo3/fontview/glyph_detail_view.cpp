/*
 * Shows one glyph with its metric lines, real size and stroke order. Show stores the cell and the
 * strokes already moved to their place in it, and asks for a repaint; paintEvent then maps
 * everything through ToWidget. An empty m_cell means that there is nothing to show, and both
 * paintEvent and ToWidget test it first. Numbers, arrows and pen-up moves are worked out in
 * pixels, so they keep their size whatever the scale of the glyph.
 */
#include "tarvo3/fontview/glyph_detail_view.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Fills a triangle with its tip at to, 9 pixels long and 8.1 wide. From (0,0) to (10,0) the other
// corners are (1,4.05) and (1,-4.05).
void DrawArrowHead(QPainter& painter, QPointF from, QPointF to) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // Points that coincide give no direction, and the division below would fail.
    if (length < 1e-6) return;
    const QPointF unit = d / length, normal(-unit.y(), unit.x());
    constexpr double kSize = 9;
    QPainterPath head(to);
    head.lineTo(to - unit * kSize + normal * kSize * 0.45);
    head.lineTo(to - unit * kSize - normal * kSize * 0.45);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// The last point of stroke before its end that lies a little away from it,
// so that an arrow shows the direction of the last segment worth seeing.
QPointF PointBeforeEnd(const std::vector<QPointF>& points) {
    // points must not be empty. The loop starts at the last point but one and walks back to the
    // first; its test lowers i before the body uses it.
    const QPointF end = points.back();
    for (std::size_t i = points.size() - 1; i-- > 0;)
        if (std::hypot(points[i].x() - end.x(), points[i].y() - end.y()) > 3) return points[i];
    // The whole stroke lies within 3 pixels of its end. If the first point is the end itself,
    // DrawArrowHead draws nothing.
    return points.front();
}

}  // namespace

GlyphDetailView::GlyphDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("glyphDetail"));
    setMinimumSize(260, 260);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void GlyphDetailView::Show(const CellBox& cell, std::vector<Stroke> strokes, double leftSide,
                           double rightSide) {
    m_cell = cell;
    m_strokes = PlacedInCell(std::move(strokes), leftSide);
    m_leftSide = leftSide;
    m_rightSide = rightSide;
    update();
}

void GlyphDetailView::Clear() {
    // The bearings may keep their old values, since they are not read without a cell.
    m_cell.reset();
    m_strokes.clear();
    update();
}

QTransform GlyphDetailView::ToWidget() const {
    if (!m_cell) return {};
    const QRectF extent = StrokesExtent(m_strokes);
    // Bearing, ink and bearing in a row: 1 + 6 + 2 puts the right edge at 9.
    const double realRight = m_leftSide + extent.width() + m_rightSide;
    QRectF extra = extent.isNull() && extent.width() == 0 ? QRectF() : extent;
    // Taking in the real size keeps its blue frame in view when it is wider than the cell.
    extra = extra.united(QRectF(QPointF(0, m_cell->descent), QPointF(realRight, m_cell->ascent)));
    return CellToWidget(*m_cell, QRectF(rect()), extra);
}

void GlyphDetailView::paintEvent(QPaintEvent*) {
    if (!m_cell) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform t = ToWidget();
    const CellBox& cell = *m_cell;
    const double far = 1e4;

    // The metric lines, red dotted, across the whole view as in the editor.
    painter.setPen(QPen(QColor(220, 0, 0), 1, Qt::DotLine));
    for (double y : {0.0, cell.ascent, cell.descent})
        painter.drawLine(t.map(QPointF(-far, y)), t.map(QPointF(far, y)));
    for (double x : {cell.left, cell.right})
        painter.drawLine(t.map(QPointF(x, -far)), t.map(QPointF(x, far)));

    // The real size, blue dotted.
    const QRectF extent = StrokesExtent(m_strokes);
    // The same sum as in ToWidget; if the two differed, the frame could fall outside the fitted
    // area.
    const double realRight = m_leftSide + extent.width() + m_rightSide;
    painter.setPen(QPen(QColor(0, 0, 220), 1, Qt::DotLine));
    painter.drawRect(t.mapRect(QRectF(QPointF(0, cell.descent), QPointF(realRight, cell.ascent))));

    // The glyph, its pen-up moves dashed, then the order and directions.
    painter.setPen(QPen(Qt::black, 2));
    DrawStrokes(painter, m_strokes, t);
    std::vector<std::vector<QPointF>> drawn;
    for (const Stroke& stroke : m_strokes) {
        // Skipping empty strokes makes front() and back() below valid, and the numbers count the
        // strokes that remain.
        if (stroke.empty()) continue;
        auto& points = drawn.emplace_back();
        for (const LayoutPoint& p : stroke) points.push_back(t.map(QPointF(p.x, p.y)));
    }
    painter.setPen(QPen(QColor(120, 120, 120), 1.2, Qt::DashLine));
    for (std::size_t i = 1; i < drawn.size(); ++i)
        painter.drawLine(drawn[i - 1].back(), drawn[i].front());
    QFont numbers = font();
    numbers.setPixelSize(12);
    numbers.setBold(true);
    painter.setFont(numbers);
    std::vector<QRectF> labels;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Steps of 47 degrees give neighbouring strokes clearly different hues; the ninth stroke
        // gets 376 - 360 = 16.
        const QColor colour = QColor::fromHsv(static_cast<int>((i * 47) % 360), 200, 170);
        painter.setPen(QPen(colour, 1.5));
        if (drawn[i].size() > 1) DrawArrowHead(painter, PointBeforeEnd(drawn[i]), drawn[i].back());
        painter.setBrush(Qt::white);
        // Strokes that start at one point get their numbers side by side.
        QRectF label(drawn[i].front() - QPointF(9, 9), QSizeF(18, 18));
        // A label moved past one neighbour can land on another, so the passes repeat until none
        // moves it. Each move goes to the right, so this ends. Two strokes starting at x = 50: the
        // first label spans 41 to 59, the second moves by 20 to start at 61.
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRectF& other : labels)
                if (other.intersects(label)) {
                    label.translate(other.right() - label.left() + 2, 0);
                    moved = true;
                }
        }
        labels.push_back(label);
        painter.drawEllipse(label);
        painter.drawText(label, Qt::AlignCenter, QString::number(i + 1));
    }
}
