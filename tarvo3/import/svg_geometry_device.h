#pragma once
// A paint device that keeps the geometry of what is painted on it instead of
// pixels: the SVG renderer paints each shape on it, and every path, rectangle,
// ellipse, line and polygon arrives here in device coordinates, flattened into
// polylines. Pixmaps and images are counted, not kept.
#include <QPaintDevice>
#include <QPaintEngine>
#include <memory>

#include "tarvo3/import/shape.h"

class SvgGeometryDevice : public QPaintDevice {
  public:
    SvgGeometryDevice(QSizeF size, double tolerance);
    ~SvgGeometryDevice() override;

    QPaintEngine* paintEngine() const override;

    // The shapes in the order they were painted. A shape painted twice in a row
    // (the renderer fills and strokes in two passes) is kept once.
    std::vector<Shape> TakeShapes();
    int SkippedImages() const;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
    QSize m_size;
};
