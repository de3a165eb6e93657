#include "preview/glyph_transform.h"

#include <gtest/gtest.h>

namespace {

TEST(GlyphTransform, PlacesTheExtentAsThePreviewAndTheStoreDo) {
    struct Case {
        const char* name;
        Box2d extent;
        GlyphPlacement placement;  // offset Y, scale X, scale Y, left side bearing
        Pt2d drawnMin, drawnMax;   // the transformed corners (min, max of the extent)
        double drawnWidth;
    };
    const Case cases[] = {
        {"scale X 2, offset -1, left 1",
         Box2d({0, 0}, {7.5, 10}),
         {-1, 2, 1, 1},
         {1, -1},
         {16, 9},
         15},
        {"stored glyph starting at x = 3, left 0",
         Box2d({3, 2}, {10.5, 12}),
         {0, 1, 1, 0},
         {0, 2},
         {7.5, 12},
         7.5},
        {"scale X -1 mirrors left of the bearing",
         Box2d({0, 0}, {7.5, 10}),
         {0, -1, 1, 1},
         {1, 0},
         {-6.5, 10},
         7.5},
        {"scale Y keeps the bottom edge",
         Box2d({0, 4}, {2, 6}),
         {0.5, 1, 3, 0},
         {0, 4.5},
         {2, 10.5},
         2},
        {"identity", Box2d({0, 0}, {5, 5}), {0, 1, 1, 0}, {0, 0}, {5, 5}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CMatrix2d m = MakeGlyphTransform(c.extent.min, c.placement);
        const Pt2d lo = c.extent.min * m;
        const Pt2d hi = c.extent.max * m;
        EXPECT_DOUBLE_EQ(lo.x, c.drawnMin.x);
        EXPECT_DOUBLE_EQ(lo.y, c.drawnMin.y);
        EXPECT_DOUBLE_EQ(hi.x, c.drawnMax.x);
        EXPECT_DOUBLE_EQ(hi.y, c.drawnMax.y);
        EXPECT_DOUBLE_EQ(DrawnGlyphWidth(c.extent, m), c.drawnWidth);
    }
}

TEST(GlyphTransform, FloatsAreWidenedAndTheBearingDifferenceIsDouble) {
    // A bearing of 0.1f and a corner at 1e-9: the difference is taken in double,
    // so the corner lands on the widened float exactly.
    const Box2d extent({1e-9, 0}, {1, 1});
    const CMatrix2d m = MakeGlyphTransform(extent.min, {0.1f, 1.1f, 1.0f, 0.1f});
    const Pt2d lo = extent.min * m;
    EXPECT_DOUBLE_EQ(lo.x, static_cast<double>(0.1f));
    EXPECT_DOUBLE_EQ(lo.y, static_cast<double>(0.1f));
    EXPECT_DOUBLE_EQ(DrawnGlyphWidth(extent, m), (1 - 1e-9) * static_cast<double>(1.1f));
}

}  // namespace
