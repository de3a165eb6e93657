#pragma once
// A paint device that keeps the geometry of what is painted on it instead of
// pixels: the SVG renderer paints each shape on it, and every path, rectangle,
// ellipse, line and polygon arrives here in device coordinates, flattened into
// polylines, with their points taken from the budget. Pixmaps and images are
// counted, not kept.
#include <QPaintDevice>
#include <QPaintEngine>
#include <memory>

#include "interchange/point_budget.h"
#include "interchange/polyline.h"

class SvgGeometryDevice : public QPaintDevice {
  public:
    SvgGeometryDevice(QSizeF size, double tolerance, interchange::PointBudget& budget);
    ~SvgGeometryDevice() override;

    QPaintEngine* paintEngine() const override;

    // The figures in the order they were painted. A figure painted twice in a
    // row (the renderer fills and strokes in two passes) is kept once.
    std::vector<interchange::Figure> TakeFigures();
    // Paths that arrived with the most elements the renderer keeps of a path
    // (it drops the rest of longer path data without a word).
    int PathsAtElementLimit() const;
    int SkippedImages() const;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
    QSize m_size;
};
