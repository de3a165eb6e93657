#include "tools/zsf/stroke_tour.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Up to this many strokes the plan is exact: 2^n subsets, 2n ends each.
constexpr std::size_t kExactStrokes = 8;
// Longer glyphs are planned in runs of this many strokes (nearest-neighbour
// is quadratic in the run).
constexpr std::size_t kRunStrokes = 2048;
// An improving move looks this many strokes ahead and back at most, so that a
// pass is linear in the run.
constexpr std::size_t kMoveWindow = 32;
// Improvement passes over one run at most; the passes stop early once one
// saves less than this part of the travel.
constexpr int kMaxPasses = 10;
constexpr double kWorthAnotherPass = 1e-4;
// Up to this many strokes both nearest-neighbour and the stored order are
// improved; longer runs start from nearest-neighbour only.
constexpr std::size_t kTwoStarts = 128;
// A move is taken only when it saves more than this, so that the search ends.
constexpr double kMinSaving = 1e-9;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

PenPoint Entry(const StrokeEnds& s, bool reversed) {
    return reversed ? s.last : s.first;
}
PenPoint Exit(const StrokeEnds& s, bool reversed) {
    return reversed ? s.first : s.last;
}
// Up to this many strokes the distances between all ends are tabled once.
constexpr std::size_t kTabledStrokes = 128;

// One run of strokes to plan: from start through all of them, then to end if
// the run has one (the last run of a glyph), or ending anywhere. Ends are
// numbered: 2k is stroke k's first point, 2k + 1 its last, 2n the start and
// 2n + 1 the end, so that burning stroke k reversed (r = 1) enters at 2k + r
// and leaves at the other end, (2k + r) ^ 1.
class Run {
  public:
    using End = std::size_t;

    // tabled: whether to table all distances (for a search that asks for them
    // again and again).
    Run(std::span<const StrokeEnds> strokes, PenPoint start, std::optional<PenPoint> end,
        bool tabled = true)
        : m_strokes(strokes.size()), m_hasEnd(end.has_value()) {
        m_points.reserve(2 * m_strokes + 2);
        for (const StrokeEnds& s : strokes) {
            m_points.push_back(s.first);
            m_points.push_back(s.last);
        }
        m_points.push_back(start);
        m_points.push_back(end.value_or(start));
        if (tabled && m_strokes <= kTabledStrokes) {
            const std::size_t side = m_points.size();
            m_table.resize(side * side);
            for (std::size_t i = 0; i < side; ++i)
                for (std::size_t j = 0; j < side; ++j)
                    m_table[i * side + j] = ::Distance(m_points[i], m_points[j]);
        }
    }

    std::size_t Size() const { return m_strokes; }
    End Start() const { return 2 * m_strokes; }
    static End EntryOf(const PlannedStroke& p) { return 2 * p.index + (p.reversed ? 1 : 0); }
    static End ExitOf(const PlannedStroke& p) { return EntryOf(p) ^ 1; }
    double Distance(End a, End b) const {
        return m_table.empty() ? ::Distance(m_points[a], m_points[b])
                               : m_table[a * m_points.size() + b];
    }
    // The last move, to the end if the run has one.
    double ToEnd(End from) const { return m_hasEnd ? Distance(from, 2 * m_strokes + 1) : 0.0; }
    // The move from `from` on to the stroke at plan[next], or to the end.
    double OnTo(End from, const StrokePlan& plan, std::size_t next) const {
        return next == plan.size() ? ToEnd(from) : Distance(from, EntryOf(plan[next]));
    }
    // Where the pen stands before plan[k].
    End Before(const StrokePlan& plan, std::size_t k) const {
        return k == 0 ? Start() : ExitOf(plan[k - 1]);
    }

  private:
    std::size_t m_strokes;
    bool m_hasEnd;
    std::vector<PenPoint> m_points;
    std::vector<double> m_table;  // m_points.size() squared, or empty
};

double RunTravel(const Run& run, const StrokePlan& plan) {
    double total = 0;
    Run::End pen = run.Start();
    for (const PlannedStroke& p : plan) {
        total += run.Distance(pen, Run::EntryOf(p));
        pen = Run::ExitOf(p);
    }
    return total + run.ToEnd(pen);
}

