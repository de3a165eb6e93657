// Curves become polylines that follow them within the tolerance, with a
// bounded number of points.
#include "interchange/flatten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "interchange/bspline.h"
#include "tests/tarvo3/geometry_checks.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The Bézier polynomial written out directly, as a reference that shares no code with the
// flattening it checks. At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
Pt2d Cubic(Pt2d p0, Pt2d p1, Pt2d p2, Pt2d p3, double t) {
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
            u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

TEST(Flatten, CubicsStayWithinTheTolerance) {
    struct Case {
        const char* name;
        Pt2d p0, p1, p2, p3;
    };
    // Shapes that mislead simple flatness checks: the s-curve crosses its chord at the midpoint,
    // (0,10), so a look at the middle alone would take it for straight, and the loop ends where it
    // began, so its chord has no length.
    const Case cases[] = {
        {"arch", {0, 0}, {0, 10}, {10, 10}, {10, 0}},
        {"s-curve", {0, 0}, {10, 10}, {-10, 10}, {0, 20}},
        {"loop", {0, 0}, {20, 20}, {-20, 20}, {0, 0}},
        {"straight", {0, 0}, {1, 1}, {2, 2}, {3, 3}},
        {"cusp", {0, 0}, {10, 10}, {0, 10}, {10, 0}},
    };
    for (const Case& c : cases) {
        for (double tolerance : {0.1, 0.01, 0.001}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(tolerance));
            // The caller puts the start point in; CubicTo appends only what follows, so that
            // several curves can be chained into one line.
            std::vector<Pt2d> line{c.p0};
            flatten::CubicTo(line, c.p0, c.p1, c.p2, c.p3, tolerance);
            // The end has to be exact, not just near, so that the next curve joins without a gap.
            EXPECT_EQ(line.back().x, c.p3.x);
            EXPECT_EQ(line.back().y, c.p3.y);
            EXPECT_LE(Deviation([&](double t) { return Cubic(c.p0, c.p1, c.p2, c.p3, t); }, line),
                      tolerance * 1.01);
        }
    }
}

TEST(Flatten, FinerToleranceGivesMorePointsButABoundedNumber) {
    std::vector<Pt2d> coarse{{0, 0}}, fine{{0, 0}}, tiny{{0, 0}};
    flatten::CubicTo(coarse, {0, 0}, {0, 100}, {100, 100}, {100, 0}, 1.0);
    flatten::CubicTo(fine, {0, 0}, {0, 100}, {100, 100}, {100, 0}, 0.001);
    // A tolerance this small asks for far more segments than memory could hold, so only the cap
    // keeps the result finite. A line has one more point than it has segments, hence the + 1.
    flatten::CubicTo(tiny, {0, 0}, {0, 100}, {100, 100}, {100, 0}, 1e-300);
    EXPECT_LT(coarse.size(), fine.size());
    EXPECT_LE(tiny.size(), static_cast<std::size_t>(flatten::kMaxSegments) + 1);
    const std::vector<Pt2d> circle = flatten::Ellipse({0, 0}, {1e6, 0}, {0, 1e6}, 1e-300);
    EXPECT_LE(circle.size(), static_cast<std::size_t>(flatten::kMaxSegments) + 1);
}

TEST(Flatten, EllipsesAndArcsLieOnTheCurveWithinTheTolerance) {
    struct Case {
        const char* name;
        Pt2d centre, u, v;
        double t0, t1;
    };
    // A point is centre + u cos t + v sin t, and u and v need not be perpendicular, as in the
    // sheared case. The tiny circle is smaller than the tolerance and must still not shrink to a
    // single point.
    const Case cases[] = {
        {"circle", {5, 5}, {10, 0}, {0, 10}, 0, 2 * kPi},
        {"flat ellipse", {0, 0}, {30, 0}, {0, 2}, 0, 2 * kPi},
        {"sheared", {0, 0}, {10, 0}, {5, 5}, 0, 2 * kPi},
        {"quarter arc", {1, 1}, {3, 0}, {0, 3}, 0, kPi / 2},
        {"arc across 0", {0, 0}, {4, 0}, {0, 4}, -kPi / 4, kPi / 4},
        {"tiny circle", {0, 0}, {0.001, 0}, {0, 0.001}, 0, 2 * kPi},
    };
    const double tolerance = 0.01;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Maps s from 0 to 1 onto the angles t0 to t1, so curve(0) and curve(1) are the expected
        // ends of the line.
        auto curve = [&](double s) {
            const double t = c.t0 + (c.t1 - c.t0) * s;
            return Pt2d{c.centre.x + c.u.x * std::cos(t) + c.v.x * std::sin(t),
                        c.centre.y + c.u.y * std::cos(t) + c.v.y * std::sin(t)};
        };
        // The exact comparison works because the full turns in the table are written as 0 and 2 *
        // kPi; the other rows go through EllipseArc.
        const std::vector<Pt2d> line =
            c.t1 - c.t0 == 2 * kPi ? flatten::Ellipse(c.centre, c.u, c.v, tolerance)
                                   : flatten::EllipseArc(c.centre, c.u, c.v, c.t0, c.t1, tolerance);
        ASSERT_GE(line.size(), 2u);
        EXPECT_LE(Deviation(curve, line), tolerance);
        EXPECT_NEAR(line.front().x, curve(0).x, 1e-12);
        EXPECT_NEAR(line.back().x, curve(1).x, 1e-12);
        EXPECT_NEAR(line.back().y, curve(1).y, 1e-12);
    }
}

