#pragma once
// Geometry read from outside files: polylines in double precision, grouped by
// the thing they draw.
#include <vector>

#include "host/geometry.h"

namespace interchange {

// One polyline; closed when its last point repeats its first.
using Polyline = std::vector<Pt2d>;

// One drawn thing (a path, a circle, a glyph): the polylines it is made of.
using Figure = std::vector<Polyline>;

}  // namespace interchange