// Held-Karp over subsets of strokes, with the end the last stroke leaves by.
StrokePlan ExactPlan(const Run& run) {
    const std::size_t n = run.Size();
    const std::size_t states = std::size_t{1} << n;
    const std::size_t ends = 2 * n;  // entered at end e, stroke e / 2 leaves at e ^ 1
    std::vector<double> cost(states * ends, kInfinity);
    std::vector<std::uint8_t> from(states * ends, 0xFF);
    for (std::size_t e = 0; e < ends; ++e)
        cost[(std::size_t{1} << (e / 2)) * ends + e] = run.Distance(run.Start(), e);
    for (std::size_t mask = 1; mask < states; ++mask)
        for (std::size_t e = 0; e < ends; ++e) {
            const double here = cost[mask * ends + e];
            if (here == kInfinity) continue;
            for (std::size_t next = 0; next < ends; ++next) {
                const std::size_t bit = std::size_t{1} << (next / 2);
                if (mask & bit) continue;
                const std::size_t to = (mask | bit) * ends + next;
                const double via = here + run.Distance(e ^ 1, next);
                if (via < cost[to]) {
                    cost[to] = via;
                    from[to] = static_cast<std::uint8_t>(e);
                }
            }
        }
    const std::size_t full = states - 1;
    std::size_t best = 0;
    double bestCost = kInfinity;
    for (std::size_t e = 0; e < ends; ++e) {
        const double total = cost[full * ends + e] + run.ToEnd(e ^ 1);
        if (total < bestCost) {
            bestCost = total;
            best = e;
        }
    }
    StrokePlan plan;
    std::size_t mask = full;
    for (std::size_t e = best;;) {
        plan.push_back({e / 2, e % 2 == 1});
        const std::uint8_t previous = from[mask * ends + e];
        mask &= ~(std::size_t{1} << (e / 2));
        if (previous == 0xFF) break;
        e = previous;
    }
    std::reverse(plan.begin(), plan.end());
    return plan;
}

StrokePlan NearestNeighbourPlan(const Run& run) {
    const std::size_t n = run.Size();
    std::vector<bool> done(n, false);
    StrokePlan plan;
    Run::End pen = run.Start();
    for (std::size_t step = 0; step < n; ++step) {
        PlannedStroke best;
        double bestDistance = kInfinity;
        for (std::size_t k = 0; k < n; ++k) {
            if (done[k]) continue;
            for (const bool reversed : {false, true}) {
                const double d = run.Distance(pen, Run::EntryOf({k, reversed}));
                if (d < bestDistance) {
                    bestDistance = d;
                    best = {k, reversed};
                }
            }
        }
        done[best.index] = true;
        plan.push_back(best);
        pen = Run::ExitOf(best);
    }
    return plan;
}

void Flip(StrokePlan& plan, std::size_t from, std::size_t to) {
    std::reverse(plan.begin() + from, plan.begin() + to);
    for (std::size_t i = from; i < to; ++i) plan[i].reversed = !plan[i].reversed;
}

// Reverses plan[k..l] (each stroke's direction with it) wherever that shortens
// the path; k == l turns one stroke around.
bool TwoOptPass(const Run& run, StrokePlan& plan) {
    bool improved = false;
    const std::size_t n = plan.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Run::End before = run.Before(plan, k);
        for (std::size_t l = k; l < n && l - k < kMoveWindow; ++l) {
            const Run::End entryK = Run::EntryOf(plan[k]), exitL = Run::ExitOf(plan[l]);
            const double oldCost = run.Distance(before, entryK) + run.OnTo(exitL, plan, l + 1);
            const double newCost = run.Distance(before, exitL) + run.OnTo(entryK, plan, l + 1);
            if (newCost < oldCost - kMinSaving) {
                Flip(plan, k, l + 1);
                improved = true;
            }
        }
    }
    return improved;
}

