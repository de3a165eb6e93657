#include "interchange/flatten.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace flatten {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Finer than this part of a curve's size cannot be stored in a 32-bit float.
constexpr double kRelativeTolerance = 1e-6;

double Length(Pt2d a) {
    return std::hypot(a.x, a.y);
}

double EffectiveTolerance(double tolerance, double size) {
    const double floor = size * kRelativeTolerance;
    if (!(tolerance > floor)) tolerance = floor;
    return tolerance > 0.0 ? tolerance : 1e-300;
}

int ClampSegments(double n) {
    if (!(n >= 1.0)) return 1;
    return static_cast<int>(std::min(n, static_cast<double>(kMaxSegments)));
}

bool Take(PointBudget* budget, std::size_t n) {
    return budget == nullptr || budget->Take(n);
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
    tolerance = EffectiveTolerance(tolerance, radius);
    double step = std::numbers::pi / 2;  // a quarter turn at most, for a sound shape
    if (tolerance < radius) step = std::min(step, 2.0 * std::acos(1.0 - tolerance / radius));
    return ClampSegments(std::ceil(sweep / step));
}

}  // namespace

double ReducedAngle(double t) {
    if (!std::isfinite(t)) return 0.0;
    const double r = std::fmod(t, kTwoPi);
    return r < 0.0 ? r + kTwoPi : r;
}

// A uniform cut of a cubic into n pieces strays at most |B''| / (8 n^2) from
// it, and |B''| <= 6 max(|p0 - 2 p1 + p2|, |p1 - 2 p2 + p3|).
void CubicTo(std::vector<Pt2d>& out, Pt2d p0, Pt2d p1, Pt2d p2, Pt2d p3, double tolerance,
             PointBudget* budget) {
    const double bend = std::max(Length({p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y}),
                                 Length({p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y}));
    const double size =
        std::max({Length({p1.x - p0.x, p1.y - p0.y}), Length({p2.x - p0.x, p2.y - p0.y}),
                  Length({p3.x - p0.x, p3.y - p0.y})});
    const double tol = EffectiveTolerance(tolerance, size);
    const int n = ClampSegments(std::ceil(std::sqrt(0.75 * bend / tol)));
    if (!Take(budget, static_cast<std::size_t>(n))) {
        out.push_back(p3);
        return;
    }
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1.0 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        out.push_back(
            {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    out.push_back(p3);
}

std::vector<Pt2d> EllipseArc(Pt2d centre, Pt2d u, Pt2d v, double t0, double t1, double tolerance,
                             PointBudget* budget) {
    double sweep = t1 - t0;
    if (!std::isfinite(sweep)) sweep = 0.0;
    if (std::fabs(sweep) > kTwoPi) sweep = std::copysign(kTwoPi, sweep);
    const double start = ReducedAngle(t0);
    const double end = start + sweep;
    int n = SegmentsFor(sweep, MajorRadius(u, v), tolerance);
    if (!Take(budget, static_cast<std::size_t>(n) + 1)) n = 1;
    std::vector<Pt2d> points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = i == n ? end : start + sweep * i / n;
        const double c = std::cos(t), s = std::sin(t);
        points.push_back({centre.x + u.x * c + v.x * s, centre.y + u.y * c + v.y * s});
    }
    return points;
}

std::vector<Pt2d> Ellipse(Pt2d centre, Pt2d u, Pt2d v, double tolerance, PointBudget* budget) {
    std::vector<Pt2d> points = EllipseArc(centre, u, v, 0.0, kTwoPi, tolerance, budget);
    points.back() = points.front();  // closed exactly, not by rounding
    return points;
}

void BulgeTo(std::vector<Pt2d>& out, Pt2d p, Pt2d q, double bulge, double tolerance,
             PointBudget* budget) {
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
    const Pt2d middle{(p.x + q.x) * 0.5, (p.y + q.y) * 0.5};
    const Pt2d left{-(q.y - p.y) / chord, (q.x - p.x) / chord};
    const Pt2d centre{middle.x + left.x * offset, middle.y + left.y * offset};
    const double start = std::atan2(p.y - centre.y, p.x - centre.x);
    std::vector<Pt2d> arc =
        EllipseArc(centre, {radius, 0.0}, {0.0, radius}, start, start + angle, tolerance, budget);
    arc.back() = q;  // the vertex itself, not its rounded image
    out.insert(out.end(), arc.begin() + 1, arc.end());
}

}  // namespace flatten
