#pragma once
// Planning the order and direction in which a glyph's strokes are burned so
// that the head travels little with the beam off. A stroke is seen only by its
// two ends; the plan starts at one point (the glyph's origin) and ends at
// another (the next glyph's origin). This is a travelling-salesman path in
// which each city may be entered at either end.
#include <cstddef>
#include <span>
#include <vector>

#include "tools/zsf/stroke_travel.h"

struct StrokeEnds {
    PenPoint first, last;
};

struct PlannedStroke {
    std::size_t index = 0;  // into the strokes planned
    bool reversed = false;  // burned from its last point to its first

    friend bool operator==(const PlannedStroke&, const PlannedStroke&) = default;
};
using StrokePlan = std::vector<PlannedStroke>;

// The strokes in the given order and direction.
StrokePlan StoredPlan(std::size_t strokeCount);

// The pen-up length of plan from start through every stroke to end.
double PlanTravel(std::span<const StrokeEnds> strokes, const StrokePlan& plan, PenPoint start,
                  PenPoint end);

// A short plan over every stroke, in any order and direction: the exact optimum
// for up to 8 strokes; otherwise the better of nearest-neighbour and the
// stored order, each improved by 2-opt and Or-opt moves until none helps.
// Glyphs of thousands of strokes are planned in runs of neighbouring strokes
// (along a Hilbert curve), one after the other, so that the work grows
// linearly with the number of strokes.
StrokePlan PlanStrokes(std::span<const StrokeEnds> strokes, PenPoint start, PenPoint end);

// The best directions for the strokes in their stored order (exact).
StrokePlan PlanDirections(std::span<const StrokeEnds> strokes, PenPoint start, PenPoint end);
