#pragma once
// Rewriting one glyph so that it burns with less pen-up travel: its strokes
// reordered and turned around, and strokes whose ends meet joined into one.
// The points themselves never change.
#include "kernel/zsf/zsf_records.h"
#include "tools/zsf/stroke_travel.h"

struct StrokeOrderOptions {
    // Only the directions of the strokes change, never their order or number
    // (for scripts whose stroke order is part of the writing).
    bool keepOrder = false;
    // Join a stroke to the one burned after it when the first ends where the
    // second starts: exactly there with a tolerance of 0 (the shared point is
    // then kept once), or within the tolerance (the gap is then burned).
    bool join = true;
    double joinTolerance = 0;
};

// The glyph rewritten when that makes its pen-up travel (TravelOf with ends)
// shorter, or joins strokes without making it longer; otherwise the glyph
// exactly as given. Curves without points are kept, after the others.
zsf::Glyph OptimizeStrokeOrder(const zsf::Glyph& glyph, const GlyphEnds& ends,
                               const StrokeOrderOptions& options);
