#pragma once
// Reading a presented preview image: where a drawing point lands and which
// pixels of a run have a colour. Shared by the preview's and the editor's tests.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>

#include "host/geometry.h"
#include "kernel/draw_context.h"

namespace preview_pixels {

inline const QRgb kWhite = qRgb(255, 255, 255);
inline const QRgb kRed = qRgb(255, 0, 0);   // COLORREF 0x0000FF
inline const QRgb kBlue = qRgb(0, 0, 255);  // COLORREF 0xFF0000
inline const QRgb kBlack = qRgb(0, 0, 0);

// The pixel that a drawing point falls in, as the context rasterises it.
inline QPoint PixelOf(const DrawContext& dc, Pt2d p) {
    const QPointF d = dc.ToDevice(p);
    return QPoint(static_cast<int>(std::floor(d.x())), static_cast<int>(std::floor(d.y())));
}

struct Run {
    int count = 0;   // pixels of the colour
    int length = 0;  // pixels looked at
    double Share() const { return length ? static_cast<double>(count) / length : 0.0; }
};

// Pixels of colour in row y from x0 to x1 (inclusive, clipped to the image).
inline Run RowRun(const QImage& image, int y, int x0, int x1, QRgb colour) {
    Run run;
    if (y < 0 || y >= image.height()) return run;
    for (int x = std::max(0, std::min(x0, x1)); x <= std::min(image.width() - 1, std::max(x0, x1));
         ++x) {
        ++run.length;
        run.count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return run;
}

inline Run ColumnRun(const QImage& image, int x, int y0, int y1, QRgb colour) {
    Run run;
    if (x < 0 || x >= image.width()) return run;
    for (int y = std::max(0, std::min(y0, y1)); y <= std::min(image.height() - 1, std::max(y0, y1));
         ++y) {
        ++run.length;
        run.count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return run;
}

// A dotted line: a good part of the run has the colour, with gaps between.
inline bool IsDotted(const Run& run) {
    return run.length >= 10 && run.Share() > 0.2 && run.Share() < 0.7;
}

// The smallest rectangle holding every pixel of colour, or none.
inline std::optional<QRect> BoundsOf(const QImage& image, QRgb colour) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return std::nullopt;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

inline int CountOf(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

}  // namespace preview_pixels
