/*
 * Measures a glyph's pen path in two steps, so that one walk over the points can serve several
 * sets of bearings. SummaryOf collects what depends on the strokes alone. GlyphEndsOf then turns
 * the extent and bearings into two origins, and TravelOf adds the moves joining these to the first
 * and last stroke. The overloads taking a glyph walk it anew on each call.
 */
#include "tools/zsf/stroke_travel.h"

#include <algorithm>
#include <cmath>

GlyphEnds GlyphEndsOf(const StrokeSummary& strokes, float left, float right) {
    // Bearings of 1 and 2 put the next origin at x = 3.
    if (!strokes.any) return {{0, 0}, {double{left} + right, 0}};
    return {{strokes.minX - left, 0}, {strokes.maxX + right, 0}};
}

GlyphEnds GlyphEndsOf(const zsf::Glyph& glyph, float left, float right) {
    return GlyphEndsOf(SummaryOf(glyph), left, right);
}

GlyphTravel& GlyphTravel::operator+=(const GlyphTravel& other) {
    drawn += other.drawn;
    penUp += other.penUp;
    penUpBetween += other.penUpBetween;
    lifts += other.lifts;
    return *this;
}

double Distance(PenPoint a, PenPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

StrokeSummary SummaryOf(const zsf::Glyph& glyph) {
    StrokeSummary summary;
    for (const zsf::Curve& curve : glyph.curves) {
        if (curve.points.empty()) continue;
        if (summary.any)
            summary.inside.penUpBetween += Distance(summary.last, ToPen(curve.points.front()));
        else
            summary.first = ToPen(curve.points.front());
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            const zsf::Point& p = curve.points[i];
            // The very first point sets the extent itself; starting from the default 0 would
            // stretch a glyph lying at 5 to 9 down to 0.
            summary.minX = summary.any ? std::min<double>(summary.minX, p.x) : p.x;
            summary.maxX = summary.any ? std::max<double>(summary.maxX, p.x) : p.x;
            summary.any = true;
            if (i > 0) summary.inside.drawn += Distance(ToPen(curve.points[i - 1]), ToPen(p));
        }
        summary.last = ToPen(curve.points.back());
        ++summary.inside.lifts;
    }
    return summary;
}

GlyphTravel TravelOf(const StrokeSummary& strokes, const GlyphEnds& ends) {
    GlyphTravel travel = strokes.inside;
    // Without strokes the pen still moves straight from origin to origin.
    travel.penUp = strokes.any ? Distance(ends.origin, strokes.first) +
                                     strokes.inside.penUpBetween + Distance(strokes.last, ends.next)
                               : Distance(ends.origin, ends.next);
    return travel;
}

GlyphTravel TravelOf(const zsf::Glyph& glyph, const GlyphEnds& ends) {
    return TravelOf(SummaryOf(glyph), ends);
}
