#pragma once
// The view that fits a preview's character cell into its window: the cell's
// height or width, whichever is tighter, takes 1/1.3 of the window's extent in
// that direction; horizontally the view is centred on the cell's left edge,
// vertically on the middle between the ascent and descent lines.
#include "host/geometry.h"

struct CellFit {
    bool hasScale = false;  // false: no window area to fit into; keep the view's scale
    double scale = 0.0;     // drawing units per pixel
    Pt2d center;
};

// ascent + descent is summed and ascent - descent differenced in single
// precision; the rest is double. A direction in which the window has no pixels,
// or the cell no positive extent, does not count; when neither counts, the
// cell of a new preview (10 by 10) is fitted instead, and a centre that is not
// a number becomes the base line.
CellFit FitCell(float charWidth, float ascent, float descent, int widthPixels, int heightPixels);
