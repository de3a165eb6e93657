/*
 * Gives QPainter an engine that collects polylines instead of drawing. Each draw call maps its
 * shape through the painter's current transform, flattens curves within the tolerance and hands
 * the outcome to AddFigure, which decides whether it is kept. The device owns the engine and reads
 * the figures and counters from it once painting is done. The point budget is held by reference
 * and must outlive the device.
 */
#include "interchange/svg_geometry_device.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "interchange/flatten.h"

namespace {

using interchange::Figure;
using interchange::Polyline;

// The renderer stops reading path data after this many elements.
constexpr int kRendererPathElementLimit = 0x7fff;

Pt2d ToPt(QPointF p) {
    return {p.x(), p.y()};
}

// Compares exactly on purpose: the same points under the same transform give the same doubles,
// while a shape moved by the smallest step remains a figure of its own.
bool SameFigures(const Figure& a, const Figure& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Polyline& pa = a[i];
        const Polyline& pb = b[i];
        if (pa.size() != pb.size()) return false;
        for (std::size_t j = 0; j < pa.size(); ++j)
            if (pa[j].x != pb[j].x || pa[j].y != pb[j].y) return false;
    }
    return true;
}

}  // namespace

class SvgGeometryDevice::Engine : public QPaintEngine {
  public:
    // Claiming all features keeps QPainter from emulating transforms, so shapes arrive in logical
    // coordinates and the engine has to map them itself.
    Engine(double tolerance, interchange::PointBudget& budget)
        : QPaintEngine(AllFeatures), m_tolerance(tolerance), m_budget(budget) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing to track: Transform asks the painter afresh in each draw call that needs it.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawPath(const QPainterPath& path) override {
        // Counted before AddPath, so a path at the limit is reported even if its figure is
        // dropped.
        if (path.elementCount() >= kRendererPathElementLimit) ++pathsAtLimit;
        AddPath(Transform().map(path));
    }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            // As a path the rectangle becomes a closed outline of 5 points, which stays right when
            // the transform rotates or shears it.
            QPainterPath path;
            path.addRect(rects[i]);
            AddPath(Transform().map(path));
        }
    }

    void drawLines(const QLineF* lines, int count) override {
        const QTransform t = Transform();
        for (int i = 0; i < count; ++i)
            AddFigure({Polyline{ToPt(t.map(lines[i].p1())), ToPt(t.map(lines[i].p2()))}});
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 2) return;
        const QTransform t = Transform();
        // The extra point is the closing one. A polygon that does not fit is dropped whole, before
        // memory is used for it.
        if (!m_budget.Take(static_cast<std::size_t>(count) + 1)) return;
        Polyline line;
        for (int i = 0; i < count; ++i) line.push_back(ToPt(t.map(points[i])));
        if (mode != PolylineMode) line.push_back(line.front());
        AddFigure({std::move(line)});
    }

    // Flattened exactly (not through the Bézier form a path gives a circle),
    // through the transform, which may shear it.
    void drawEllipse(const QRectF& rect) override {
        const QTransform t = Transform();
        // u and v are the mapped half axes relative to the mapped centre, so any translation
        // cancels out. With a scale of 2, centre (10, 5) and width 4 give c = (20, 10) and u =
        // (24, 10) - (20, 10) = (4, 0).
        const QPointF c = t.map(rect.center());
        const QPointF u = t.map(rect.center() + QPointF(rect.width() / 2, 0)) - c;
        const QPointF v = t.map(rect.center() + QPointF(0, rect.height() / 2)) - c;
        AddFigure({flatten::Ellipse(ToPt(c), ToPt(u), ToPt(v), m_tolerance, &m_budget)});
    }

    void drawPoints(const QPointF*, int) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++skippedImages; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++skippedImages;
    }

    std::vector<Figure> figures;
    int skippedImages = 0;
    int pathsAtLimit = 0;

  private:
    QTransform Transform() const {
        // Without an active painter the identity is used.
        return painter() ? painter()->combinedTransform() : QTransform();
    }

    void AddPath(const QPainterPath& path) {
        Figure figure;
        // Points into figure and is set again after each emplace_back, since growth may move the
        // polylines.
        Polyline* line = nullptr;
        Pt2d last{};
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            // Takes one point per element; CubicTo is given the budget for the points of a curve.
            // Running out here drops the whole path, with the subpaths already collected, and the
            // caller learns of it from the budget's Spent.
            if (!m_budget.Take(1)) return;
            if (e.isMoveTo() || !line) {
                figure.emplace_back();
                line = &figure.back();
                last = {e.x, e.y};
                line->push_back(last);
                if (e.isMoveTo()) continue;
            }
            if (e.isLineTo()) {
                last = {e.x, e.y};
                line->push_back(last);
            } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
                // Qt stores a cubic as three elements in a row: the first control point, marked as
                // the curve, then the second control point and the end point.
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                const Pt2d p3{end.x, end.y};
                flatten::CubicTo(*line, last, {e.x, e.y}, {c2.x, c2.y}, p3, m_tolerance, &m_budget);
                last = p3;
                // With the loop's own ++i this passes the whole curve: one that starts at element
                // 1 uses 1 to 3, and the next turn looks at 4.
                i += 2;
            }
        }
        // A move with nothing drawn after it leaves a single point, which is no line.
        std::erase_if(figure, [](const Polyline& l) { return l.size() < 2; });
        AddFigure(std::move(figure));
    }

    void AddFigure(Figure figure) {
        // One infinite or NaN coordinate drops the whole figure, so the rest never has to deal
        // with them.
        for (const Polyline& l : figure)
            for (const Pt2d& p : l)
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        if (figure.empty()) return;
        // Looks only at the last figure kept, so the same shape painted again after a different
        // one is stored again.
        if (!figures.empty() && SameFigures(figures.back(), figure)) return;
        figures.push_back(std::move(figure));
    }

    double m_tolerance;
    interchange::PointBudget& m_budget;
};

// The size is rounded up to whole units and is at least 1: 0.2 by 30.5 becomes 1 by 31.
SvgGeometryDevice::SvgGeometryDevice(QSizeF size, double tolerance,
                                     interchange::PointBudget& budget)
    : m_engine(std::make_unique<Engine>(tolerance, budget)),
      m_size(std::max(1, static_cast<int>(std::ceil(size.width()))),
             std::max(1, static_cast<int>(std::ceil(size.height())))) {}

// Defined here because destroying the unique_ptr needs the complete Engine type.
SvgGeometryDevice::~SvgGeometryDevice() = default;

QPaintEngine* SvgGeometryDevice::paintEngine() const {
    return m_engine.get();
}

// Moves the list out, so a second call returns nothing new; the counters keep their values.
std::vector<Figure> SvgGeometryDevice::TakeFigures() {
    return std::move(m_engine->figures);
}

int SvgGeometryDevice::PathsAtElementLimit() const {
    return m_engine->pathsAtLimit;
}

int SvgGeometryDevice::SkippedImages() const {
    return m_engine->skippedImages;
}

int SvgGeometryDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Pixels to millimetres at the 96 dpi given below, in integers: 25.4 / 96 is 254 /
            // 960. 960 pixels make 254 mm, and a single pixel would give 0, hence the minimum of
            // 1.
            return std::max(1, m_size.width() * 254 / 960);
        case PdmHeightMM:
            return std::max(1, m_size.height() * 254 / 960);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}
