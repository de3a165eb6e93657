// zsf optimize on every glyph of the Debian Hershey fonts: no glyph travels
// further, every drawn segment is kept (compared here without the optimiser's
// help), everything but the curve records keeps its bytes; on rowmans the
// travel between strokes falls by half and the whole travel ends below that of
// nearest-neighbour ordering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "format/zsf_font_image.h"
#include "tool_test_support.h"
#include "tools/zsf/font_check.h"
#include "tools/zsf/optimized_font.h"
#include "tools/zsf/stroke_travel.h"

namespace {

const std::filesystem::path kHersheyFolder = "/usr/share/hershey-fonts";

// Each drawn segment with its ends in a fixed order, so direction is ignored.
using SegmentKey = std::array<float, 4>;
// Gives the segments as a sorted list, so two glyphs compare equal whatever order and direction
// their strokes have. Equal segments stay as separate entries, so a lost duplicate shows. A curve
// with fewer than two points adds nothing.
std::vector<SegmentKey> SegmentsOf(const zsf::Glyph& glyph) {
    std::vector<SegmentKey> segments;
    for (const zsf::Curve& curve : glyph.curves)
        for (std::size_t i = 1; i < curve.points.size(); ++i) {
            std::array<float, 2> a{curve.points[i - 1].x, curve.points[i - 1].y};
            std::array<float, 2> b{curve.points[i].x, curve.points[i].y};
            // Arrays compare by x first, then y: a segment from (4, 0) to (0, 2) is stored as 0,
            // 2, 4, 0, the same as its reverse.
            if (b < a) std::swap(a, b);
            segments.push_back({a[0], a[1], b[0], b[1]});
        }
    std::sort(segments.begin(), segments.end());
    return segments;
}

std::vector<std::pair<float, float>> PointsOf(const zsf::Curve& curve) {
    std::vector<std::pair<float, float>> points;
    for (const zsf::Point& p : curve.points) points.emplace_back(p.x, p.y);
    return points;
}

// Nearest neighbour with reversal from the glyph's origin, as a reference.
GlyphTravel GreedyTravel(const zsf::Glyph& glyph, const GlyphEnds& ends) {
    std::vector<zsf::Curve> left(glyph.curves);
    // Curves without points have no front or back to measure from and must go before the loop.
    std::erase_if(left, [](const zsf::Curve& c) { return c.points.empty(); });
    zsf::Glyph ordered;
    PenPoint pen = ends.origin;
    while (!left.empty()) {
        std::size_t best = 0;
        bool reversed = false;
        double distance = INFINITY;
        for (std::size_t k = 0; k < left.size(); ++k)
            for (const bool r : {false, true}) {
                const double d =
                    Distance(pen, ToPen(r ? left[k].points.back() : left[k].points.front()));
                // Strictly less, so on a tie the earlier curve wins, and its stored direction wins
                // over its reverse. The starting INFINITY lets the first candidate in.
                if (d < distance) {
                    distance = d;
                    best = k;
                    reversed = r;
                }
            }
        // Copied out before the erase, which overwrites or destroys the element. Once the curve is
        // turned as chosen, its last point is where the pen starts the next search.
        zsf::Curve curve = left[best];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
        if (reversed) std::reverse(curve.points.begin(), curve.points.end());
        pen = ToPen(curve.points.back());
        ordered.curves.push_back(std::move(curve));
    }
    return TravelOf(ordered, ends);
}

// Sums over the glyphs of one font, each measured in its stored order, its optimized order and the
// greedy order.
struct FontTotals {
    GlyphTravel before, after, greedy;
};

// Imports jhf, optimizes it, checks every glyph, and sums the travel.
FontTotals OptimizeAndCompare(const std::filesystem::path& jhf) {
    TempDir dir;
    const std::string font = dir.Path("font.zsf");
    EXPECT_EQ(RunZsfHere({"import-hershey", jhf.string(), font}).status, 0);
    const Bytes original = ReadBytes(font);
    std::string error;
    const auto optimized = OptimizeFont(original, {}, std::nullopt, error);
    EXPECT_TRUE(optimized) << error;
    FontTotals totals;
    // The EXPECT above does not stop the function, so this return keeps a missing result from
    // being dereferenced.
    if (!optimized) return totals;
    EXPECT_TRUE(CheckFontFile(optimized->bytes).Sound());
    // Reordering and turning strokes moves bytes about but neither adds nor drops one.
    EXPECT_EQ(optimized->bytes.size(), original.size());

    zsf::FontImage before, after;
    EXPECT_TRUE(zsf::ValidateFont(original, before).ok());
    EXPECT_TRUE(zsf::ValidateFont(optimized->bytes, after).ok());
    // The header and both tables as they were.
    const std::size_t front = 282 + 8 * before.CharCount();
    // The front is 282 header bytes plus two 4-byte table entries for each code: 100 codes would
    // give 282 + 800 = 1082 bytes. Unchanged tables mean that each record still starts where it
    // did.
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + front, optimized->bytes.begin()));
    for (std::uint32_t code = 0; code < before.CharCount(); ++code) {
        if (!before.HasGlyph(code)) continue;
        SCOPED_TRACE(testing::Message() << "code " << code);
        const auto sizeBefore = before.SizeRecord(code), sizeAfter = after.SizeRecord(code);
        EXPECT_TRUE(
            std::equal(sizeBefore.begin(), sizeBefore.end(), sizeAfter.begin(), sizeAfter.end()));
        const zsf::Glyph oldGlyph = *before.GlyphOf(code), newGlyph = *after.GlyphOf(code);
        EXPECT_EQ(SegmentsOf(oldGlyph), SegmentsOf(newGlyph));
        const auto size = *before.SizeOf(code);
        // The ends come from the old glyph and serve all three measurements, so that the totals
        // differ by stroke order and direction alone.
        const GlyphEnds ends = GlyphEndsOf(oldGlyph, size.left, size.right);
        const GlyphTravel was = TravelOf(oldGlyph, ends), now = TravelOf(newGlyph, ends);
        // Checked glyph by glyph, since a gain elsewhere would hide a longer glyph in the sum.
        // Equal is allowed for glyphs that cannot be improved.
        EXPECT_LE(now.penUp, was.penUp);
        EXPECT_LE(now.lifts, was.lifts);
        totals.before += was;
        totals.after += now;
        totals.greedy += GreedyTravel(oldGlyph, ends);
    }
    return totals;
}

