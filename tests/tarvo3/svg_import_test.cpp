// SVG drawings: every shape through its transforms, flattened, y upwards.
#include "tarvo3/import/svg_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "tests/tarvo3/geometry_checks.h"

namespace {

// A file that cannot be opened gives an empty string and no failure here, so a wrong path shows up
// only in what is done with the text afterwards.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(ZYR_SOURCE_DIR) + "/tests/tarvo3/fixtures/" + name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The name passed on is the one the error test below expects at the start of each message, so the
// two must change together.
ImportResult Import(const std::string& svg, double tolerance = 0.01) {
    return ImportSvg(svg, "test.svg", ImportOptions{tolerance});
}

TEST(SvgImport, PathsTransformsArcsAndACircleGiveOneEntityEachWithTheirExtents) {
    const ImportResult result = Import(Fixture("shapes.svg"));
    ASSERT_TRUE(result.Ok()) << result.error;
    const auto& shapes = result.drawing.shapes;
    // This must stop the test before the loop, which indexes the six rows of the table by the
    // number of shapes: a seventh shape would read past its end.
    ASSERT_EQ(shapes.size(), 6u);

    // The view box 0 0 200 100 turned upwards: y becomes 100 - y.
    struct Expected {
        const char* name;
        double x0, y0, x1, y1;
    };
    const Expected expected[] = {
        {"triangle", 10, 70, 30, 90},
        {"rotated rectangle", 90, 30, 100, 50},
        {"half circle arc", 120, 80, 140, 90},
        {"scaled cubic", 10, 20, 30, 35},
        {"line", 50, 5, 70, 10},
        {"circle", 155, 15, 185, 45},
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const Box2d box = ExtentOf(shapes[i]);
        // The extents come from flattened points, which can miss the outermost point of a curve by
        // a little. The margin is twice the default tolerance of 0.01.
        EXPECT_NEAR(box.min.x, expected[i].x0, 0.02);
        EXPECT_NEAR(box.min.y, expected[i].y0, 0.02);
        EXPECT_NEAR(box.max.x, expected[i].x1, 0.02);
        EXPECT_NEAR(box.max.y, expected[i].y1, 0.02);
        EXPECT_EQ(shapes[i].size(), 1u) << "curves";
    }

    // The triangle is closed; the arc and the circle follow their curves.
    const auto& triangle = shapes[0][0].points;
    // The comparison is exact on purpose: closing a path must repeat its first point, not come
    // near it.
    EXPECT_EQ(triangle.front().x, triangle.back().x);
    EXPECT_EQ(triangle.front().y, triangle.back().y);
    // Centre and radius follow from the extents above: x from 120 to 140 gives centre 130 and
    // radius 10, and the half circle rises from y = 80 to 90. The circle's box gives centre (170,
    // 30) and radius 15 in the same way, but its points must lie on the curve itself, hence the
    // much tighter margin.
    for (const Pt2d& p : shapes[2][0].points)
        EXPECT_NEAR(std::hypot(p.x - 130, p.y - 80), 10, 0.02);
    for (const Pt2d& p : shapes[5][0].points)
        EXPECT_NEAR(std::hypot(p.x - 170, p.y - 30), 15, 1e-9);
}

TEST(SvgImport, TheToleranceDecidesHowCloselyCurvesAreFollowed) {
    const std::string svg = Fixture("shapes.svg");
    const ImportResult coarse = Import(svg, 1.0);
    const ImportResult fine = Import(svg, 0.001);
    ASSERT_TRUE(coarse.Ok() && fine.Ok());
    // Only the arc, the cubic and the circle are bent. The straight shapes need no extra points,
    // so a strict "fewer" would fail for them.
    for (std::size_t i : {2u, 3u, 5u}) {
        SCOPED_TRACE(i);
        EXPECT_LT(coarse.drawing.shapes[i][0].points.size(),
                  fine.drawing.shapes[i][0].points.size());
    }
    // The circle's chords stay within the tolerance of its arc.
    const auto& circle = fine.drawing.shapes[5][0].points;
    // A chord is farthest from its arc at its middle, so the gap there is the radius minus the
    // middle's distance from the centre. With radius 15 and tolerance 0.001 a chord may span about
    // 0.0231 radians, so a full circle of equal chords needs at least 273. Writing i + 1 on the
    // left keeps an empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < circle.size(); ++i) {
        const Pt2d middle{(circle[i].x + circle[i + 1].x) / 2, (circle[i].y + circle[i + 1].y) / 2};
        EXPECT_LE(15 - std::hypot(middle.x - 170, middle.y - 30), 0.001);
    }
}