TEST(Flatten, BulgesBendAsPolylinesDo) {
    struct Case {
        const char* name;
        double bulge;
        Pt2d farthest;  // the arc's point farthest from the chord (0,0)-(10,0)
    };
    // A bulge is the tangent of a quarter of the arc's angle, and the arc rises by bulge times
    // half the chord: 1 gives 5, tan(22.5°) gives about 2.07 and tan(67.5°) about 12.07. Going
    // left to right, a positive bulge bends downwards.
    const Case cases[] = {
        {"half circle, counter-clockwise", 1.0, {5, -5}},
        {"half circle, clockwise", -1.0, {5, 5}},
        {"quarter arc", std::tan(kPi / 8), {5, -5 * (std::sqrt(2.0) - 1)}},
        {"three quarters", -std::tan(3 * kPi / 8), {5, 5 + 5 * std::sqrt(2.0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Pt2d> line{{0, 0}};
        flatten::BulgeTo(line, {0, 0}, {10, 0}, c.bulge, 0.001);
        EXPECT_EQ(line.back().x, 10.0);
        EXPECT_EQ(line.back().y, 0.0);
        EXPECT_LE(DistanceToPolyline(c.farthest, line), 0.001);
        // The distance above shows that the line reaches the farthest point; the box shows that it
        // goes no further.
        const Box2d box = ExtentOf({T3Curve{0, line}});
        EXPECT_NEAR(c.farthest.y < 0 ? box.min.y : box.max.y, c.farthest.y, 0.001);
    }
    std::vector<Pt2d> straight{{0, 0}};
    // Without a bulge only the end point is added, which together with the start makes two.
    flatten::BulgeTo(straight, {0, 0}, {10, 0}, 0.0, 0.001);
    EXPECT_EQ(straight.size(), 2u);
}

TEST(Flatten, ACubicSplineOfFourClampedControlPointsIsTheirBezier) {
    BSpline spline;
    spline.degree = 3;
    spline.controlPoints = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    spline.knots = {0, 0, 0, 0, 1, 1, 1, 1};
    // An empty string means the spline can be drawn; otherwise it holds the reason.
    // NormaliseSpline works on the spline itself, so it runs before FlattenSpline.
    ASSERT_EQ(NormaliseSpline(spline), "");
    const std::vector<Pt2d> line = FlattenSpline(spline, 0.001);
    EXPECT_LE(Deviation(
                  [](double t) {
                      return Cubic({0, 0}, {1, 2}, {3, 2}, {4, 0}, t);
                  },
                  line),
              0.0011);
}

TEST(Flatten, SplinesAreRepairedOrRefused) {
    struct Case {
        const char* name;
        int degree;
        std::vector<Pt2d> points;
        std::vector<double> knots;
        std::vector<double> weights;
        bool drawable;
    };
    const std::vector<Pt2d> four{{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    // Bad knots or weights can be replaced, so those splines are still drawn. Too few points, an
    // impossible degree or a point that is no number leave nothing to rebuild the curve from.
    const Case cases[] = {
        {"knots missing", 3, four, {}, {}, true},
        {"knots decreasing", 3, four, {0, 0, 0, 0, 1, 1, 0.5, 1}, {}, true},
        {"weights zero", 3, four, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0}, true},
        {"too few points", 3, {{0, 0}, {1, 1}}, {}, {}, false},
        {"degree 0", 0, four, {}, {}, false},
        {"degree 99", 99, four, {}, {}, false},
        {"point not a number", 3, {{0, 0}, {NAN, 2}, {3, 2}, {4, 0}}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // BSpline takes the weights before the knots, the reverse of the table's order. Both are
        // lists of doubles, so the compiler would not notice a swap.
        BSpline spline{c.degree, c.points, c.weights, c.knots};
        const std::string why = NormaliseSpline(spline);
        EXPECT_EQ(why.empty(), c.drawable) << why;
        if (!c.drawable) continue;
        const std::vector<Pt2d> line = FlattenSpline(spline, 0.01);
        // All drawable rows use the same four points, so a repaired spline has to run from x = 0
        // to x = 4, as a clamped one does.
        EXPECT_NEAR(line.front().x, 0, 1e-12);
        EXPECT_NEAR(line.back().x, 4, 1e-12);
        // Weights that are all zero would mean dividing by zero if they were used as they stand.
        for (const Pt2d& p : line) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(Flatten, RationalSplinesDrawExactCircles) {
    // A quarter circle of radius 1 as a rational quadratic.
    BSpline spline;
    spline.degree = 2;
    spline.controlPoints = {{1, 0}, {1, 1}, {0, 1}};
    // The middle weight is the cosine of 45 degrees, half the arc's angle; with it the middle of
    // the curve is (0.7071, 0.7071), exactly on the circle, while equal weights would give a
    // parabola.
    spline.weights = {1, std::sqrt(0.5), 1};
    spline.knots = {0, 0, 0, 1, 1, 1};
    ASSERT_EQ(NormaliseSpline(spline), "");
    // The radius is held far tighter than the tolerance, because the points themselves lie on the
    // curve and the tolerance concerns only the chords between them.
    for (const Pt2d& p : FlattenSpline(spline, 0.0001))
        EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-12);
}

}  // namespace
