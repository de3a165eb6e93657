/*
 * Rewrites a glyph's curves in a cheaper burning order without ever lengthening its pen-up travel.
 * The end points of the non-empty curves go to a planner, whose plan is used only if it is
 * complete and beats the stored order. The curves are then copied in plan order, turned where
 * asked and joined where they meet, and a final measurement decides between the result and the
 * original.
 */
#include "tools/zsf/stroke_order.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "tools/zsf/stroke_tour.h"

namespace {

constexpr std::size_t kMaxPointsPerCurve = std::numeric_limits<std::uint16_t>::max();

bool CanJoin(const zsf::Curve& before, const zsf::Curve& after, double tolerance) {
    // A lone point is a deliberate dot; joining it away would lose it.
    if (before.points.size() < 2 || after.points.size() < 2) return false;
    if (before.head != after.head) return false;
    // The sum counts a shared point twice, so two meeting curves of 32768 points stay apart
    // although 65535 would remain.
    if (before.points.size() + after.points.size() > kMaxPointsPerCurve) return false;
    const zsf::Point& a = before.points.back();
    const zsf::Point& b = after.points.front();
    if (a.x == b.x && a.y == b.y) return true;
    return tolerance > 0 && Distance(ToPen(a), ToPen(b)) <= tolerance;
}

// Each curve is tried against the last joined one, so a chain A-B, B-C, C-D collapses into a
// single curve.
void Join(std::vector<zsf::Curve>& curves, double tolerance) {
    std::vector<zsf::Curve> joined;
    for (zsf::Curve& curve : curves) {
        if (joined.empty() || !CanJoin(joined.back(), curve, tolerance)) {
            joined.push_back(std::move(curve));
            continue;
        }
        std::vector<zsf::Point>& points = joined.back().points;
        const zsf::Point& end = points.back();
        // Worked out before the insert, which may reallocate and leave end dangling.
        const bool shared = end.x == curve.points.front().x && end.y == curve.points.front().y;
        points.insert(points.end(), curve.points.begin() + (shared ? 1 : 0), curve.points.end());
    }
    curves = std::move(joined);
}

// Every stroke exactly once: a plan from travel that overflowed to infinity
// could miss some, and a stroke must never be lost.
bool TakesEachStrokeOnce(const StrokePlan& plan, std::size_t strokes) {
    std::vector<bool> taken(strokes, false);
    for (const PlannedStroke& p : plan) {
        if (p.index >= strokes || taken[p.index]) return false;
        taken[p.index] = true;
    }
    return plan.size() == strokes;
}

}  // namespace

zsf::Glyph OptimizeStrokeOrder(const zsf::Glyph& glyph, const GlyphEnds& ends,
                               const StrokeOrderOptions& options) {
    // Curves without points have no ends to plan with, so they are set aside and appended last.
    std::vector<const zsf::Curve*> drawn, empty;
    for (const zsf::Curve& curve : glyph.curves)
        (curve.points.empty() ? empty : drawn).push_back(&curve);
    std::vector<StrokeEnds> strokeEnds;
    strokeEnds.reserve(drawn.size());
    for (const zsf::Curve* curve : drawn)
        strokeEnds.push_back({ToPen(curve->points.front()), ToPen(curve->points.back())});

    StrokePlan plan = options.keepOrder ? PlanDirections(strokeEnds, ends.origin, ends.next)
                                        : PlanStrokes(strokeEnds, ends.origin, ends.next);
    const StrokePlan stored = StoredPlan(drawn.size());
    // The negated < also falls back to the stored order on a tie or a NaN travel.
    if (!TakesEachStrokeOnce(plan, drawn.size()) ||
        !(PlanTravel(strokeEnds, plan, ends.origin, ends.next) <
          PlanTravel(strokeEnds, stored, ends.origin, ends.next)))
        plan = stored;

    zsf::Glyph result;
    result.curves.reserve(glyph.curves.size());
    for (const PlannedStroke& p : plan) {
        zsf::Curve curve = *drawn[p.index];
        if (p.reversed) std::reverse(curve.points.begin(), curve.points.end());
        result.curves.push_back(std::move(curve));
    }
    // Joining changes the number of strokes, which keepOrder forbids.
    if (options.join && !options.keepOrder) Join(result.curves, options.joinTolerance);
    for (const zsf::Curve* curve : empty) result.curves.push_back(*curve);

    const bool changed = plan != stored || result.curves.size() != glyph.curves.size();
    // The travel is measured again on the glyph as it will be stored, so that
    // the promise "never longer" holds for exactly what a reader measures.
    if (!changed || TravelOf(result, ends).penUp > TravelOf(glyph, ends).penUp) return glyph;
    return result;
}
