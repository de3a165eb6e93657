#include "tools/zsf/glyph_faults.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tools/zsf/tool_output.h"

namespace {

// Candidates compared per neighbouring grid cell at most, so that a glyph of
// many near-identical segments cannot make the search quadratic.
constexpr std::size_t kMaxCompared = 8;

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

// Segments hashed by the grid cells of their two ends, the smaller end first.
class SegmentGrid {
  public:
    explicit SegmentGrid(double cell) : m_cell(cell) {}

    // The first earlier segment that is the same as s, if any; then s is kept.
    const Segment* FindAndAdd(const Segment& s, const std::vector<Segment>& all, double tolerance) {
        const Key ka = KeyOf(s.a), kb = KeyOf(s.b);
        const Segment* found = nullptr;
        for (int d = 0; d < 81 && !found; ++d) {
            const int da = d % 3 - 1, db = d / 3 % 3 - 1, dc = d / 9 % 3 - 1, dd = d / 27 - 1;
            for (const bool swapped : {false, true}) {
                const Key p = swapped ? kb : ka, q = swapped ? ka : kb;
                const auto hit = m_cells.find(Combine({p.x + da, p.y + db}, {q.x + dc, q.y + dd}));
                if (hit == m_cells.end()) continue;
                std::size_t compared = 0;
                for (const std::size_t i : hit->second) {
                    if (++compared > kMaxCompared) break;
                    if (!Adjacent(all[i], s) && SameSegment(all[i], s, tolerance)) {
                        found = &all[i];
                        break;
                    }
                }
                if (found) break;
            }
        }
        m_cells[Combine(ka, kb)].push_back(all.size());
        return found;
    }

  private:
    struct Key {
        std::int64_t x = 0, y = 0;
    };
    Key KeyOf(const zsf::Point& p) const {
        return {static_cast<std::int64_t>(std::floor(p.x / m_cell)),
                static_cast<std::int64_t>(std::floor(p.y / m_cell))};
    }
    // One key for the unordered pair of cells.
    static std::uint64_t Combine(Key p, Key q) {
        if (q.x < p.x || (q.x == p.x && q.y < p.y)) std::swap(p, q);
        std::uint64_t h = 1469598103934665603ull;
        for (const std::int64_t v : {p.x, p.y, q.x, q.y})
            h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull;
        return h;
    }
    double m_cell;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_cells;
};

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
    SegmentGrid grid(tolerance > 0 ? tolerance : 1e-6);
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
            if (const Segment* earlier = grid.FindAndAdd(s, segments, tolerance))
                Note(faults.drawnTwice,
                     SegmentText(s) + " draws " + SegmentText(*earlier) + " again");
            segments.push_back(s);
        }
    }
    return faults;
}
