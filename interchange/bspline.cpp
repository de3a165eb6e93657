/*
 * Repairs, evaluates and flattens B-spline curves. NormaliseSpline has to succeed first, because
 * the other functions index knots, weights and control points without checking sizes and divide by
 * an interpolated weight. FlattenSpline walks the knot spans of the domain, cuts each into a few
 * starting pieces and lets FlattenPiece halve those until they lie close to their chords. The
 * points it outputs all come from EvaluateSpline, which finds the knot span of a parameter and
 * blends the control points that act on it.
 */
#include "interchange/bspline.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kMaxDegree = 15;
constexpr int kMaxSplineDepth = 14;       // 2^14 pieces of each span at most
constexpr int kPiecesPerSpanAtLeast = 4;  // so that an inflection is not missed
constexpr double kRelativeTolerance = 1e-6;

double Distance(Pt2d a, Pt2d b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// For 5 control points of degree 3, inner is 1 and the result is 0 0 0 0 0.5 1 1 1 1: nine knots,
// as 5 + 3 + 1 requires. The degree + 1 equal knots at each end make the curve start and end on
// its outer control points.
std::vector<double> ClampedUniformKnots(int controlCount, int degree) {
    std::vector<double> knots;
    const int inner = controlCount - degree - 1;
    for (int i = 0; i <= degree; ++i) knots.push_back(0.0);
    for (int i = 1; i <= inner; ++i) knots.push_back(static_cast<double>(i) / (inner + 1));
    for (int i = 0; i <= degree; ++i) knots.push_back(1.0);
    return knots;
}

// The span index k with knots[k] <= t < knots[k + 1] inside the domain.
std::size_t SpanOf(const BSpline& s, double t) {
    const std::size_t first = static_cast<std::size_t>(s.degree);
    const std::size_t last = s.controlPoints.size() - 1;  // the domain ends at knots[last + 1]
    // No half-open span contains the end of the domain, so it belongs to the last span that has a
    // length; spans emptied by repeated end knots are stepped over.
    if (t >= s.knots[last + 1]) {
        std::size_t k = last;
        while (k > first && s.knots[k] == s.knots[last + 1]) --k;
        return k;
    }
    // The first knot greater than t ends the span, so the one before it starts it. Leaving
    // knots[last + 1] out of the search keeps the result at most last, and max lifts a t before
    // the domain to the first span.
    const auto it = std::upper_bound(s.knots.begin() + static_cast<std::ptrdiff_t>(first),
                                     s.knots.begin() + static_cast<std::ptrdiff_t>(last + 1), t);
    return std::max(first, static_cast<std::size_t>(it - s.knots.begin()) - 1);
}

// Appends the piece without its start point, which the caller has already output. Samples are
// compared with the chord at the same fraction of the parameter, not with its nearest point, so a
// straight piece run through at uneven speed may be cut too.
void FlattenPiece(const BSpline& s, double t0, Pt2d p0, double t1, Pt2d p1, double tolerance,
                  int depth, interchange::PointBudget* budget, std::vector<Pt2d>& out) {
    const double tm = (t0 + t1) * 0.5;
    const Pt2d pm = EvaluateSpline(s, tm);
    const Pt2d chordMiddle{(p0.x + p1.x) * 0.5, (p0.y + p1.y) * 0.5};
    // Checked at the quarters as well: a piece can cross its chord in the middle.
    const Pt2d pq1 = EvaluateSpline(s, (t0 + tm) * 0.5);
    const Pt2d pq3 = EvaluateSpline(s, (tm + t1) * 0.5);
    const Pt2d chordQ1{(p0.x * 3 + p1.x) * 0.25, (p0.y * 3 + p1.y) * 0.25};
    const Pt2d chordQ3{(p0.x + p1.x * 3) * 0.25, (p0.y + p1.y * 3) * 0.25};
    const double deviation =
        std::max({Distance(pm, chordMiddle), Distance(pq1, chordQ1), Distance(pq3, chordQ3)});
    // The budget is asked last, only when a cut is really wanted: one cut turns one output point
    // into two, so it costs one.
    if (deviation <= tolerance || depth >= kMaxSplineDepth || (budget && !budget->Take(1))) {
        out.push_back(p1);
        return;
    }
    FlattenPiece(s, t0, p0, tm, pm, tolerance, depth + 1, budget, out);
    FlattenPiece(s, tm, pm, t1, p1, tolerance, depth + 1, budget, out);
}

}  // namespace

