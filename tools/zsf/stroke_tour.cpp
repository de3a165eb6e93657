#include "tools/zsf/stroke_tour.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Up to this many strokes the plan is exact: 2^n subsets, 2n ends each.
constexpr std::size_t kExactStrokes = 9;
// Longer glyphs are planned in runs of this many strokes (nearest-neighbour
// is quadratic in the run).
constexpr std::size_t kRunStrokes = 2048;
// An improving move looks this many strokes ahead and back at most, so that a
// pass is linear in the run.
constexpr std::size_t kMoveWindow = 128;
// Improvement passes over one run at most.
constexpr int kMaxPasses = 25;
// A move is taken only when it saves more than this, so that the search ends.
constexpr double kMinSaving = 1e-9;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

PenPoint Entry(const StrokeEnds& s, bool reversed) {
    return reversed ? s.last : s.first;
}
PenPoint Exit(const StrokeEnds& s, bool reversed) {
    return reversed ? s.first : s.last;
}

// One run of strokes to plan: from start through all of them, then to end if
// the run has one (the last run of a glyph), or ending anywhere.
struct Run {
    std::span<const StrokeEnds> strokes;
    PenPoint start;
    std::optional<PenPoint> end;

    double ToEnd(PenPoint from) const { return end ? Distance(from, *end) : 0.0; }
    PenPoint EntryOf(const PlannedStroke& p) const { return Entry(strokes[p.index], p.reversed); }
    PenPoint ExitOf(const PlannedStroke& p) const { return Exit(strokes[p.index], p.reversed); }
};

double RunTravel(const Run& run, const StrokePlan& plan) {
    double total = 0;
    PenPoint pen = run.start;
    for (const PlannedStroke& p : plan) {
        total += Distance(pen, run.EntryOf(p));
        pen = run.ExitOf(p);
    }
    return total + run.ToEnd(pen);
}