// Moves a run of one to three strokes elsewhere in the path, either way round,
// wherever that shortens it.
bool OrOptPass(const Run& run, StrokePlan& plan) {
    bool improved = false;
    const std::size_t n = plan.size();
    for (std::size_t length = 1; length <= 3; ++length) {
        for (std::size_t k = 0; k + length <= n; ++k) {
            const std::size_t after = k + length;  // the first stroke behind the run
            const Run::End before = run.Before(plan, k);
            const Run::End segEntry = Run::EntryOf(plan[k]);
            const Run::End segExit = Run::ExitOf(plan[after - 1]);
            const double removed = run.Distance(before, segEntry) + run.OnTo(segExit, plan, after) -
                                   run.OnTo(before, plan, after);
            // Gap g lies between plan[g - 1] (or the start) and plan[g] (or the
            // end); the gaps from k to after are where the run already is.
            double bestSaving = kMinSaving;
            std::size_t bestGap = 0;
            bool bestReversed = false, found = false;
            const std::size_t first = k > kMoveWindow ? k - kMoveWindow : 0;
            const std::size_t last = std::min(n, after + kMoveWindow);
            for (std::size_t g = first; g <= last; ++g) {
                if (g >= k && g <= after) continue;
                const Run::End a = run.Before(plan, g);
                const double bridged = run.OnTo(a, plan, g);
                for (const bool reversed : {false, true}) {
                    const Run::End in = reversed ? segExit : segEntry;
                    const Run::End out = reversed ? segEntry : segExit;
                    const double added = run.Distance(a, in) + run.OnTo(out, plan, g) - bridged;
                    if (removed - added > bestSaving) {
                        bestSaving = removed - added;
                        bestGap = g;
                        bestReversed = reversed;
                        found = true;
                    }
                }
            }
            if (!found) continue;
            std::size_t placedAt = bestGap;
            if (bestGap < k) {
                std::rotate(plan.begin() + bestGap, plan.begin() + k, plan.begin() + after);
            } else {
                std::rotate(plan.begin() + k, plan.begin() + after, plan.begin() + bestGap);
                placedAt = bestGap - length;
            }
            if (bestReversed) Flip(plan, placedAt, placedAt + length);
            improved = true;
        }
    }
    return improved;
}

StrokePlan Improved(const Run& run, StrokePlan plan) {
    double travel = RunTravel(run, plan);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const bool twoOpt = TwoOptPass(run, plan);
        const bool orOpt = OrOptPass(run, plan);
        if (!twoOpt && !orOpt) break;
        const double now = RunTravel(run, plan);
        if (travel - now < travel * kWorthAnotherPass) break;
        travel = now;
    }
    return plan;
}

StrokePlan PlanRun(const Run& run) {
    if (run.Size() == 0) return {};
    if (run.Size() <= kExactStrokes) return ExactPlan(run);
    StrokePlan greedy = Improved(run, NearestNeighbourPlan(run));
    if (run.Size() > kTwoStarts) return greedy;
    // Both starts are improved; the better result is kept.
    StrokePlan stored = Improved(run, StoredPlan(run.Size()));
    return RunTravel(run, stored) < RunTravel(run, greedy) ? stored : greedy;
}

// The distance along a Hilbert curve of the cell (x, y) of a 65536 x 65536 grid.
std::uint64_t HilbertIndex(std::uint32_t x, std::uint32_t y) {
    std::uint64_t d = 0;
    for (std::uint32_t side = 1u << 15; side > 0; side /= 2) {
        const std::uint32_t rx = (x & side) ? 1 : 0, ry = (y & side) ? 1 : 0;
        d += static_cast<std::uint64_t>(side) * side * ((3 * rx) ^ ry);
        if (ry == 0) {
            if (rx == 1) {
                x = side - 1 - (x & (side - 1)) + (x & ~(side - 1));
                y = side - 1 - (y & (side - 1)) + (y & ~(side - 1));
            }
            std::swap(x, y);
        }
    }
    return d;
}

