/*
 * Qt's painter sends its drawing calls to the engine, which maps the coordinates through the
 * painter's current transform and flattens curves. The resulting polylines pass through AddShape,
 * the one place that refuses or stores a shape. The device owns the engine and answers Qt's
 * questions about size and resolution; the shapes are taken from it once painting is over.
 */
#include "tarvo3/import/svg_geometry_device.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "tarvo3/import/flatten.h"

namespace {

Pt2d ToPt(QPointF p) {
    return {p.x(), p.y()};
}

// Exact comparison is enough, because the same outline run through the same transform and
// flattening gives the same numbers. A tolerance here would also merge separate shapes that nearly
// coincide.
bool SameCurves(const Shape& a, const Shape& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& pa = a[i].points;
        const auto& pb = b[i].points;
        if (pa.size() != pb.size()) return false;
        for (std::size_t j = 0; j < pa.size(); ++j)
            if (pa[j].x != pb[j].x || pa[j].y != pb[j].y) return false;
    }
    return true;
}

}  // namespace

class SvgGeometryDevice::Engine : public QPaintEngine {
  public:
    // Claiming all features keeps QPainter from emulating what an engine lacks, which could turn
    // geometry into images before it arrives here.
    explicit Engine(double tolerance) : QPaintEngine(AllFeatures), m_tolerance(tolerance) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // No state is copied, since the transform is read from the painter at each drawing call.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawPath(const QPainterPath& path) override { AddPath(Transform().map(path)); }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            QPainterPath path;
            // Going through a path maps the four corners one by one, so a rotated or sheared
            // rectangle keeps its true form.
            path.addRect(rects[i]);
            AddPath(Transform().map(path));
        }
    }

    void drawLines(const QLineF* lines, int count) override {
        const QTransform t = Transform();
        for (int i = 0; i < count; ++i)
            AddShape({T3Curve{0, {ToPt(t.map(lines[i].p1())), ToPt(t.map(lines[i].p2()))}}});
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 2) return;
        const QTransform t = Transform();
        T3Curve curve;
        for (int i = 0; i < count; ++i) curve.points.push_back(ToPt(t.map(points[i])));
        // Modes other than PolylineMode describe closed outlines, which Qt passes without
        // repeating the first point.
        if (mode != PolylineMode) curve.points.push_back(curve.points.front());
        AddShape({std::move(curve)});
    }

    // Flattened exactly (not through the Bézier form a path gives a circle),
    // through the transform, which may shear it.
    void drawEllipse(const QRectF& rect) override {
        const QTransform t = Transform();
        const QPointF c = t.map(rect.center());
        // Subtracting the mapped centre removes the translation and leaves the half axis as a
        // vector: a width of 4 under a scale of 2 gives u = (4, 0).
        const QPointF u = t.map(rect.center() + QPointF(rect.width() / 2, 0)) - c;
        const QPointF v = t.map(rect.center() + QPointF(0, rect.height() / 2)) - c;
        AddShape({T3Curve{0, flatten::Ellipse(ToPt(c), ToPt(u), ToPt(v), m_tolerance)}});
    }

    void drawPoints(const QPointF*, int) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++skippedImages; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++skippedImages;
    }

    std::vector<Shape> shapes;
    int skippedImages = 0;

  private:
    QTransform Transform() const {
        // Outside a painting session there is no painter, and coordinates pass unchanged.
        return painter() ? painter()->combinedTransform() : QTransform();
    }

    // Each subpath becomes one curve of a single shape, so an outline and its holes stay together.
    void AddPath(const QPainterPath& path) {
        Shape shape;
        T3Curve* curve = nullptr;
        Pt2d last{};
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo() || !curve) {
                shape.push_back(T3Curve{});
                // Adding a curve may move the vector's storage, so the pointer is taken anew after
                // each addition.
                curve = &shape.back();
                last = {e.x, e.y};
                curve->points.push_back(last);
                if (e.isMoveTo()) continue;
            }
            if (e.isLineTo()) {
                last = {e.x, e.y};
                curve->points.push_back(last);
            } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
                // Qt stores a cubic as three elements: the first control point, then the second
                // and the end point as data elements. The loop therefore skips two more after
                // using them.
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                const Pt2d p3{end.x, end.y};
                flatten::CubicTo(curve->points, last, {e.x, e.y}, {c2.x, c2.y}, p3, m_tolerance);
                last = p3;
                i += 2;
            }
        }
        // A move with nothing drawn after it leaves a single point, which is no polyline.
        std::erase_if(shape, [](const T3Curve& c) { return c.points.size() < 2; });
        AddShape(std::move(shape));
    }

    // One infinite or NaN coordinate drops the whole shape, so the shapes handed out hold finite
    // numbers only. The repeat check looks at the last stored shape alone: A, A, B, A is kept as
    // A, B, A.
    void AddShape(Shape shape) {
        for (const T3Curve& c : shape)
            for (const Pt2d& p : c.points)
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        if (shape.empty()) return;
        if (!shapes.empty() && SameCurves(shapes.back(), shape)) return;
        shapes.push_back(std::move(shape));
    }

    double m_tolerance;
};

// Sizes are rounded up to whole pixels and are at least 1, so 10.2 becomes 11 and 0 becomes 1.
SvgGeometryDevice::SvgGeometryDevice(QSizeF size, double tolerance)
    : m_engine(std::make_unique<Engine>(tolerance)),
      m_size(std::max(1, static_cast<int>(std::ceil(size.width()))),
             std::max(1, static_cast<int>(std::ceil(size.height())))) {}

// Defined here because the unique_ptr needs the complete Engine to delete it.
SvgGeometryDevice::~SvgGeometryDevice() = default;

QPaintEngine* SvgGeometryDevice::paintEngine() const {
    return m_engine.get();
}

// Moving the vector out leaves the engine's list empty, so a second call returns only what was
// painted in between. The image count is not reset.
std::vector<Shape> SvgGeometryDevice::TakeShapes() {
    return std::move(m_engine->shapes);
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
            // At 96 dots per inch, 960 pixels are 10 inches or 254 mm; 96 pixels give 25 after
            // integer division.
            return std::max(1, m_size.width() * 254 / 960);
        case PdmHeightMM:
            return std::max(1, m_size.height() * 254 / 960);
        case PdmNumColors:
            // The largest int, as the 2^32 colours of a depth of 32 do not fit one.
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
