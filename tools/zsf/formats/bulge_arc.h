#pragma once
// The arc of a polyline segment given by its bulge (tan of a quarter of the
// included angle; positive turns counter-clockwise), flattened into points.
#include <cstddef>

#include "tools/zsf/formats/stroke_font.h"

namespace formats {

enum class ArcResult {
    Appended,
    TooManyPoints,  // the flattening would need more than maxPoints
    TooLarge,       // the arc's circle reaches beyond ±limit
};

// Appends the points that follow from along the arc to to (to itself last,
// exactly as given), so that no point of the arc lies farther than tolerance
// from the chords. A bulge of 0 (or two equal ends) is a straight segment.
// Nothing is appended unless the result is Appended.
ArcResult AppendBulgeArc(Polyline& line, Vertex from, Vertex to, double bulge, double tolerance,
                         std::size_t maxPoints, double limit);

}  // namespace formats
