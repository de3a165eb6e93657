#include "tools/zsf/formats/bulge_arc.h"

#include <algorithm>
#include <cmath>

namespace formats {

ArcResult AppendBulgeArc(Polyline& line, Vertex from, Vertex to, double bulge, double tolerance,
                         std::size_t maxPoints, double limit) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double chord = std::hypot(dx, dy);
    if (bulge == 0 || chord == 0) {
        line.push_back(to);
        return ArcResult::Appended;
    }
    const double angle = 4 * std::atan(bulge);  // included angle, signed
    const double radius = chord / (2 * std::sin(std::abs(angle) / 2));
    // The centre lies on the chord's perpendicular bisector: left of the chord
    // for a counter-clockwise arc of less than half a turn (a longer one has a
    // negative distance, which puts it on the other side).
    const double mx = (from.x + to.x) / 2, my = (from.y + to.y) / 2;
    const double toCentre = radius * std::cos(std::abs(angle) / 2);
    const double side = bulge > 0 ? 1.0 : -1.0;
    const double cx = mx - side * toCentre * dy / chord;
    const double cy = my + side * toCentre * dx / chord;
    if (!(std::abs(cx) + radius <= limit && std::abs(cy) + radius <= limit))
        return ArcResult::TooLarge;

    // The largest step whose chord stays within tolerance of the arc.
    const double ratio = 1 - std::min(tolerance / radius, 2.0);
    const double step = 2 * std::acos(std::max(-1.0, ratio));
    const double pieces = step > 0 ? std::ceil(std::abs(angle) / step) : HUGE_VAL;
    if (!(pieces <= static_cast<double>(maxPoints))) return ArcResult::TooManyPoints;
    const auto n = std::max<std::size_t>(1, static_cast<std::size_t>(pieces));
    const double start = std::atan2(from.y - cy, from.x - cx);
    for (std::size_t i = 1; i < n; ++i) {
        const double a = start + angle * static_cast<double>(i) / static_cast<double>(n);
        line.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    line.push_back(to);
    return ArcResult::Appended;
}

}  // namespace formats
