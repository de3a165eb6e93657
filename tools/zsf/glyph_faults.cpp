#include "tools/zsf/glyph_faults.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/zsf/tool_output.h"

namespace {

// Segments compared with each one at most, so that a glyph of many segments
// starting at one x cannot make the search quadratic.
constexpr std::size_t kMaxCompared = 32;

struct Segment {
    zsf::Point a, b;
    std::size_t curve = 0, index = 0;  // index: of the segment within its curve
};

void Note(GlyphFault& fault, const std::string& where) {
    if (fault.count++ == 0) fault.first = where;
}

std::string PointText(const zsf::Point& p) {
    return "(" + FormatFloat(p.x) + ", " + FormatFloat(p.y) + ")";
}
std::string SegmentText(const Segment& s) {
    return "segment " + std::to_string(s.index) + " of curve " + std::to_string(s.curve) + " " +
           PointText(s.a) + " to " + PointText(s.b);
}

bool Near(const zsf::Point& p, const zsf::Point& q, double tolerance) {
    return std::abs(double{p.x} - q.x) <= tolerance && std::abs(double{p.y} - q.y) <= tolerance;
}
bool SameSegment(const Segment& s, const Segment& t, double tolerance) {
    return (Near(s.a, t.a, tolerance) && Near(s.b, t.b, tolerance)) ||
           (Near(s.a, t.b, tolerance) && Near(s.b, t.a, tolerance));
}
// Adjacent segments of one curve that double back are told as a retrace.
bool Adjacent(const Segment& s, const Segment& t) {
    return s.curve == t.curve && (s.index + 1 == t.index || t.index + 1 == s.index);
}

// Each segment drawn again, with the earlier one it repeats: the segments,
// each with its ends in x order, sorted by their first end's x, are compared
// with those whose first end lies within the tolerance. A glyph whose
// segments all start at one x could make that quadratic, so each segment is
// compared with a bounded number of others.
std::vector<std::pair<std::size_t, std::size_t>> RepeatedSegments(
    const std::vector<Segment>& segments, double tolerance) {
    std::vector<std::size_t> byX(segments.size());
    std::vector<double> firstX(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        byX[i] = i;
        firstX[i] = std::min(segments[i].a.x, segments[i].b.x);
    }
    std::sort(byX.begin(), byX.end(), [&](std::size_t i, std::size_t j) {
        return firstX[i] != firstX[j] ? firstX[i] < firstX[j] : i < j;
    });
    std::vector<bool> repeated(segments.size(), false);
    std::vector<std::pair<std::size_t, std::size_t>> found;  // (later, earlier)
    for (std::size_t p = 0; p < byX.size(); ++p) {
        const std::size_t i = byX[p];
        std::size_t compared = 0;
        for (std::size_t q = p + 1; q < byX.size() && compared < kMaxCompared; ++q) {
            const std::size_t j = byX[q];
            if (firstX[j] > firstX[i] + tolerance) break;
            ++compared;
            const std::size_t later = std::max(i, j), earlier = std::min(i, j);
            if (repeated[later] || Adjacent(segments[i], segments[j]) ||
                !SameSegment(segments[i], segments[j], tolerance))
                continue;
            repeated[later] = true;
            found.emplace_back(later, earlier);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool FindBadCoordinates(const zsf::Glyph& glyph, GlyphFault& fault) {
    for (std::size_t c = 0; c < glyph.curves.size(); ++c)
        for (std::size_t i = 0; i < glyph.curves[c].points.size(); ++i) {
            const zsf::Point& p = glyph.curves[c].points[i];
            for (const auto& [axis, value] : {std::pair{"x", p.x}, std::pair{"y", p.y}})
                if (!std::isfinite(value) || std::abs(value) > kAbsurdCoordinate)
                    Note(fault,
                         "point " + std::to_string(i) + " of curve " + std::to_string(c) + " has " +
                             axis + " " + FormatFloat(value) +
                             (std::isfinite(value) ? ", beyond 1e6" : ", not a finite number"));
        }
    return fault.count > 0;
}

// The stroke comes back along the segment it has just drawn: b lies on the
// line through a and the turn point, behind the turn.
bool TurnsBack(const zsf::Point& a, const zsf::Point& turn, const zsf::Point& b, double tolerance) {
    const double ux = double{turn.x} - a.x, uy = double{turn.y} - a.y;
    const double vx = double{b.x} - turn.x, vy = double{b.y} - turn.y;
    const double length = std::hypot(ux, uy);
    if (length <= tolerance || std::hypot(vx, vy) <= tolerance) return false;
    const double offLine = std::abs(ux * vy - uy * vx) / length;
    return ux * vx + uy * vy < 0 && offLine <= tolerance;
}

}  // namespace

GlyphFaults FindGlyphFaults(const zsf::Glyph& glyph, double tolerance) {
    GlyphFaults faults;
    if (FindBadCoordinates(glyph, faults.badCoordinate)) return faults;
    std::vector<Segment> segments;
    for (std::size_t c = 0; c < glyph.curves.size(); ++c) {
        const auto& points = glyph.curves[c].points;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Segment s{points[i - 1], points[i], c, i - 1};
            if (Near(s.a, s.b, tolerance)) {
                Note(faults.zeroLength, SegmentText(s) + " has no length");
                continue;
            }
            if (i >= 2 && TurnsBack(points[i - 2], points[i - 1], points[i], tolerance))
                Note(faults.retrace, "curve " + std::to_string(c) +
                                         " turns back over itself at point " +
                                         std::to_string(i - 1) + " " + PointText(points[i - 1]));
            segments.push_back(s);
        }
    }
    for (const auto& [later, earlier] : RepeatedSegments(segments, tolerance))
        Note(faults.drawnTwice,
             SegmentText(segments[later]) + " draws " + SegmentText(segments[earlier]) + " again");
    return faults;
}
