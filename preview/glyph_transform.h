#pragma once
// The glyph transform: scale about the minimum corner (x0, y0) of the glyph's
// extent by (scale X, scale Y), then move by (left side bearing - x0, offset Y).
// The preview draws through it, so what it shows is what is stored.
#include "host/geometry.h"

struct GlyphPlacement {
    float fOffsetY = 0.0f;
    float fScaleX = 1.0f;
    float fScaleY = 1.0f;
    float fLeftSide = 0.0f;
};

// S x T for a glyph whose extent has the minimum corner minCorner; the floats
// are widened to double and the bearing's difference is taken in double.
CMatrix2d MakeGlyphTransform(const Pt2d& minCorner, const GlyphPlacement& placement);

// The width of the extent extent once drawn through transform: the absolute
// difference of its transformed corners' x values.
double DrawnGlyphWidth(const Box2d& extent, const CMatrix2d& transform);
