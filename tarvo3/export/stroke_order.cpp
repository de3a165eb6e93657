/*
 * Finds an order for marking strokes that keeps the moves between them short. ShortTravelOrder
 * walks greedily from the start point: it asks a grid of stroke ends for the nearest unused one,
 * takes that stroke, and goes on from its other end. The result is then measured against the
 * drawing's own order, and the shorter is returned. Strokes without points must be left out before
 * the grid is built, because it reads their first and last points.
 */
#include "tarvo3/export/stroke_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace {

double Distance(Pt2d a, Pt2d b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Pt2d EntryOf(const Polyline& stroke, bool reversed) {
    return reversed ? stroke.back() : stroke.front();
}
Pt2d ExitOf(const Polyline& stroke, bool reversed) {
    return reversed ? stroke.front() : stroke.back();
}

// Stroke ends in square cells, for the nearest free end near a point.
class EndGrid {
  public:
    // Keeps a reference to strokes, which must outlive the grid; live holds the indexes of those
    // with points.
    EndGrid(const std::vector<Polyline>& strokes, const std::vector<std::size_t>& live)
        : m_strokes(strokes) {
        Box2d box;
        for (std::size_t i : live) {
            box.Add(strokes[i].front());
            box.Add(strokes[i].back());
        }
        m_origin = box.min;
        const double area = std::max(box.Width(), 1e-9) * std::max(box.Height(), 1e-9);
        // Sized for about one stroke a cell: 100 strokes over 100 by 100 give sqrt(10000 / 100) =
        // 10.
        m_cell = std::max(std::sqrt(area / std::max<std::size_t>(1, live.size())), 1e-9);
        if (!std::isfinite(m_cell) || m_cell <= 0) m_cell = 1;
        // The extra column takes ends on the far edge: at width 100 and cell 10, x = 100 falls in
        // column 10, the eleventh.
        m_columns = static_cast<long>(std::ceil(std::max(box.Width(), 1e-9) / m_cell)) + 1;
        m_rows = static_cast<long>(std::ceil(std::max(box.Height(), 1e-9) / m_cell)) + 1;
        // Each stroke is entered twice, under its first point and, reversed, under its last.
        for (std::size_t i : live)
            for (const bool reversed : {false, true})
                m_cells[CellOf(EntryOf(strokes[i], reversed))].push_back({i, reversed});
    }

    // The nearest entry of a stroke not yet used; false when none is left.
    bool Nearest(Pt2d at, const std::vector<bool>& used, OrderedStroke* found) const {
        // A point outside the extent, as the machine's origin may be, searches from the closest
        // border cell.
        const long cx = std::clamp(Column(at.x), 0L, m_columns - 1);
        const long cy = std::clamp(Row(at.y), 0L, m_rows - 1);
        double best = std::numeric_limits<double>::infinity();
        const long most = std::max(m_columns, m_rows);
        // Searches outward in square rings. A hit does not end the search at once, since an end
        // just across a cell border may be nearer: with cells of 10 and a best of 8, ring 1 is
        // still searched and ring 2 stops the loop.
        for (long ring = 0; ring <= most; ++ring) {
            // Every end in a ring lies at least (ring - 1) cells away.
            if (best < (ring - 1) * m_cell) break;
            for (long y = cy - ring; y <= cy + ring; ++y)
                for (long x = cx - ring; x <= cx + ring; ++x) {
                    // Only the rim of the square is new; its inside belonged to earlier rings.
                    if (std::max(std::labs(x - cx), std::labs(y - cy)) != ring) continue;
                    // Must come before the lookup: with 11 columns, x = -1 in row 1 would give key
                    // 10, a real cell of row 0.
                    if (x < 0 || y < 0 || x >= m_columns || y >= m_rows) continue;
                    const auto it = m_cells.find(y * m_columns + x);
                    if (it == m_cells.end()) continue;
                    for (const OrderedStroke& end : it->second) {
                        // Marked by stroke, so using one end retires the other too.
                        if (used[end.index]) continue;
                        const double d = Distance(at, EntryOf(m_strokes[end.index], end.reversed));
                        if (d < best) {
                            best = d;
                            *found = end;
                        }
                    }
                }
        }
        return std::isfinite(best);
    }

  private:
    long Column(double x) const { return static_cast<long>(std::floor((x - m_origin.x) / m_cell)); }
    long Row(double y) const { return static_cast<long>(std::floor((y - m_origin.y) / m_cell)); }
    long CellOf(Pt2d p) const {
        return std::clamp(Row(p.y), 0L, m_rows - 1) * m_columns +
               std::clamp(Column(p.x), 0L, m_columns - 1);
    }

    const std::vector<Polyline>& m_strokes;
    Pt2d m_origin;
    double m_cell = 1;
    long m_columns = 1, m_rows = 1;
    std::unordered_map<long, std::vector<OrderedStroke>> m_cells;
};

}  // namespace

// Counts the move from start to the first stroke and those between strokes, but no move back after
// the last.
double PenUpLength(const std::vector<Polyline>& strokes, const std::vector<OrderedStroke>& order,
                   Pt2d start) {
    double length = 0;
    Pt2d at = start;
    for (const OrderedStroke& step : order) {
        const Polyline& stroke = strokes[step.index];
        if (stroke.empty()) continue;
        length += Distance(at, EntryOf(stroke, step.reversed));
        at = ExitOf(stroke, step.reversed);
    }
    return length;
}

std::vector<OrderedStroke> DrawingOrder(const std::vector<Polyline>& strokes) {
    std::vector<OrderedStroke> order;
    for (std::size_t i = 0; i < strokes.size(); ++i)
        if (!strokes[i].empty()) order.push_back({i, false});
    return order;
}

std::vector<OrderedStroke> ShortTravelOrder(const std::vector<Polyline>& strokes, Pt2d start) {
    std::vector<std::size_t> live;
    for (std::size_t i = 0; i < strokes.size(); ++i)
        if (!strokes[i].empty()) live.push_back(i);
    std::vector<OrderedStroke> order;
    if (live.empty()) return order;
    const EndGrid grid(strokes, live);
    std::vector<bool> used(strokes.size(), false);
    Pt2d at = start;
    OrderedStroke next;
    while (order.size() < live.size() && grid.Nearest(at, used, &next)) {
        used[next.index] = true;
        order.push_back(next);
        // A reversed stroke is left at its first point, so the next search begins there.
        at = ExitOf(strokes[next.index], next.reversed);
    }
    std::vector<OrderedStroke> own = DrawingOrder(strokes);
    // Taking the nearest end can lose: lone points at x = -1.5, 1 and 4, drawn in that order, cost
    // 7 from 0, while the greedy walk 1, -1.5, 4 costs 9. A tie keeps the drawing's order.
    return PenUpLength(strokes, own, start) <= PenUpLength(strokes, order, start) ? own : order;
}