// Held-Karp over subsets of strokes, with the direction of the last stroke.
StrokePlan ExactPlan(const Run& run) {
    const std::size_t n = run.strokes.size();
    const std::size_t states = std::size_t{1} << n;
    const std::size_t ends = 2 * n;  // stroke k burned forwards (2k) or reversed (2k + 1)
    std::vector<double> cost(states * ends, kInfinity);
    std::vector<std::uint8_t> from(states * ends, 0xFF);
    auto endPoint = [&](std::size_t e, bool exit) {
        const StrokeEnds& s = run.strokes[e / 2];
        return exit ? Exit(s, e % 2) : Entry(s, e % 2);
    };
    for (std::size_t e = 0; e < ends; ++e)
        cost[(std::size_t{1} << (e / 2)) * ends + e] = Distance(run.start, endPoint(e, false));
    for (std::size_t mask = 1; mask < states; ++mask)
        for (std::size_t e = 0; e < ends; ++e) {
            const double here = cost[mask * ends + e];
            if (here == kInfinity) continue;
            const PenPoint exit = endPoint(e, true);
            for (std::size_t next = 0; next < ends; ++next) {
                const std::size_t bit = std::size_t{1} << (next / 2);
                if (mask & bit) continue;
                const std::size_t to = (mask | bit) * ends + next;
                const double via = here + Distance(exit, endPoint(next, false));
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
        const double total = cost[full * ends + e] + run.ToEnd(endPoint(e, true));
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
    const std::size_t n = run.strokes.size();
    std::vector<bool> done(n, false);
    StrokePlan plan;
    PenPoint pen = run.start;
    for (std::size_t step = 0; step < n; ++step) {
        PlannedStroke best;
        double bestDistance = kInfinity;
        for (std::size_t k = 0; k < n; ++k) {
            if (done[k]) continue;
            for (const bool reversed : {false, true}) {
                const double d = Distance(pen, Entry(run.strokes[k], reversed));
                if (d < bestDistance) {
                    bestDistance = d;
                    best = {k, reversed};
                }
            }
        }
        done[best.index] = true;
        plan.push_back(best);
        pen = run.ExitOf(best);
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
        const PenPoint before = k == 0 ? run.start : run.ExitOf(plan[k - 1]);
        for (std::size_t l = k; l < n && l - k < kMoveWindow; ++l) {
            const PenPoint entryK = run.EntryOf(plan[k]), exitL = run.ExitOf(plan[l]);
            const bool last = l + 1 == n;
            const double oldCost =
                Distance(before, entryK) +
                (last ? run.ToEnd(exitL) : Distance(exitL, run.EntryOf(plan[l + 1])));
            const double newCost =
                Distance(before, exitL) +
                (last ? run.ToEnd(entryK) : Distance(entryK, run.EntryOf(plan[l + 1])));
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
            const PenPoint before = k == 0 ? run.start : run.ExitOf(plan[k - 1]);
            const PenPoint segEntry = run.EntryOf(plan[k]);
            const PenPoint segExit = run.ExitOf(plan[after - 1]);
            const bool atEnd = after == n;
            const double removed =
                Distance(before, segEntry) +
                (atEnd ? run.ToEnd(segExit) : Distance(segExit, run.EntryOf(plan[after]))) -
                (atEnd ? run.ToEnd(before) : Distance(before, run.EntryOf(plan[after])));
            // Gap g lies between plan[g - 1] (or the start) and plan[g] (or the
            // end); the gaps from k to after are where the run already is.
            double bestSaving = kMinSaving;
            std::size_t bestGap = 0;
            bool bestReversed = false, found = false;
            const std::size_t first = k > kMoveWindow ? k - kMoveWindow : 0;
            const std::size_t last = std::min(n, after + kMoveWindow);
            for (std::size_t g = first; g <= last; ++g) {
                if (g >= k && g <= after) continue;
                const PenPoint a = g == 0 ? run.start : run.ExitOf(plan[g - 1]);
                const bool toEnd = g == n;
                for (const bool reversed : {false, true}) {
                    const PenPoint in = reversed ? segExit : segEntry;
                    const PenPoint out = reversed ? segEntry : segExit;
                    const double added =
                        Distance(a, in) +
                        (toEnd ? run.ToEnd(out) : Distance(out, run.EntryOf(plan[g]))) -
                        (toEnd ? run.ToEnd(a) : Distance(a, run.EntryOf(plan[g])));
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
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const bool twoOpt = TwoOptPass(run, plan);
        const bool orOpt = OrOptPass(run, plan);
        if (!twoOpt && !orOpt) break;
    }
    return plan;
}

StrokePlan PlanRun(const Run& run) {
    if (run.strokes.size() <= kExactStrokes) return ExactPlan(run);
    // Both starts are improved; the better result is kept.
    StrokePlan greedy = Improved(run, NearestNeighbourPlan(run));
    StrokePlan stored = Improved(run, StoredPlan(run.strokes.size()));
    return RunTravel(run, stored) < RunTravel(run, greedy) ? stored : greedy;
}

}  // namespace

StrokePlan StoredPlan(std::size_t strokeCount) {
    StrokePlan plan(strokeCount);
    for (std::size_t i = 0; i < strokeCount; ++i) plan[i].index = i;
    return plan;
}

double PlanTravel(std::span<const StrokeEnds> strokes, const StrokePlan& plan, PenPoint start,
                  PenPoint end) {
    return RunTravel(Run{strokes, start, end}, plan);
}

StrokePlan PlanStrokes(std::span<const StrokeEnds> strokes, PenPoint start, PenPoint end) {
    StrokePlan plan;
    PenPoint pen = start;
    for (std::size_t first = 0; first < strokes.size(); first += kRunStrokes) {
        const std::size_t count = std::min(kRunStrokes, strokes.size() - first);
        const bool last = first + count == strokes.size();
        const Run run{strokes.subspan(first, count), pen,
                      last ? std::optional<PenPoint>(end) : std::nullopt};
        for (PlannedStroke p : PlanRun(run)) {
            p.index += first;
            plan.push_back(p);
        }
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