TEST(SvgImport, TheLetterIsOnePathOfThreeStrokesWithYUpwards) {
    const ImportResult result = Import(Fixture("letter_a.svg"));
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.drawing.shapes.size(), 1u);
    const Shape& letter = result.drawing.shapes[0];
    // Three strokes make two curves, because both legs meet at the top and are drawn without
    // lifting the pen; the bar is the second.
    ASSERT_EQ(letter.size(), 2u);
    const std::vector<Pt2d> legs = {{0, 0}, {30, 100}, {60, 0}};
    const std::vector<Pt2d> bar = {{12, 40}, {48, 40}};
    // Equal counts show that straight segments gain no points in flattening, and they keep the
    // loops below within both lists.
    ASSERT_EQ(letter[0].points.size(), legs.size());
    ASSERT_EQ(letter[1].points.size(), bar.size());
    for (std::size_t i = 0; i < legs.size(); ++i) {
        EXPECT_NEAR(letter[0].points[i].x, legs[i].x, 1e-9);
        EXPECT_NEAR(letter[0].points[i].y, legs[i].y, 1e-9);
    }
    for (std::size_t i = 0; i < bar.size(); ++i) {
        EXPECT_NEAR(letter[1].points[i].x, bar[i].x, 1e-9);
        EXPECT_NEAR(letter[1].points[i].y, bar[i].y, 1e-9);
    }
}

TEST(SvgImport, NestedTransformsAndADrawingWithoutSize) {
    // matrix(a b c d e f) inside translate: (x, y) -> (x + 2y + 5, y + 10) + (100, 0).
    const ImportResult nested = Import(R"svg(<svg xmlns="http://www.w3.org/2000/svg"
        viewBox="0 0 200 100"><g transform="translate(100 0)"><path
        transform="matrix(1 0 2 1 5 10)" d="M 0 0 L 10 0 L 10 10" stroke="black"
        fill="none"/></g></svg>)svg");
    ASSERT_TRUE(nested.Ok()) << nested.error;
    ASSERT_EQ(nested.drawing.shapes.size(), 1u);
    const auto& points = nested.drawing.shapes[0][0].points;
    ASSERT_EQ(points.size(), 3u);
    // The path's own matrix turns (10, 10) into (10 + 20 + 5, 20) = (35, 20), the group's shift
    // makes it (135, 20), and the view box of height 100 turns y into 80.
    EXPECT_NEAR(points[2].x, 100 + 10 + 20 + 5, 1e-9);
    EXPECT_NEAR(points[2].y, 100 - (10 + 10), 1e-9);

    // Without a view box or size the drawing keeps its own extent, turned about its middle.
    const ImportResult unsized = Import(R"svg(<svg xmlns="http://www.w3.org/2000/svg"><path
        d="M 5 5 L 10 20" stroke="black"/></svg>)svg");
    ASSERT_TRUE(unsized.Ok()) << unsized.error;
    const auto& line = unsized.drawing.shapes.at(0).at(0).points;
    // The line spans y from 5 to 20, so its middle is 12.5 and y becomes 25 - y: the first point
    // moves from 5 to 20, the second from 20 to 5.
    EXPECT_NEAR(line[0].y, 20, 1e-9);  // the top of the screen is the top here too
    EXPECT_NEAR(line[1].y, 5, 1e-9);
}

TEST(SvgImport, FilesThatAreNoDrawingGiveOneMessageNamingTheFileAndWhy) {
    struct Case {
        const char* name;
        std::string svg;
        const char* why;
    };
    const Case cases[] = {
        {"damaged", Fixture("damaged.svg"), "Premature end of document"},
        {"not xml", "this is plain text", "(line 1)"},
        {"other xml", "<html><body/></html>", "root element is no <svg>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = Import(c.svg);
        EXPECT_FALSE(result.Ok());
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. The reason is looked for anywhere after that, which leaves the rest of the
        // wording free.
        EXPECT_EQ(result.error.rfind("test.svg: not a readable SVG drawing: ", 0), 0u)
            << result.error;
        EXPECT_NE(result.error.find(c.why), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

}  // namespace
