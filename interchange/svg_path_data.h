#pragma once
// SVG path data (the d attribute of a <path>, or of an SVG font's <glyph>) as
// polylines, read by the same renderer as the host's SVG drawings, so that
// every reader of SVG shares one path grammar.
//
//   interchange::PointBudget budget(interchange::kDefaultPointBudget);
//   interchange::PathDataResult r = interchange::PathDataToPolylines(d, 0.01, budget);
//   if (!r.error.empty()) ... else r.polylines
//
// Coordinates stay as the data gives them (SVG's y runs downwards; a caller
// that wants y upwards flips them). Each subpath is one polyline; a closed one
// (z) repeats its first point at the end. Curves and arcs are flattened within
// the tolerance, with their points taken from the budget.
#include <string>
#include <string_view>
#include <vector>

#include "interchange/point_budget.h"
#include "interchange/polyline.h"

namespace interchange {

struct PathDataResult {
    std::vector<Polyline> polylines;
    // Empty on success; otherwise one line: the budget was spent, or the
    // renderer kept only part of the data (more than 32 767 elements).
    std::string error;
};

PathDataResult PathDataToPolylines(std::string_view pathData, double tolerance,
                                   PointBudget& budget);

}  // namespace interchange
