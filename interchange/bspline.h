#pragma once
// (Rational) B-spline curves of DXF drawings, evaluated by de Boor's algorithm
// and flattened within a tolerance.
#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "interchange/point_budget.h"

struct BSpline {
    int degree = 3;
    std::vector<Pt2d> controlPoints;
    std::vector<double> weights;  // one per control point; empty: all 1
    std::vector<double> knots;    // controlPoints + degree + 1, non-decreasing
};

// Checks the spline, repairing what a writer commonly leaves out: missing or
// non-positive weights become 1, and a knot vector of the wrong length is
// replaced by a clamped uniform one. An empty string, or why it cannot be drawn.
std::string NormaliseSpline(BSpline& spline);

// The point at parameter t of a normalised spline (t within its domain).
Pt2d EvaluateSpline(const BSpline& spline, double t);

// The normalised spline as a polyline, both ends included. Each point is taken
// from the budget, when one is given; once it is spent, the pieces are not cut
// further.
std::vector<Pt2d> FlattenSpline(const BSpline& spline, double tolerance,
                                interchange::PointBudget* budget = nullptr);
