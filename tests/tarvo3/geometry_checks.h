#pragma once
// Measures for imported shapes: extents, and how far a polyline strays from
// the curve it stands for.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "tarvo3/import/shape.h"

inline Box2d ExtentOf(const Shape& shape) {
    Box2d box;
    for (const T3Curve& c : shape)
        for (const Pt2d& p : c.points) box.Add(p);
    return box;
}

inline double DistanceToSegment(Pt2d p, Pt2d a, Pt2d b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

inline double DistanceToPolyline(Pt2d p, const std::vector<Pt2d>& line) {
    if (line.size() == 1) return std::hypot(p.x - line[0].x, p.y - line[0].y);
    double best = 1e300;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        best = std::min(best, DistanceToSegment(p, line[i], line[i + 1]));
    return best;
}

// The largest distance from the curve (sampled densely over t in [0, 1]) to
// the polyline, and from the polyline's points to the curve's samples.
inline double Deviation(const std::function<Pt2d(double)>& curve, const std::vector<Pt2d>& line,
                        int samples = 4000) {
    std::vector<Pt2d> dense;
    for (int i = 0; i <= samples; ++i) dense.push_back(curve(static_cast<double>(i) / samples));
    double worst = 0;
    for (const Pt2d& p : dense) worst = std::max(worst, DistanceToPolyline(p, line));
    for (const Pt2d& p : line) worst = std::max(worst, DistanceToPolyline(p, dense));
    return worst;
}
