#include "kernel/draw_context.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/t3_sysparam.h"
#include "kernel/entity.h"

namespace {

constexpr COLORREF kGridColor = 0xC0C0C0;
constexpr COLORREF kAxesColor = 0x808080;
constexpr double kMinGridPixels = 8.0;  // finer grids would only grey the view

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QPen ToQPen(const CPen& pen) {
    QPen q(ToQColor(pen.Color()));
    q.setCosmetic(true);
    q.setWidth(std::max(1, pen.Width()));
    q.setStyle(pen.Style() == PS_DOT    ? Qt::DotLine
               : pen.Style() == PS_DASH ? Qt::DashLine
                                        : Qt::SolidLine);
    return q;
}

// Liang-Barsky: cuts the segment a-b to the rectangle; false when it misses.
bool ClipSegment(QPointF& a, QPointF& b, double x0, double y0, double x1, double y1) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - x0, x1 - a.x(), a.y() - y0, y1 - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

QPoint ToPixel(QPointF p) {
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

Pt2d Through(Pt2d p, const CMatrix2d* m) {
    return m ? p * *m : p;
}

bool IsFinite(Pt2d p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

DrawContext::DrawContext(int width, int height) {
    Resize(width, height);
}

void DrawContext::Resize(int width, int height) {
    m_width = std::clamp(width, 0, kMaxSide);
    m_height = std::clamp(height, 0, kMaxSide);
    for (QImage& buffer : m_buffer) {
        buffer = QImage(m_width, m_height, QImage::Format_RGB32);
        buffer.fill(Qt::white);
    }
}

void DrawContext::SetScale(double unitsPerPixel) {
    if (std::isfinite(unitsPerPixel) && unitsPerPixel > 0.0) m_scale = unitsPerPixel;
}

void DrawContext::SetCenter(Pt2d center) {
    if (IsFinite(center)) m_center = center;
}

QPointF DrawContext::ToDevice(Pt2d p) const {
    return QPointF(m_width / 2.0 + (p.x - m_center.x) / m_scale,
                   m_height / 2.0 - (p.y - m_center.y) / m_scale);
}

void DrawContext::SetCurrentBuffer(int buffer) {
    if (buffer == 1 || buffer == 2) m_current = buffer;
}

const QImage& DrawContext::Buffer(int buffer) const {
    return m_buffer[buffer == 2 ? 1 : 0];
}

void DrawContext::CopyBuffer(int mode) {
    if (mode == 4) m_buffer[0] = m_buffer[1].copy();
}

void DrawContext::Clear(COLORREF color) {
    QImage& image = Current();
    image.fill(ToQColor(color));
    if (image.isNull()) return;
    const CSysParam* params = gf_GetSysParam();
    QPainter painter(&image);
    const double step = GridStep();
    if (params->GetParamInt(kParamNoGrid) != 1 && step > 0.0) {
        painter.setPen(ToQColor(kGridColor));
        const double halfW = m_width / 2.0 * m_scale, halfH = m_height / 2.0 * m_scale;
        const double firstX = std::ceil((m_center.x - halfW) / step) * step;
        const double firstY = std::ceil((m_center.y - halfH) / step) * step;
        // Counted, not stepped: far from the origin x + step may equal x.
        const int columns = m_width / static_cast<int>(kMinGridPixels) + 2;
        const int rows = m_height / static_cast<int>(kMinGridPixels) + 2;
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < rows; ++j)
                painter.drawPoint(ToPixel(ToDevice({firstX + i * step, firstY + j * step})));
    }
    if (params->GetParamInt(kParamNoAxes) != 1) {
        painter.setPen(ToQColor(kAxesColor));
        const QPointF origin = ToDevice({0.0, 0.0});
        DrawSegment(painter, QPointF(origin.x(), -1.0), QPointF(origin.x(), m_height + 1.0));
        DrawSegment(painter, QPointF(-1.0, origin.y()), QPointF(m_width + 1.0, origin.y()));
    }
}

double DrawContext::GridStep() const {
    double step = 10.0;
    for (int i = 0; i < 40 && step / m_scale < kMinGridPixels; ++i) step *= 10.0;
    const double pixels = step / m_scale;
    return std::isfinite(pixels) && pixels >= kMinGridPixels ? step : 0.0;
}

void DrawContext::DrawSegment(QPainter& painter, QPointF a, QPointF b) {
    constexpr double kMargin = 4.0;
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()))
        return;
    if (!ClipSegment(a, b, -kMargin, -kMargin, m_width + kMargin, m_height + kMargin)) return;
    const QPoint pa = ToPixel(a), pb = ToPixel(b);
    if (pa == pb)
        painter.drawPoint(pa);
    else
        painter.drawLine(pa, pb);
}

void DrawContext::DrawLine(Pt2d p1, Pt2d p2, const CMatrix2d* m) {
    const Pt2d a = Through(p1, m), b = Through(p2, m);
    if (Current().isNull() || !IsFinite(a) || !IsFinite(b)) return;
    QPainter painter(&Current());
    painter.setPen(ToQPen(CurrentDC()->SelectedPen()));
    DrawSegment(painter, ToDevice(a), ToDevice(b));
}

