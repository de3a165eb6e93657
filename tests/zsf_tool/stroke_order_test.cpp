// The stroke planner and the glyph rewrite: exact travel on hand-made glyphs
// whose best order is known, directions only with keepOrder, joining, and
// plans that match a brute-force optimum or beat nearest-neighbour.
#include "tools/zsf/stroke_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "tools/zsf/stroke_tour.h"
#include "tools/zsf/stroke_travel.h"

namespace {

using Points = std::vector<zsf::Point>;

// Gives all curves the same head, so a test of differing heads has to change one afterwards. An
// empty point list becomes a curve without points.
zsf::Glyph GlyphOf(const std::vector<Points>& strokes, std::uint8_t head = 0) {
    zsf::Glyph glyph;
    for (const Points& points : strokes) glyph.curves.push_back({head, points});
    return glyph;
}

// Each stroke's points as (x, y), to compare with what a test expects.
using Strokes = std::vector<std::vector<std::pair<float, float>>>;
// Keeps a curve without points as an empty entry, so comparing two results also compares the
// number of curves.
Strokes StrokesOf(const zsf::Glyph& glyph) {
    Strokes strokes;
    for (const zsf::Curve& curve : glyph.curves) {
        auto& points = strokes.emplace_back();
        for (const zsf::Point& p : curve.points) points.emplace_back(p.x, p.y);
    }
    return strokes;
}

// Two upright strokes, stored right one first and both upwards: the pen goes
// 8 to the right stroke's foot, back across √136 to the left one's foot and
// on √164 to the next origin at (10, 0). Best: the left one upwards, then
// the right one downwards: 2 + 6 + 2.
const zsf::Glyph kTwoStrokes = GlyphOf({{{8, 0}, {8, 10}}, {{2, 0}, {2, 10}}});
// The same ends that GlyphEndsOf finds for kTwoStrokes with bearings of 2: the strokes span x from
// 2 to 8, so the origin is 2 - 2 = 0 and the next one 8 + 2 = 10.
const GlyphEnds kEnds{{0, 0}, {10, 0}};

TEST(StrokeTravel, MeasuresTheStoredOrderFromOriginToNextOrigin) {
    EXPECT_EQ(GlyphEndsOf(kTwoStrokes, 2, 2).origin.x, 0);
    EXPECT_EQ(GlyphEndsOf(kTwoStrokes, 2, 2).next.x, 10);
    const GlyphTravel t = TravelOf(kTwoStrokes, kEnds);
    EXPECT_DOUBLE_EQ(t.drawn, 20);
    EXPECT_DOUBLE_EQ(t.penUp, 8 + std::sqrt(136.0) + std::sqrt(164.0));
    // Leaves out the way from the origin to the first stroke and from the last stroke to the next
    // origin.
    EXPECT_DOUBLE_EQ(t.penUpBetween, std::sqrt(136.0));
    // There are three pen-up moves but two lifts, one for each stroke: the first move starts with
    // the pen already up.
    EXPECT_EQ(t.lifts, 2u);
    // A glyph without strokes only crosses its two bearings.
    const GlyphEnds space = GlyphEndsOf(zsf::Glyph{}, 3, 4);
    EXPECT_DOUBLE_EQ(TravelOf(zsf::Glyph{}, space).penUp, 7);
}

TEST(StrokeOrder, FindsTheKnownBestOrderAndDirections) {
    const zsf::Glyph best = OptimizeStrokeOrder(kTwoStrokes, kEnds, {});
    EXPECT_EQ(StrokesOf(best), (Strokes{{{2, 0}, {2, 10}}, {{8, 10}, {8, 0}}}));
    const GlyphTravel t = TravelOf(best, kEnds);
    EXPECT_DOUBLE_EQ(t.penUp, 10);
    // The other 4 of the 10 are the 2 at each end of the glyph.
    EXPECT_DOUBLE_EQ(t.penUpBetween, 6);
    // Turning or reordering strokes must not change what is drawn, only the moves between.
    EXPECT_DOUBLE_EQ(t.drawn, 20);
}

TEST(StrokeOrder, KeepOrderOnlyTurnsStrokesAround) {
    StrokeOrderOptions options;
    options.keepOrder = true;
    const zsf::Glyph kept = OptimizeStrokeOrder(kTwoStrokes, kEnds, options);
    // The right stroke stays first; the left one is burned downwards: 8 + 6 + 8.
    EXPECT_EQ(StrokesOf(kept), (Strokes{{{8, 0}, {8, 10}}, {{2, 10}, {2, 0}}}));
    EXPECT_DOUBLE_EQ(TravelOf(kept, kEnds).penUp, 22);
    // Strokes that meet are not joined either: their number is part of the writing.
    const zsf::Glyph corner = GlyphOf({{{0, 0}, {5, 5}}, {{5, 5}, {10, 0}}});
    // With default options this corner would become one curve, as the first case of the joining
    // test shows for the same points.
    EXPECT_EQ(OptimizeStrokeOrder(corner, kEnds, options).curves.size(), 2u);
}

TEST(StrokeOrder, JoinsStrokesWhoseEndsMeet) {
    // The expected strokes fix order, direction and joining at once, since the points are compared
    // exactly.
    struct Case {
        const char* name;
        zsf::Glyph glyph;
        StrokeOrderOptions options;
        Strokes expected;
    };
    StrokeOrderOptions noJoin;
    noJoin.join = false;
    StrokeOrderOptions wide;
    wide.joinTolerance = 0.1;
    // In the first two cases the stored order is the worse one: starting at (0, 0) and leaving at
    // (10, 0) needs no pen-up travel at all. The planner therefore swaps the strokes and turns
    // one, and joining decides only whether (5, 5) appears once or twice. In the other two the gap
    // is 0.05: within the tolerance of 0.1 both end points are kept, which gives four points in
    // one curve.
    const std::vector<Case> cases = {
        {"shared point kept once",
         GlyphOf({{{10, 0}, {5, 5}}, {{0, 0}, {5, 5}}}),
         {},
         {{{0, 0}, {5, 5}, {10, 0}}}},
        {"not with --no-join",
         GlyphOf({{{10, 0}, {5, 5}}, {{0, 0}, {5, 5}}}),
         noJoin,
         {{{0, 0}, {5, 5}}, {{5, 5}, {10, 0}}}},
        {"ends apart are joined only within the tolerance, the gap burned",
         GlyphOf({{{0, 0}, {5, 5}}, {{5.05f, 5}, {10, 0}}}),
         wide,
         {{{0, 0}, {5, 5}, {5.05f, 5}, {10, 0}}}},
        {"ends apart stay apart by default",
         GlyphOf({{{0, 0}, {5, 5}}, {{5.05f, 5}, {10, 0}}}),
         {},
         {{{0, 0}, {5, 5}}, {{5.05f, 5}, {10, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StrokesOf(OptimizeStrokeOrder(c.glyph, kEnds, c.options)), c.expected);
    }
    // Curves of different heads, and a lone dot, keep their own curve.
    zsf::Glyph heads = GlyphOf({{{0, 0}, {5, 5}}, {{5, 5}, {10, 0}}});
    // The ends still meet at (5, 5), so the head is the only thing that keeps the curves apart.
    heads.curves[1].head = 3;
    EXPECT_EQ(OptimizeStrokeOrder(heads, kEnds, {}).curves.size(), 2u);
    // The dot lies exactly on the end of the stroke, and would vanish into it if it were joined.
    const zsf::Glyph dot = GlyphOf({{{0, 0}, {5, 5}}, {{5, 5}}});
    EXPECT_EQ(OptimizeStrokeOrder(dot, kEnds, {}).curves.size(), 2u);
}

TEST(StrokeOrder, AGlyphThatCannotGetShorterStaysAsItIs) {
    // These strokes already have the best travel of 10. The third curve has no points and must
    // survive in its place too.
    const zsf::Glyph best = GlyphOf({{{2, 0}, {2, 10}}, {{8, 10}, {8, 0}}, {}});
    const zsf::Glyph again = OptimizeStrokeOrder(best, kEnds, {});
    EXPECT_EQ(StrokesOf(again), StrokesOf(best));
}

// Draws both ends of each stroke from a square of 100 by 100. The values inside braces are
// evaluated from left to right, so the generator's numbers go to the coordinates in a fixed order.
std::vector<StrokeEnds> RandomStrokes(std::mt19937& random, std::size_t n) {
    std::uniform_real_distribution<double> at(0, 100);
    std::vector<StrokeEnds> strokes(n);
    for (StrokeEnds& s : strokes) s = {{at(random), at(random)}, {at(random), at(random)}};
    return strokes;
}

// Tries every order with every choice of directions, n! * 2^n plans: 720 * 64 = 46080 for six
// strokes. Each further stroke multiplies this, so it suits only very small n.
double BruteForce(const std::vector<StrokeEnds>& strokes, PenPoint start, PenPoint end) {
    std::vector<std::size_t> order(strokes.size());
    // The permutations must start from ascending order, because next_permutation stops when it
    // wraps round to that order and would otherwise skip some.
    std::iota(order.begin(), order.end(), 0);
    double best = INFINITY;
    do {
        // Bit i is the direction of the stroke at place i of the order, not of stroke i. As all
        // bit patterns are tried for each order, every combination is still covered.
        for (std::size_t dirs = 0; dirs < (std::size_t{1} << strokes.size()); ++dirs) {
            StrokePlan plan;
            for (std::size_t i = 0; i < order.size(); ++i)
                plan.push_back({order[i], (dirs >> i & 1) != 0});
            best = std::min(best, PlanTravel(strokes, plan, start, end));
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return best;
}

// Nearest neighbour with reversal: the baseline the planner must beat.
double Greedy(const std::vector<StrokeEnds>& strokes, PenPoint start, PenPoint end) {
    std::vector<bool> done(strokes.size(), false);
    PenPoint pen = start;
    double total = 0;
    for (std::size_t step = 0; step < strokes.size(); ++step) {
        double best = INFINITY;
        std::size_t which = 0;
        bool reversed = false;
        // Each stroke not yet drawn is tried from both ends. The comparison is strict, so on a tie
        // the lower index wins, and the stored direction before the reversed one.
        for (std::size_t k = 0; k < strokes.size(); ++k)
            for (const bool r : {false, true})
                if (!done[k] && Distance(pen, r ? strokes[k].last : strokes[k].first) < best) {
                    best = Distance(pen, r ? strokes[k].last : strokes[k].first);
                    which = k;
                    reversed = r;
                }
        done[which] = true;
        total += best;
        // A reversed stroke is entered at its last point and so leaves the pen at its first.
        pen = reversed ? strokes[which].first : strokes[which].last;
    }
    return total + Distance(pen, end);
}

// Every index is in range and none comes twice, so a plan of n entries must hold all n strokes.
bool VisitsEachOnce(const StrokePlan& plan, std::size_t n) {
    std::vector<bool> seen(n, false);
    for (const PlannedStroke& p : plan) {
        // The range is tested first, because the lookup in seen is only valid for an index below
        // n.
        if (p.index >= n || seen[p.index]) return false;
        seen[p.index] = true;
    }
    return plan.size() == n;
}

TEST(StrokeTour, FewStrokesGetTheExactOptimum) {
    // A fixed seed gives the same strokes on each run, so a failure can be repeated.
    std::mt19937 random(16);
    for (std::size_t n = 1; n <= 6; ++n)
        for (int trial = 0; trial < 4; ++trial) {
            SCOPED_TRACE(testing::Message() << n << " strokes, trial " << trial);
            const auto strokes = RandomStrokes(random, n);
            const StrokePlan plan = PlanStrokes(strokes, {0, 0}, {100, 0});
            // Must hold before travel is compared: a plan that left strokes out could be shorter
            // than the true optimum.
            ASSERT_TRUE(VisitsEachOnce(plan, n));
            // The two plans may add the same distances in a different order, for example when two
            // plans tie, so the sums are compared with a small tolerance.
            EXPECT_NEAR(PlanTravel(strokes, plan, {0, 0}, {100, 0}),
                        BruteForce(strokes, {0, 0}, {100, 0}), 1e-9);
        }
}

TEST(StrokeTour, ManyStrokesBeatNearestNeighbourAndTheStoredOrder) {
    std::mt19937 random(61);
    for (const std::size_t n : {12, 40, 300}) {
        SCOPED_TRACE(testing::Message() << n << " strokes");
        const auto strokes = RandomStrokes(random, n);
        const StrokePlan plan = PlanStrokes(strokes, {0, 0}, {100, 0});
        ASSERT_TRUE(VisitsEachOnce(plan, n));
        const double travel = PlanTravel(strokes, plan, {0, 0}, {100, 0});
        // Strictly less: a planner that only returned the nearest-neighbour tour would fail here.
        EXPECT_LT(travel, Greedy(strokes, {0, 0}, {100, 0}));
        EXPECT_LT(travel, PlanTravel(strokes, StoredPlan(n), {0, 0}, {100, 0}));
    }
}

TEST(StrokeTour, AGlyphOfThousandsOfStrokesIsPlannedInRuns) {
    // More strokes than one run takes: planned run by run, still every stroke
    // once and far shorter than the stored order.
    std::mt19937 random(62);
    const auto strokes = RandomStrokes(random, 2100);
    const StrokePlan plan = PlanStrokes(strokes, {0, 0}, {100, 0});
    ASSERT_TRUE(VisitsEachOnce(plan, strokes.size()));
    // For strokes placed at random the stored order jumps across the square at each step, so
    // halving it is a loose bound that still shows the runs were planned.
    EXPECT_LT(PlanTravel(strokes, plan, {0, 0}, {100, 0}),
              PlanTravel(strokes, StoredPlan(strokes.size()), {0, 0}, {100, 0}) / 2);
}

TEST(StrokeTour, DirectionsAloneAreExact) {
    std::mt19937 random(7);
    const auto strokes = RandomStrokes(random, 8);
    const StrokePlan plan = PlanDirections(strokes, {0, 0}, {100, 0});
    double best = INFINITY;
    // Eight strokes in a fixed order have 2^8 = 256 choices of direction, few enough to try them
    // all.
    for (std::size_t dirs = 0; dirs < 256; ++dirs) {
        StrokePlan candidate = StoredPlan(8);
        for (std::size_t i = 0; i < 8; ++i) candidate[i].reversed = (dirs >> i & 1) != 0;
        best = std::min(best, PlanTravel(strokes, candidate, {0, 0}, {100, 0}));
    }
    // PlanDirections may turn strokes but not move them, so place i still holds stroke i.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(plan[i].index, i);
    EXPECT_NEAR(PlanTravel(strokes, plan, {0, 0}, {100, 0}), best, 1e-9);
}

}  // namespace
