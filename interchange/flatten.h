#pragma once
// Curves of outside drawings turned into polylines. Every function keeps the
// distance between the curve and its polyline within the tolerance (drawing
// units) and takes the points it makes from the budget, when one is given.
// The number of points follows from the curve's size and the tolerance; a
// tolerance finer than a millionth of the curve's size is raised to that (the
// font stores 32-bit floats, which cannot hold more), so no curve piece makes
// more than a few thousand points.
#include <vector>

#include "host/geometry.h"
#include "interchange/point_budget.h"

namespace flatten {

using interchange::PointBudget;

// The most segments one curve piece (an arc, a Bézier segment) is cut into.
constexpr int kMaxSegments = 1 << 14;

// Appends the cubic Bézier from p0 to p3 to out, without p0 (the caller has it).
void CubicTo(std::vector<Pt2d>& out, Pt2d p0, Pt2d p1, Pt2d p2, Pt2d p3, double tolerance,
             PointBudget* budget = nullptr);

// Points of the elliptical arc centre + u cos t + v sin t for t from t0 to t1
// (t1 > t0 runs from u towards v), both ends included. u and v need not be
// perpendicular: any affine image of a circle is such an arc. A sweep of more
// than a full turn is drawn as one turn; huge angles are reduced first.
std::vector<Pt2d> EllipseArc(Pt2d centre, Pt2d u, Pt2d v, double t0, double t1, double tolerance,
                             PointBudget* budget = nullptr);

// A whole ellipse as a closed polyline (its first point repeated at the end).
std::vector<Pt2d> Ellipse(Pt2d centre, Pt2d u, Pt2d v, double tolerance,
                          PointBudget* budget = nullptr);

// Appends the segment from p to q with the polyline bulge b (tan of a quarter of
// the included angle, positive counter-clockwise; 0 is straight), without p.
void BulgeTo(std::vector<Pt2d>& out, Pt2d p, Pt2d q, double bulge, double tolerance,
             PointBudget* budget = nullptr);

// t reduced into [0, 2 pi): the same direction, computed without stepping.
double ReducedAngle(double t);

}  // namespace flatten