void DrawContext::DrawBox(Pt2d p1, Pt2d p2, const CMatrix2d* m) {
    const Pt2d corners[4] = {Through(p1, m), Through({p2.x, p1.y}, m), Through(p2, m),
                             Through({p1.x, p2.y}, m)};
    if (Current().isNull()) return;
    for (const Pt2d& c : corners)
        if (!IsFinite(c)) return;
    QPainter painter(&Current());
    painter.setPen(ToQPen(CurrentDC()->SelectedPen()));
    for (int i = 0; i < 4; ++i)
        DrawSegment(painter, ToDevice(corners[i]), ToDevice(corners[(i + 1) % 4]));
}

void DrawContext::DrawEntity(const T3Entity& entity, const CMatrix2d* m) {
    if (Current().isNull()) return;
    QPainter painter(&Current());
    const QPen pen = ToQPen(CurrentDC()->SelectedPen());
    painter.setPen(pen);
    // A dash pattern runs on from one line of a batch to the next: only a
    // solid pen draws a batch with the very pixels of its lines drawn alone.
    if (pen.style() != Qt::SolidLine) {
        for (const T3Curve& curve : entity.Curves()) {
            const std::vector<Pt2d>& points = curve.points;
            if (points.size() == 1) {
                const Pt2d a = Through(points[0], m);
                if (IsFinite(a)) DrawSegment(painter, ToDevice(a), ToDevice(a));
            }
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const Pt2d a = Through(points[i], m), b = Through(points[i + 1], m);
                if (IsFinite(a) && IsFinite(b)) DrawSegment(painter, ToDevice(a), ToDevice(b));
            }
        }
        return;
    }
    SegmentBatch batch;
    for (const T3Curve& curve : entity.Curves()) AddCurve(painter, curve.points, m, batch);
    if (!batch.lines.empty())
        painter.drawLines(batch.lines.data(), static_cast<int>(batch.lines.size()));
    if (!batch.points.empty())
        painter.drawPoints(batch.points.data(), static_cast<int>(batch.points.size()));
}

// The segments of a curve as DrawSegment draws them, gathered to be drawn in
// one call: each segment that lies inside the clipping margin as the line
// between its two pixels, a segment that falls on one pixel only when that
// pixel is not the end of the line before it (a glyph of many points has
// most of them on the pixel of the point before), and a segment that must be
// clipped drawn alone as before.
void DrawContext::AddCurve(QPainter& painter, const std::vector<Pt2d>& points, const CMatrix2d* m,
                           SegmentBatch& batch) {
    constexpr double kMargin = 4.0;
    const double x0 = -kMargin, y0 = -kMargin, x1 = m_width + kMargin, y1 = m_height + kMargin;
    if (points.size() == 1) {
        const Pt2d a = Through(points[0], m);
        if (IsFinite(a)) DrawSegment(painter, ToDevice(a), ToDevice(a));
        return;
    }
    // Through and ToDevice written out for the inner loop, with the very same
    // arithmetic, so that every point lands where they place it.
    const CMatrix2d identity;
    const CMatrix2d& t = m ? *m : identity;
    const double halfWidth = m_width / 2.0, halfHeight = m_height / 2.0;
    auto device = [&](const Pt2d& q, bool& finite) {
        const Pt2d p = m ? Pt2d{q.x * t.m[0][0] + q.y * t.m[1][0] + t.m[2][0],
                                q.x * t.m[0][1] + q.y * t.m[1][1] + t.m[2][1]}
                         : q;
        finite = IsFinite(p);
        return QPointF(halfWidth + (p.x - m_center.x) / m_scale,
                       halfHeight - (p.y - m_center.y) / m_scale);
    };
    auto inside = [&](QPointF p) {
        return p.x() >= x0 && p.x() <= x1 && p.y() >= y0 && p.y() <= y1;
    };
    // floor for the small values inside the margin.
    auto pixel = [](QPointF p) {
        int x = static_cast<int>(p.x()), y = static_cast<int>(p.y());
        x -= p.x() < x;
        y -= p.y() < y;
        return QPoint(x, y);
    };

    // The end pixel of what was added last for this curve, when there is one.
    QPoint lastEnd;
    bool hasLastEnd = false;
    bool aUsable = false;
    QPointF a = device(points[0], aUsable);
    bool aInside = aUsable && inside(a);
    QPoint aPixel = aInside ? pixel(a) : QPoint();
    for (std::size_t i = 1; i < points.size(); ++i) {
        bool usable = false;
        const QPointF b = device(points[i], usable);
        const bool bInside = usable && inside(b);
        const QPoint bPixel = bInside ? pixel(b) : QPoint();
        if (aInside && bInside) {
            // What the clipping leaves of a segment inside: its start, and
            // its end as start + 1 x (end - start).
            const QPointF end(a.x() + (b.x() - a.x()), a.y() + (b.y() - a.y()));
            const QPoint to = end == b ? bPixel : pixel(end);
            if (aPixel != to)
                batch.lines.emplace_back(aPixel, to);
            else if (!hasLastEnd || lastEnd != aPixel)
                batch.points.push_back(aPixel);
            lastEnd = to;
            hasLastEnd = true;
        } else if (aUsable && usable) {
            DrawSegment(painter, a, b);
            hasLastEnd = false;
        }
        a = b;
        aUsable = usable;
        aInside = bInside;
        aPixel = bPixel;
    }
}

void DrawContext::Show(int buffer) {
    m_presented = Buffer(buffer).copy();
    ++m_showCount;
    if (m_presenter) m_presenter(m_presented);
}

void DrawContext::SetPresenter(std::function<void(const QImage&)> presenter) {
    m_presenter = std::move(presenter);
}
