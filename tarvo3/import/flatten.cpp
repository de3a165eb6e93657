#include "tarvo3/import/flatten.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace flatten {
namespace {

constexpr int kMaxBezierDepth = 16;  // 2^16 pieces at most

Pt2d Mid(Pt2d a, Pt2d b) {
    return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5};
}

double DistanceToLine(Pt2d p, Pt2d a, Pt2d b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0.0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

// The curve lies in the hull of its control points, so once both inner ones
// are within the tolerance of the chord, so is the curve.
void Subdivide(std::vector<Pt2d>& out, Pt2d p0, Pt2d p1, Pt2d p2, Pt2d p3, double tolerance,
               int depth) {
    const bool flat = std::max(DistanceToLine(p1, p0, p3), DistanceToLine(p2, p0, p3)) <= tolerance;
    if (flat || depth >= kMaxBezierDepth) {
        out.push_back(p3);
        return;
    }
    const Pt2d p01 = Mid(p0, p1), p12 = Mid(p1, p2), p23 = Mid(p2, p3);
    const Pt2d p012 = Mid(p01, p12), p123 = Mid(p12, p23);
    const Pt2d middle = Mid(p012, p123);
    Subdivide(out, p0, p01, p012, middle, tolerance, depth + 1);
    Subdivide(out, middle, p123, p23, p3, tolerance, depth + 1);
}

// The largest distance from the centre of centre + u cos t + v sin t: the
// larger singular value of the matrix with columns u and v.
double MajorRadius(Pt2d u, Pt2d v) {
    const double sum = u.x * u.x + u.y * u.y + v.x * v.x + v.y * v.y;
    const double det = u.x * v.y - u.y * v.x;
    const double root = std::sqrt(std::max(0.0, sum * sum - 4.0 * det * det));
    return std::sqrt((sum + root) * 0.5);
}

// Segments for a sweep of the given angle on a curve of that radius: the chord
// of a step of angle a stays within radius * (1 - cos(a / 2)) of the arc.
int SegmentsFor(double sweep, double radius, double tolerance) {
    sweep = std::fabs(sweep);
    if (!(radius > 0.0) || !(sweep > 0.0)) return 1;
    double step = std::numbers::pi / 2;  // a quarter turn at most, for a sound shape
    if (tolerance < radius) step = std::min(step, 2.0 * std::acos(1.0 - tolerance / radius));
    const double n = std::ceil(sweep / step);
    return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(kMaxSegments)));
}

}  // namespace

void CubicTo(std::vector<Pt2d>& out, Pt2d p0, Pt2d p1, Pt2d p2, Pt2d p3, double tolerance) {
    Subdivide(out, p0, p1, p2, p3, tolerance, 0);
}

std::vector<Pt2d> EllipseArc(Pt2d centre, Pt2d u, Pt2d v, double t0, double t1, double tolerance) {
    const int n = SegmentsFor(t1 - t0, MajorRadius(u, v), tolerance);
    std::vector<Pt2d> points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = i == n ? t1 : t0 + (t1 - t0) * i / n;
        const double c = std::cos(t), s = std::sin(t);
        points.push_back({centre.x + u.x * c + v.x * s, centre.y + u.y * c + v.y * s});
    }
    return points;
}

std::vector<Pt2d> Ellipse(Pt2d centre, Pt2d u, Pt2d v, double tolerance) {
    std::vector<Pt2d> points = EllipseArc(centre, u, v, 0.0, 2.0 * std::numbers::pi, tolerance);
    points.back() = points.front();  // closed exactly, not by rounding
    return points;
}

void BulgeTo(std::vector<Pt2d>& out, Pt2d p, Pt2d q, double bulge, double tolerance) {
    const double chord = std::hypot(q.x - p.x, q.y - p.y);
    if (bulge == 0.0 || chord == 0.0 || !std::isfinite(bulge)) {
        out.push_back(q);
        return;
    }
    // Included angle 4 atan(b); the centre lies on the chord's perpendicular
    // bisector, at distance chord/2 * (1 - b^2) / (2b) from its middle (to the
    // left of p->q for a positive bulge).
    const double angle = 4.0 * std::atan(bulge);
    const double radius = chord * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
    const double offset = chord * (1.0 - bulge * bulge) / (4.0 * bulge);
    const Pt2d middle = Mid(p, q);
    const Pt2d left{-(q.y - p.y) / chord, (q.x - p.x) / chord};
    const Pt2d centre{middle.x + left.x * offset, middle.y + left.y * offset};
    const double start = std::atan2(p.y - centre.y, p.x - centre.x);
    std::vector<Pt2d> arc =
        EllipseArc(centre, {radius, 0.0}, {0.0, radius}, start, start + angle, tolerance);
    arc.back() = q;  // the vertex itself, not its rounded image
    out.insert(out.end(), arc.begin() + 1, arc.end());
}

}  // namespace flatten
