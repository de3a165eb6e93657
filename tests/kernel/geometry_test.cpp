/*
 * Checks the plane matrix and the bounding box on points worked out by hand. Points are row
 * vectors, so p * (a * b) applies a before b, and the glyph transform depends on that order.
 * Making a move or a scale overwrites the matrix, whereas a box grows with what is added to it.
 */
#include "host/geometry.h"

#include <gtest/gtest.h>

namespace {

// The glyph transform: scale about the extent's minimum corner (x0, y0), then
// move by (lsb - x0, offset).
CMatrix2d GlyphTransform(double x0, double y0, double sx, double sy, double lsb, double offset) {
    CMatrix2d scale, move;
    scale.Identity();
    scale.Scale(x0, y0, sx, sy);
    move.Identity();
    move.Move(lsb - x0, offset);
    // The left factor acts first: x becomes x0 + sx (x - x0), and the move then turns it into lsb
    // + sx (x - x0). In the other order the move would be scaled too.
    return scale * move;
}

TEST(MatrixTest, GlyphTransformTable) {
    struct Case {
        const char* name;
        double x0, y0, sx, sy, lsb, offset;
        Pt2d in, out;  // out = (lsb + sx (x - x0), y0 + sy (y - y0) + offset)
    };
    const Case cases[] = {
        {"identity values", 0, 0, 1, 1, 0, 0, {7.5, 10}, {7.5, 10}},
        {"lower corner", 0, 0, 2, 1, 1, -1, {0, 0}, {1, -1}},
        {"upper corner", 0, 0, 2, 1, 1, -1, {7.5, 10}, {16, 9}},
        {"extent starting at x 3 lands on the cell edge", 3, 0, 1, 1, 0, 0, {3, 2}, {0, 2}},
        {"corner kept while scaling", 3, 4, 2.5, 0.5, 0, 0, {3, 4}, {0, 4}},
        {"both scales about the corner", 3, 4, 2.5, 0.5, 1, 2, {5, 8}, {6, 8}},
        {"mirrored to the left of lsb", 0, 0, -1, 1, 2, 0, {4, 1}, {-2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pt2d p = c.in * GlyphTransform(c.x0, c.y0, c.sx, c.sy, c.lsb, c.offset);
        EXPECT_DOUBLE_EQ(p.x, c.out.x);
        EXPECT_DOUBLE_EQ(p.y, c.out.y);
        // The formula checks the table's own numbers as well. With both scales, x = 1 + 2.5 (5 -
        // 3) = 6 and y = 4 + 0.5 (8 - 4) + 2 = 8.
        EXPECT_DOUBLE_EQ(p.x, c.lsb + c.sx * (c.in.x - c.x0));
        EXPECT_DOUBLE_EQ(p.y, c.y0 + c.sy * (c.in.y - c.y0) + c.offset);
    }
}

TEST(MatrixTest, ProductAppliesTheLeftMatrixFirst) {
    CMatrix2d scale, move;
    scale.Scale(0, 0, 2, 3);
    move.Move(10, 20);
    const Pt2d p{1, 1};
    const Pt2d scaledThenMoved = p * (scale * move);
    // Moving first gives (11, 21) and then (22, 63); scaling first gives (2, 3) and then (12, 23).
    const Pt2d movedThenScaled = p * (move * scale);
    EXPECT_EQ(scaledThenMoved.x, 12);
    EXPECT_EQ(scaledThenMoved.y, 23);
    EXPECT_EQ(movedThenScaled.x, 22);
    EXPECT_EQ(movedThenScaled.y, 63);
    const Pt2d stepwise = (p * scale) * move;
    EXPECT_EQ(stepwise.x, scaledThenMoved.x);
    EXPECT_EQ(stepwise.y, scaledThenMoved.y);
}

TEST(MatrixTest, EachMakerStartsFromIdentityInPlace) {
    CMatrix2d m;
    EXPECT_EQ(m, CMatrix2d().Identity());
    m.Move(5, 5);
    CMatrix2d& same = m.Scale(1, 1, 2, 2);  // replaces the move, does not compose
    EXPECT_EQ(&same, &m);
    // Scaling by 2 about (1, 1) takes 2 to 1 + 2 (2 - 1) = 3 and 3 to 5. Had the earlier move
    // survived, the result would differ.
    const Pt2d p = Pt2d{2, 3} * m;
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 5);
    m.Move(-0.0, -0.0);
    const Pt2d q = Pt2d{0, 0} * m;
    EXPECT_EQ(q.x, 0);
    EXPECT_EQ(q.y, 0);
    EXPECT_EQ(m.m[0][2], 0);
    EXPECT_EQ(m.m[2][2], 1);
}

TEST(BoxTest, DefaultIsEmptyUntilAPointIsAdded) {
    Box2d box;
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_EQ(box.Width(), 0);
    box.Add(Box2d());  // an empty box adds nothing
    EXPECT_TRUE(box.IsEmpty());
    box.Add(Pt2d{2, -1});
    EXPECT_FALSE(box.IsEmpty());
    // A single point also has width 0, so only IsEmpty tells it from an empty box.
    EXPECT_EQ(box.Width(), 0);
    box.Add(Pt2d{-1.5, 4});
    EXPECT_EQ(box.Width(), 3.5);
    EXPECT_EQ(box.Height(), 5);
    box.Add(Box2d({0, 0}, {10, 1}));
    EXPECT_EQ(box.min.x, -1.5);
    EXPECT_EQ(box.max.x, 10);
}

}  // namespace