TEST(OptimizeHershey, NoGlyphOfAnyDebianFontGetsLongerOrLosesASegment) {
    if (!std::filesystem::exists(kHersheyFolder)) GTEST_SKIP() << "hershey-fonts-data is missing";
    std::size_t fonts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kHersheyFolder)) {
        if (entry.path().extension() != ".jhf") continue;
        SCOPED_TRACE(entry.path().string());
        const FontTotals totals = OptimizeAndCompare(entry.path());
        EXPECT_LT(totals.after.penUp, totals.before.penUp);
        ++fonts;
    }
    // Without this, a folder with no .jhf files would pass with nothing tested.
    EXPECT_GE(fonts, 32u);
}

TEST(OptimizeHershey, RowmansTravelsHalfAsFarBetweenStrokesAndLessThanGreedy) {
    const auto jhf = kHersheyFolder / "rowmans.jhf";
    if (!std::filesystem::exists(jhf)) GTEST_SKIP() << "hershey-fonts-data is missing";
    const FontTotals totals = OptimizeAndCompare(jhf);
    // Each cut is the share saved: travel falling from 200 to 90 gives 1 - 90 / 200 = 0.55, which
    // passes the limit of one half.
    const double betweenCut = 1 - totals.after.penUpBetween / totals.before.penUpBetween;
    const double fullCut = 1 - totals.after.penUp / totals.before.penUp;
    const double greedyCut = 1 - totals.greedy.penUp / totals.before.penUp;
    EXPECT_GE(betweenCut, 0.50);
    EXPECT_LT(totals.after.penUp, totals.greedy.penUp);
    std::printf("rowmans: between strokes -%.1f %%, whole travel -%.1f %% (greedy -%.1f %%)\n",
                100 * betweenCut, 100 * fullCut, 100 * greedyCut);
}

TEST(OptimizeHershey, KeepOrderOnlyTurnsRowmansStrokesAround) {
    const auto jhf = kHersheyFolder / "rowmans.jhf";
    if (!std::filesystem::exists(jhf)) GTEST_SKIP() << "hershey-fonts-data is missing";
    TempDir dir;
    const std::string font = dir.Path("font.zsf");
    ASSERT_EQ(RunZsfHere({"import-hershey", jhf.string(), font}).status, 0);
    const Bytes original = ReadBytes(font);
    StrokeOrderOptions keepOrder;
    keepOrder.keepOrder = true;
    std::string error;
    const auto optimized = OptimizeFont(original, keepOrder, std::nullopt, error);
    ASSERT_TRUE(optimized) << error;
    zsf::FontImage before, after;
    ASSERT_TRUE(zsf::ValidateFont(original, before).ok());
    ASSERT_TRUE(zsf::ValidateFont(optimized->bytes, after).ok());
    std::size_t turned = 0;
    for (std::uint32_t code = 0; code < before.CharCount(); ++code) {
        if (!before.HasGlyph(code)) continue;
        SCOPED_TRACE(testing::Message() << "code " << code);
        const zsf::Glyph oldGlyph = *before.GlyphOf(code), newGlyph = *after.GlyphOf(code);
        // An ASSERT, because the loop below indexes both glyphs by the same number.
        ASSERT_EQ(newGlyph.curves.size(), oldGlyph.curves.size());
        for (std::size_t i = 0; i < oldGlyph.curves.size(); ++i) {
            const auto stored = PointsOf(oldGlyph.curves[i]), now = PointsOf(newGlyph.curves[i]);
            const auto reversed = std::vector(stored.rbegin(), stored.rend());
            EXPECT_TRUE(now == stored || now == reversed) << "curve " << i;
            // A curve that reads the same both ways matches its stored form and is not counted as
            // turned.
            turned += now != stored ? 1 : 0;
        }
        const auto size = *before.SizeOf(code);
        const GlyphEnds ends = GlyphEndsOf(oldGlyph, size.left, size.right);
        EXPECT_LE(TravelOf(newGlyph, ends).penUp, TravelOf(oldGlyph, ends).penUp);
    }
    // An optimizer that left the curves alone would pass the checks above; this one demands at
    // least one turn.
    EXPECT_GT(turned, 0u);
}

}  // namespace