// The strokes in the order of their midpoints along a Hilbert curve over
// their extent, so that strokes close in the order lie close on the page.
std::vector<std::size_t> SpatialOrder(std::span<const StrokeEnds> strokes) {
    double minX = kInfinity, minY = kInfinity, maxX = -kInfinity, maxY = -kInfinity;
    for (const StrokeEnds& s : strokes)
        for (const PenPoint& p : {s.first, s.last}) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    const double span = std::max({maxX - minX, maxY - minY, 1e-300});
    auto cell = [&](double v, double low) {
        return static_cast<std::uint32_t>(std::clamp((v - low) / span * 65535.0, 0.0, 65535.0));
    };
    std::vector<std::pair<std::uint64_t, std::size_t>> keyed;
    keyed.reserve(strokes.size());
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const double x = (strokes[i].first.x + strokes[i].last.x) / 2;
        const double y = (strokes[i].first.y + strokes[i].last.y) / 2;
        keyed.emplace_back(HilbertIndex(cell(x, minX), cell(y, minY)), i);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const auto& [key, index] : keyed) order.push_back(index);
    return order;
}

}  // namespace

StrokePlan StoredPlan(std::size_t strokeCount) {
    StrokePlan plan(strokeCount);
    for (std::size_t i = 0; i < strokeCount; ++i) plan[i].index = i;
    return plan;
}

double PlanTravel(std::span<const StrokeEnds> strokes, const StrokePlan& plan, PenPoint start,
                  PenPoint end) {
    return RunTravel(Run{strokes, start, end, false}, plan);
}

StrokePlan PlanStrokes(std::span<const StrokeEnds> strokes, PenPoint start, PenPoint end) {
    if (strokes.size() <= kRunStrokes) return PlanRun(Run{strokes, start, end});
    // Runs of neighbouring strokes, of equal size, one after the other along
    // the curve; the path of each starts where the last one ended.
    const std::vector<std::size_t> order = SpatialOrder(strokes);
    const std::size_t runs = (strokes.size() + kRunStrokes - 1) / kRunStrokes;
    const std::size_t perRun = (strokes.size() + runs - 1) / runs;
    StrokePlan plan;
    PenPoint pen = start;
    std::vector<StrokeEnds> runStrokes;
    for (std::size_t first = 0; first < order.size(); first += perRun) {
        const std::size_t count = std::min(perRun, order.size() - first);
        runStrokes.clear();
        for (std::size_t i = 0; i < count; ++i) runStrokes.push_back(strokes[order[first + i]]);
        const bool last = first + count == order.size();
        const Run run{runStrokes, pen, last ? std::optional<PenPoint>(end) : std::nullopt};
        for (const PlannedStroke& p : PlanRun(run))
            plan.push_back({order[first + p.index], p.reversed});
        pen = Exit(strokes[plan.back().index], plan.back().reversed);
    }
    return plan;
}

StrokePlan PlanDirections(std::span<const StrokeEnds> strokes, PenPoint start, PenPoint end) {
    const std::size_t n = strokes.size();
    if (n == 0) return {};
    // cost[2k + r]: the shortest travel to the exit of stroke k burned with
    // direction r; came[2k + r]: the direction of stroke k - 1 on that path.
    std::vector<double> cost(2 * n);
    std::vector<bool> came(2 * n, false);
    for (const bool r : {false, true}) cost[r] = Distance(start, Entry(strokes[0], r));
    for (std::size_t k = 1; k < n; ++k)
        for (const bool r : {false, true}) {
            const PenPoint entry = Entry(strokes[k], r);
            const double forwards =
                cost[2 * (k - 1)] + Distance(Exit(strokes[k - 1], false), entry);
            const double backwards =
                cost[2 * (k - 1) + 1] + Distance(Exit(strokes[k - 1], true), entry);
            cost[2 * k + r] = std::min(forwards, backwards);
            came[2 * k + r] = backwards < forwards;
        }
    const double forwards = cost[2 * (n - 1)] + Distance(Exit(strokes[n - 1], false), end);
    const double backwards = cost[2 * (n - 1) + 1] + Distance(Exit(strokes[n - 1], true), end);
    StrokePlan plan = StoredPlan(n);
    bool reversed = backwards < forwards;
    for (std::size_t k = n; k-- > 0;) {
        plan[k].reversed = reversed;
        reversed = came[2 * k + reversed];
    }
    return plan;
}
