// Path data read by the host's one SVG path grammar.
#include "interchange/svg_path_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using interchange::PathDataToPolylines;
using interchange::PointBudget;

TEST(SvgPathData, SubpathsBecomePolylinesAndZClosesThem) {
    PointBudget budget(1000);
    // The first subpath has three corners, and Z adds its start again as a fourth point. The
    // relative move then counts from (0, 0), where Z left the pen, so the second one runs (20, 0),
    // (25, 0), (25, 5) and stays open.
    const auto r = PathDataToPolylines("M 0 0 L 10 0 L 10 10 Z m 20 0 h 5 v 5", 0.01, budget);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.polylines.size(), 2u);
    const auto& square = r.polylines[0];
    ASSERT_EQ(square.size(), 4u);
    EXPECT_EQ(square.back().x, square.front().x);
    EXPECT_EQ(square.back().y, square.front().y);
    EXPECT_EQ(square[2].y, 10.0) << "y stays as the data gives it";
    const auto& open = r.polylines[1];
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[0].x, 20.0) << "a relative move starts from the closed subpath's start";
    EXPECT_EQ(open[2].y, 5.0);
}

TEST(SvgPathData, CurvesFollowTheToleranceAndSpendTheBudget) {
    // A budget for each call, so that the points one call spends cannot decide the result of
    // another.
    PointBudget coarse(100000), fine(100000), tiny(50);
    const std::string arch = "M0 0 C 0 100 100 100 100 0";
    const auto a = PathDataToPolylines(arch, 1.0, coarse);
    const auto b = PathDataToPolylines(arch, 0.001, fine);
    ASSERT_EQ(a.error, "");
    ASSERT_EQ(b.error, "");
    EXPECT_LT(a.polylines[0].size(), b.polylines[0].size());
    // However the curve is divided, its last point has to be the given end point exactly.
    EXPECT_EQ(b.polylines[0].back().x, 100.0);
    const auto c = PathDataToPolylines(arch, 0.001, tiny);
    EXPECT_EQ(c.error, "the path needs more than 50 points");
}

TEST(SvgPathData, DataLongerThanTheRendererKeepsIsReported) {
    std::string d = "M0 0";
    // One move and 70000 lines make 70001 elements, more than 32767. The budget of a million
    // points is far larger, so the error can only come from the element limit.
    for (int i = 1; i <= 70000; ++i) d += " L" + std::to_string(i % 100) + " " + std::to_string(i);
    PointBudget budget(1'000'000);
    const auto r = PathDataToPolylines(d, 0.01, budget);
    EXPECT_EQ(r.error, "the path data holds more than 32 767 elements");
}

}  // namespace
