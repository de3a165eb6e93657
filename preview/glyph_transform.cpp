/*
 * Builds the matrix a glyph is drawn through and measures the glyph's width under it.
 */
#include "preview/glyph_transform.h"

#include <cmath>

CMatrix2d MakeGlyphTransform(const Pt2d& minCorner, const GlyphPlacement& placement) {
    CMatrix2d scale;
    scale.Identity();
    scale.Scale(minCorner.x, minCorner.y, static_cast<double>(placement.fScaleX),
                static_cast<double>(placement.fScaleY));
    CMatrix2d move;
    move.Identity();
    move.Move(static_cast<double>(placement.fLeftSide) - minCorner.x,
              static_cast<double>(placement.fOffsetY));
    // Scaling leaves x0 fixed, so the move lands it on the bearing: x0 = 2 with bearing 0.5 moves
    // by -1.5.
    return scale * move;  // scaling first, moving second
}

double DrawnGlyphWidth(const Box2d& extent, const CMatrix2d& transform) {
    const Pt2d lower = extent.min * transform;
    const Pt2d upper = extent.max * transform;
    return std::fabs(upper.x - lower.x);
}
