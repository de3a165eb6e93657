#pragma once
// The kernel's drawing context: a device of width x height pixels with two
// QImage buffers, the mapping from drawing units (y upwards) to pixels, and
// the image last presented. host/t3_draw.h is its face to the plug-in; the
// host application and tests use this class directly.
#include <QImage>
#include <QLine>
#include <functional>
#include <vector>

#include "framework/cdc.h"
#include "host/geometry.h"

class T3Entity;

class DrawContext {
  public:
    static constexpr int kMaxSide = 16384;  // pixels; larger sizes are cut to it
    static constexpr int kParamNoGrid = 134;
    static constexpr int kParamNoAxes = 135;

    DrawContext(int width, int height);

    // New white buffers of the given size (negative is taken as 0).
    void Resize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    double Scale() const { return m_scale; }
    void SetScale(double unitsPerPixel);  // ignored unless finite and > 0
    Pt2d Center() const { return m_center; }
    void SetCenter(Pt2d center);  // ignored unless finite

    // Device position (pixels, y down) of a drawing point; pixel (i, j)
    // covers [i, i + 1) x [j, j + 1).
    QPointF ToDevice(Pt2d p) const;

    int CurrentBuffer() const { return m_current; }
    void SetCurrentBuffer(int buffer);
    const QImage& Buffer(int buffer) const;
    CDC* CurrentDC() { return &m_dc[m_current - 1]; }

    void CopyBuffer(int mode);
    void Clear(COLORREF color);
    void DrawLine(Pt2d p1, Pt2d p2, const CMatrix2d* m);
    void DrawBox(Pt2d p1, Pt2d p2, const CMatrix2d* m);
    void DrawEntity(const T3Entity& entity, const CMatrix2d* m);
    // Ruler bands along the top and left edges of the current buffer, with a
    // tick at every grid step.
    void DrawRulers();

    // Spacing of the host's grid in drawing units: a power of ten times 10,
    // at least 8 pixels wide; 0 when the scale allows none.
    double GridStep() const;

    // Presents a buffer: it becomes the presented image and goes to the
    // presenter (the view's window), when one is set.
    void Show(int buffer);
    const QImage& Presented() const { return m_presented; }
    int ShowCount() const { return m_showCount; }
    void SetPresenter(std::function<void(const QImage&)> presenter);

    void* Handle() { return this; }
    static DrawContext* FromHandle(void* dc) { return static_cast<DrawContext*>(dc); }

  private:
    QImage& Current() { return m_buffer[m_current - 1]; }
    void DrawSegment(QPainter& painter, QPointF a, QPointF b);
    struct SegmentBatch {
        std::vector<QLine> lines;
        std::vector<QPoint> points;
    };
    void AddCurve(QPainter& painter, const std::vector<Pt2d>& points, const CMatrix2d* m,
                  SegmentBatch& batch);

    int m_width = 0;
    int m_height = 0;
    double m_scale = 1.0;
    Pt2d m_center;
    int m_current = 1;
    QImage m_buffer[2];
    CDC m_dc[2];
    QImage m_presented;
    int m_showCount = 0;
    std::function<void(const QImage&)> m_presenter;
};
