#pragma once
// Curves of imported drawings turned into polylines. Every function keeps the
// distance between the curve and its polyline within the tolerance (drawing
// units), and bounds the number of points it makes, so that a tiny tolerance or
// a huge curve cannot exhaust memory.
#include <vector>

#include "host/geometry.h"

namespace flatten {

// The most segments one curve piece (an arc, a Bézier segment) is cut into.
constexpr int kMaxSegments = 1 << 16;

// Appends the cubic Bézier from p0 to p3 to out, without p0 (the caller has it).
void CubicTo(std::vector<Pt2d>& out, Pt2d p0, Pt2d p1, Pt2d p2, Pt2d p3, double tolerance);

// Points of the elliptical arc centre + u cos t + v sin t for t from t0 to t1
// (t1 > t0 runs from u towards v), both ends included. u and v need not be
// perpendicular: any affine image of a circle is such an arc.
std::vector<Pt2d> EllipseArc(Pt2d centre, Pt2d u, Pt2d v, double t0, double t1, double tolerance);

// A whole ellipse as a closed polyline (its first point repeated at the end).
std::vector<Pt2d> Ellipse(Pt2d centre, Pt2d u, Pt2d v, double tolerance);

// Appends the segment from p to q with the polyline bulge b (tan of a quarter of
// the included angle, positive counter-clockwise; 0 is straight), without p.
void BulgeTo(std::vector<Pt2d>& out, Pt2d p, Pt2d q, double bulge, double tolerance);

}  // namespace flatten
