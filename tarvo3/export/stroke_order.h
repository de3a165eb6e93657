#pragma once
// The order in which a laser marks a drawing's strokes: each stroke whole,
// forwards or backwards, chosen so that the moves with the laser off (from the
// machine's origin to the first stroke, and between strokes) are short. Never
// longer than the drawing's own order.
#include <cstddef>
#include <vector>

#include "host/geometry.h"

using Polyline = std::vector<Pt2d>;

struct OrderedStroke {
    std::size_t index = 0;  // into the strokes given
    bool reversed = false;  // marked from its last point to its first
};

// The length of the moves with the laser off when the strokes are marked in
// order, starting at start.
double PenUpLength(const std::vector<Polyline>& strokes, const std::vector<OrderedStroke>& order,
                   Pt2d start = {});

// The drawing's own order: every stroke forwards, as stored.
std::vector<OrderedStroke> DrawingOrder(const std::vector<Polyline>& strokes);

// A short order: from start, always the nearest free stroke end next (a grid
// over the stroke ends keeps this near linear), then the drawing's own order
// instead if that is shorter. Strokes without points are left out.
std::vector<OrderedStroke> ShortTravelOrder(const std::vector<Polyline>& strokes, Pt2d start = {});