std::string NormaliseSpline(BSpline& s) {
    // The upper limit also protects the fixed array in EvaluateSpline, which has room for
    // kMaxDegree + 1 entries.
    if (s.degree < 1 || s.degree > kMaxDegree)
        return "degree " + std::to_string(s.degree) + " is not between 1 and " +
               std::to_string(kMaxDegree);
    const int controlCount = static_cast<int>(s.controlPoints.size());
    if (controlCount < s.degree + 1)
        return std::to_string(controlCount) + " control points are too few for degree " +
               std::to_string(s.degree);
    for (const Pt2d& p : s.controlPoints)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "a control point is not a number";
    s.weights.resize(s.controlPoints.size(), 1.0);
    // Written as !(w > 0.0) so that NaN is caught as well. With positive weights the divisor in
    // EvaluateSpline cannot cancel out to zero.
    for (double& w : s.weights)
        if (!(w > 0.0) || !std::isfinite(w)) w = 1.0;

    const std::size_t wanted = s.controlPoints.size() + static_cast<std::size_t>(s.degree) + 1;
    bool sound = s.knots.size() == wanted;
    for (std::size_t i = 0; sound && i < s.knots.size(); ++i)
        sound = std::isfinite(s.knots[i]) && (i == 0 || s.knots[i] >= s.knots[i - 1]);
    // Tested only once the length is known to be right, as it indexes the knots. It ensures that
    // at least one span of the domain is not empty.
    if (sound)
        sound = s.knots[static_cast<std::size_t>(controlCount)] >
                s.knots[static_cast<std::size_t>(s.degree)];  // a domain to draw
    if (!sound) s.knots = ClampedUniformKnots(controlCount, s.degree);
    return {};
}

Pt2d EvaluateSpline(const BSpline& s, double t) {
    const std::size_t k = SpanOf(s, t);
    const std::size_t p = static_cast<std::size_t>(s.degree);
    // de Boor in homogeneous coordinates (x w, y w, w).
    struct H {
        double x, y, w;
    };
    // On the stack: a curve is evaluated millions of times.
    std::array<H, kMaxDegree + 1> d{};
    // Only control points k - p to k act on span k; SpanOf returns at least p, so the index does
    // not wrap below zero.
    for (std::size_t j = 0; j <= p; ++j) {
        const std::size_t i = k - p + j;
        const double w = s.weights[i];
        d[j] = {s.controlPoints[i].x * w, s.controlPoints[i].y * w, w};
    }
    for (std::size_t r = 1; r <= p; ++r) {
        // Downwards, because d[j] needs d[j - 1] from the previous round; counting up would
        // overwrite it first.
        for (std::size_t j = p; j >= r; --j) {
            const std::size_t i = k - p + j;
            const double denominator = s.knots[i + p - r + 1] - s.knots[i];
            const double a = denominator == 0.0 ? 0.0 : (t - s.knots[i]) / denominator;
            d[j] = {(1 - a) * d[j - 1].x + a * d[j].x, (1 - a) * d[j - 1].y + a * d[j].y,
                    (1 - a) * d[j - 1].w + a * d[j].w};
        }
    }
    return {d[p].x / d[p].w, d[p].y / d[p].w};
}

std::vector<Pt2d> FlattenSpline(const BSpline& s, double tolerance,
                                interchange::PointBudget* budget) {
    // As for any curve: finer than a millionth of its size cannot be stored.
    double lowX = s.controlPoints.front().x, highX = lowX;
    double lowY = s.controlPoints.front().y, highY = lowY;
    for (const Pt2d& p : s.controlPoints) {
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y);
        highY = std::max(highY, p.y);
    }
    // A control polygon 2000 units wide, for example, raises any finer tolerance to 0.002.
    tolerance = std::max(tolerance, kRelativeTolerance * std::max(highX - lowX, highY - lowY));
    const std::size_t first = static_cast<std::size_t>(s.degree);
    const std::size_t end = s.controlPoints.size();  // the domain is [knots[first], knots[end]]
    std::vector<Pt2d> out{EvaluateSpline(s, s.knots[first])};
    for (std::size_t k = first; k < end; ++k) {
        const double a = s.knots[k], b = s.knots[k + 1];
        if (!(b > a)) continue;
        Pt2d previous = EvaluateSpline(s, a);
        for (int piece = 1; piece <= kPiecesPerSpanAtLeast; ++piece) {
            const double t0 = a + (b - a) * (piece - 1) / kPiecesPerSpanAtLeast;
            // The last piece ends at b itself, not at a rounded sum, so it meets the next span
            // exactly.
            const double t1 =
                piece == kPiecesPerSpanAtLeast ? b : a + (b - a) * piece / kPiecesPerSpanAtLeast;
            const Pt2d next = EvaluateSpline(s, t1);
            FlattenPiece(s, t0, previous, t1, next, tolerance, 0, budget, out);
            previous = next;
        }
    }
    return out;
}
