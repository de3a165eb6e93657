#include "preview/cell_fit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMargin = 1.3;  // the double 0x3FF4CCCCCCCCCCCD
// Width and height of a new preview's cell, fitted when the cell has no size.
constexpr double kNewCellExtent = 10.0;

// Units per pixel of extent over pixels; 0 when the pair cannot count.
double Term(double extent, int pixels) {
    if (pixels <= 0 || !std::isfinite(extent) || extent <= 0.0) return 0.0;
    return extent / pixels;
}

}  // namespace

CellFit FitCell(float charWidth, float ascent, float descent, int widthPixels, int heightPixels) {
    const float height = ascent + descent;
    double larger = std::max(Term(static_cast<double>(height), heightPixels),
                             Term(static_cast<double>(charWidth), widthPixels));
    // A zero cell (no header values yet, or a header that holds none) would
    // give no scale at all: show a new preview's cell instead.
    if (larger == 0.0)
        larger = std::max(Term(kNewCellExtent, heightPixels), Term(kNewCellExtent, widthPixels));

    CellFit fit;
    fit.hasScale = std::isfinite(larger * kMargin) && larger > 0.0;
    if (fit.hasScale) fit.scale = larger * kMargin;
    const float difference = ascent - descent;
    const double middle = static_cast<double>(difference) * 0.5;
    fit.center = Pt2d{0.0, std::isfinite(middle) ? middle : 0.0};
    return fit;
}
