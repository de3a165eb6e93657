#include "tools/zsf/stroke_travel.h"

#include <algorithm>
#include <cmath>

GlyphEnds GlyphEndsOf(const zsf::Glyph& glyph, float left, float right) {
    bool any = false;
    double minX = 0, maxX = 0;
    for (const zsf::Curve& curve : glyph.curves)
        for (const zsf::Point& p : curve.points) {
            minX = any ? std::min<double>(minX, p.x) : p.x;
            maxX = any ? std::max<double>(maxX, p.x) : p.x;
            any = true;
        }
    if (!any) return {{0, 0}, {double{left} + right, 0}};
    return {{minX - left, 0}, {maxX + right, 0}};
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

GlyphTravel TravelOf(const zsf::Glyph& glyph, const GlyphEnds& ends) {
    GlyphTravel travel;
    PenPoint pen = ends.origin;
    bool first = true;
    for (const zsf::Curve& curve : glyph.curves) {
        if (curve.points.empty()) continue;
        const double move = Distance(pen, ToPen(curve.points.front()));
        travel.penUp += move;
        if (!first) travel.penUpBetween += move;
        first = false;
        for (std::size_t i = 1; i < curve.points.size(); ++i)
            travel.drawn += Distance(ToPen(curve.points[i - 1]), ToPen(curve.points[i]));
        pen = ToPen(curve.points.back());
        ++travel.lifts;
    }
    travel.penUp += Distance(pen, ends.next);
    return travel;
}
