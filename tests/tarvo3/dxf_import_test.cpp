// DXF drawings, written here with dxflib itself: each entity of the model
// space becomes one shape, flattened, with its true extent.
#include "tarvo3/import/dxf_import.h"

#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>

#include "tests/framework/temp_folder.h"
#include "tests/tarvo3/geometry_checks.h"

namespace {

// Writes a DXF file of the given version with dxflib; entities() adds the
// entities of the model space, blocks() those of block definitions.
std::string WriteDxf(const TempFolder& folder, DL_Codes::version version,
                     const std::function<void(DL_Dxf&, DL_WriterA&)>& entities,
                     const std::function<void(DL_Dxf&, DL_WriterA&)>& blocks = {}) {
    // The name is fixed, so a second call with the same folder replaces the first drawing.
    const std::string path = folder.File("drawing.dxf");
    DL_Dxf dxf;
    DL_WriterA* writer = dxf.out(path.c_str(), version);
    dxf.writeHeader(*writer);
    // writeHeader leaves its section open so that callers can add variables; it has to be ended
    // before the next section starts.
    writer->sectionEnd();
    // An empty std::function tests false, so without block definitions the whole section is left
    // out.
    if (blocks) {
        writer->sectionBlocks();
        blocks(dxf, *writer);
        writer->sectionEnd();
    }
    writer->sectionEntities();
    entities(dxf, *writer);
    writer->sectionEnd();
    writer->dxfEOF();
    // The writer buffers its output, so it is closed before the file is read back. The caller owns
    // the writer that out() returned and has to delete it.
    writer->close();
    delete writer;
    return folder.Read("drawing.dxf");
}

const DL_Attributes kLayer0("0", 256, -1, "BYLAYER", 1.0);

// The name given here only serves as the prefix of messages. The option is 0.001, half of what
// ExpectExtents allows, which leaves room for both flattening and the rounding of written numbers.
ImportResult Import(const std::string& bytes) {
    return ImportDxf(bytes, "drawing.dxf", ImportOptions{0.001});
}

// The lower left and upper right corners of a shape's box; the rows stand in the order in which
// the importer returns the shapes.
struct ExpectedShape {
    const char* name;
    double x0, y0, x1, y1;
};

void ExpectExtents(const ImportResult& result, const std::vector<ExpectedShape>& expected) {
    ASSERT_TRUE(result.Ok()) << result.error;
    // The boxes are matched by position, so one shape missing or added would shift every row after
    // it; the count is checked first.
    ASSERT_EQ(result.drawing.shapes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const Box2d box = ExtentOf(result.drawing.shapes[i]);
        EXPECT_NEAR(box.min.x, expected[i].x0, 0.002);
        EXPECT_NEAR(box.min.y, expected[i].y0, 0.002);
        EXPECT_NEAR(box.max.x, expected[i].x1, 0.002);
        EXPECT_NEAR(box.max.y, expected[i].y1, 0.002);
    }
}

TEST(DxfImport, EveryKindOfCurveGivesOneEntityWithItsExtent) {
    TempFolder folder;
    const std::string dxf = WriteDxf(folder, DL_Codes::AC1015, [](DL_Dxf& d, DL_WriterA& w) {
        d.writeLine(w, DL_LineData(0, 0, 0, 10, 0, 0), kLayer0);
        // Centre (5,5), radius 2, from 0 to 90 degrees: the arc runs from (7,5) to (5,7), which
        // gives the box 5,5 to 7,7.
        d.writeArc(w, DL_ArcData(5, 5, 0, 2, 0, 90), kLayer0);
        // The start angle is greater than the end angle. Going counter-clockwise from 270 to 90
        // gives the right half, x from 0 to 1; the other way round would give x from -1 to 0.
        d.writeArc(w, DL_ArcData(0, 0, 0, 1, 270, 90), kLayer0);  // through 0 degrees
        d.writeCircle(w, DL_CircleData(20, 20, 0, 3), kLayer0);
        // The major axis is given relative to the centre, and 0.5 is the ratio of the minor to the
        // major: half axes 4 and 2 around (30,30) give 26 to 34 and 28 to 32.
        d.writeEllipse(w, DL_EllipseData(30, 30, 0, 4, 0, 0, 0.5, 0, 2 * std::numbers::pi),
                       kLayer0);
        // With the major axis pointing up, the minor one points left, so half a turn runs from
        // (50,34) through (48,30) to (50,26).
        d.writeEllipse(w, DL_EllipseData(50, 30, 0, 0, 4, 0, 0.5, 0, std::numbers::pi), kLayer0);
        // LWPOLYLINE: a half circle below the chord (0,0)-(10,0), then up and closed.
        d.writePolyline(w, DL_PolylineData(3, 0, 0, 1), kLayer0);
        // A bulge belongs to the segment that starts at its vertex, so the 1 here bends only the
        // way to (10,0), with radius 5 and its lowest point at (5,-5).
        d.writeVertex(w, DL_VertexData(0, 0, 0, 1));
        d.writeVertex(w, DL_VertexData(10, 0, 0, 0));
        d.writeVertex(w, DL_VertexData(10, 10, 0, 0));
        d.writePolylineEnd(w);
        // A clamped cubic of four control points: its Bézier, highest at 1.5.
        d.writeSpline(w, DL_SplineData(3, 8, 4, 0, 8), kLayer0);
        // Four control points and degree 3 need 4 + 3 + 1 = 8 knots. Repeating each end value four
        // times makes the curve start and end on its outer control points.
        for (double k : {0, 0, 0, 0, 1, 1, 1, 1}) d.writeKnot(w, DL_KnotData(k));
        for (Pt2d p : {Pt2d{0, 0}, Pt2d{1, 2}, Pt2d{3, 2}, Pt2d{4, 0}})
            d.writeControlPoint(w, DL_ControlPointData(p.x, p.y, 0, 1));
    });
    const ImportResult result = Import(dxf);
    ExpectExtents(result, {
                              {"line", 0, 0, 10, 0},
                              {"quarter arc", 5, 5, 7, 7},
                              {"arc through 0 degrees", 0, -1, 1, 1},
                              {"circle", 17, 17, 23, 23},
                              {"ellipse", 26, 28, 34, 32},
                              {"half ellipse, major axis up", 48, 26, 50, 34},
                              {"lightweight polyline with a bulge", 0, -5, 10, 10},
                              {"spline", 0, 0, 4, 1.5},
                          });
    EXPECT_TRUE(result.drawing.skipped.empty());
    // A box would also fit a rough polygon; this checks that every point lies on the circle. Index
    // 3 is the circle's row in the table above.
    for (const Pt2d& p : result.drawing.shapes[3][0].points)
        EXPECT_NEAR(std::hypot(p.x - 20, p.y - 20), 3, 1e-9);
    const auto& polyline = result.drawing.shapes[6][0].points;
    // Compared exactly, because the closing point has to be the first point again and not one
    // close to it.
    EXPECT_EQ(polyline.front().x, polyline.back().x);  // closed
    EXPECT_EQ(polyline.front().y, polyline.back().y);
}

// For AC1009 dxflib writes a POLYLINE with separate VERTEX entities instead of one LWPOLYLINE, so
// the reader has to gather the vertices until the sequence ends.
TEST(DxfImport, OldPolylinesWithBulgesAndTheirVertices) {
    TempFolder folder;
    const std::string dxf = WriteDxf(folder, DL_Codes::AC1009, [](DL_Dxf& d, DL_WriterA& w) {
        d.writePolyline(w, DL_PolylineData(3, 0, 0, 0), kLayer0);
        // The half circle over the chord from (0,0) to (10,0) has radius 5 and reaches y = 5,
        // above the last vertex at y = 3.
        d.writeVertex(w, DL_VertexData(0, 0, 0, -1));  // clockwise: bulging upwards
        d.writeVertex(w, DL_VertexData(10, 0, 0, 0));
        d.writeVertex(w, DL_VertexData(20, 3, 0, 0));
        d.writePolylineEnd(w);
        // Shows that the polyline is finished at its end mark and does not swallow or lose the
        // entity that follows.
        d.writeLine(w, DL_LineData(0, 0, 0, 1, 1, 0), kLayer0);
    });
    ExpectExtents(Import(dxf), {{"polyline", 0, 0, 20, 5}, {"line after it", 0, 0, 1, 1}});
}

TEST(DxfImport, BlocksTextsAndPointsAreCountedAsNotImported) {
    TempFolder folder;
    const std::string dxf = WriteDxf(
        folder, DL_Codes::AC1015,
        [](DL_Dxf& d, DL_WriterA& w) {
            d.writeText(w, DL_TextData(0, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, "hello", "STANDARD", 0),
                        kLayer0);
            d.writePoint(w, DL_PointData(3, 3, 0), kLayer0);
            d.writeCircle(w, DL_CircleData(0, 0, 0, 1), kLayer0);
        },
        [](DL_Dxf& d, DL_WriterA& w) {
            d.writeBlock(w, DL_BlockData("mark", 0, 0, 0, 0));
            // This line lies only in a block definition, so it must not appear as a shape; its far
            // coordinates would show at once in the extents.
            d.writeLine(w, DL_LineData(100, 100, 0, 200, 200, 0), kLayer0);
            d.writeEndBlock(w, "mark");
        });
    const ImportResult result = Import(dxf);
    ExpectExtents(result, {{"circle", -1, -1, 1, 1}});
    std::string skipped;
    for (const std::string& s : result.drawing.skipped) skipped += s + "; ";
    // The kinds are not listed in file order: the text was written before the point but comes
    // after it here.
    EXPECT_EQ(skipped, "1 LINE in a block; 1 POINT; 1 TEXT; ");
}

// Written by hand: an arc whose normal points down (a mirrored drawing), then
// one without a normal; a polyline vertex too large for a double (refused by
// name before dxflib reads it), a circle of negative radius and a polyline of
// one vertex.
constexpr char kMirroredArc[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nARC\n8\n0\n10\n5.0\n20\n0.0\n30\n0.0\n40\n1.0\n50\n0.0\n51\n90.0\n"
    "210\n0.0\n220\n0.0\n230\n-1.0\n"
    "0\nARC\n8\n0\n10\n5.0\n20\n0.0\n30\n0.0\n40\n1.0\n50\n0.0\n51\n90.0\n"
    "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0.0\n20\n1e999\n10\n1.0\n20\n1.0\n"
    "0\nCIRCLE\n8\n0\n10\n0.0\n20\n0.0\n40\n-2.0\n"
    "0\nLWPOLYLINE\n8\n0\n90\n1\n70\n0\n10\n0.0\n20\n1.0\n"
    "0\nENDSEC\n0\nEOF\n";

TEST(DxfImport, AnArcWithADownwardNormalIsMirroredAndADamagedEntityIsCounted) {
    const ImportResult result = Import(kMirroredArc);
    // The normal (0,0,-1) turns x around, so the centre (5,0) becomes (-5,0) and the quarter arc
    // spans x from -6 to -5. The second arc has the same numbers but no normal, and must not
    // inherit the one before it.
    ExpectExtents(result, {{"mirrored arc", -6, 0, -5, 1}, {"plain arc", 5, 0, 6, 1}});
    EXPECT_EQ(result.drawing.skipped,
              (std::vector<std::string>{
                  "refused LWPOLYLINE at line 43: '1e999' (group 20) is no finite number",
                  "2 damaged entities"}));
}

TEST(DxfImport, TextThatIsNoDxfGivesAMessage) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The binary mark ends in a zero byte, so its length is given: 18 letters and spaces and 4
    // control bytes make 22. Without the length the string would stop before the zero.
    const Case cases[] = {
        {"plain text", "hello\nworld\n",
         "drawing.dxf: not a DXF drawing (it does not begin with a SECTION)"},
        {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22),
         "drawing.dxf: binary DXF is not supported; save the drawing as ASCII DXF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = Import(c.bytes);
        EXPECT_EQ(result.error, c.message);
    }
    // Comments may come first.
    EXPECT_TRUE(Import("999\nmade by hand\n0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n").Ok());
}

}  // namespace
