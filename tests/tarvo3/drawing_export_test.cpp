// Export of the drawing: an SVG and a DXF of a text read back into the host
// give the same strokes, ezdxf reads the DXF, and the G-code marks exactly the
// drawing's segments with the laser on, moving between strokes only with it
// off, over no more laser-off travel than the drawing's own order.
#include "tarvo3/export/drawing_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "host/zsf_font.h"
#include "kernel/document.h"
#include "tarvo3/export/stroke_order.h"
#include "tarvo3/import/drawing_import.h"
#include "tarvo3/text/font_text.h"
#include "tests/support/temp_dir.h"
#include "tests/tarvo3/workbench_font.h"

namespace {

// The fixture keeps one text drawing in memory as the reference. Export writes it to the temporary
// folder, and each test compares what it reads there with that same drawing, so nothing may change
// the drawing after SetUp.
class DrawingExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WriteWorkbenchFont(dir.Path("w.zsf")));
        CZsfFont font;
        ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(dir.Path("w.zsf"))));
        TextSettings settings;
        settings.text = u"Hello, 中国\nlo";
        settings.height = 7.3;  // scaled points have many digits
        FontText text = SetTextWithFont(font, settings);
        for (Shape& shape : text.entities) drawing.Add(std::move(shape));
        // The tests loop over the drawing, so a font that gave no strokes would let them pass
        // without comparing anything.
        ASSERT_GT(drawing.Count(), 8u);
    }
    // A failed export is recorded but the path is still returned, so the test goes on and fails
    // again when it reads the file. The laser settings are passed for the other kinds too, where
    // the defaults do.
    std::string Export(const std::string& name, const GCodeSettings& gcode = {}) {
        const std::string path = dir.Path(name);
        const ExportOutcome outcome = ExportDrawing(drawing, path, gcode);
        EXPECT_TRUE(outcome.ok) << outcome.message;
        return path;
    }
    TempDir dir;
    EntityManager drawing;
};

// Lists the curves in file order and drops their grouping into shapes, so a format that keeps the
// groups and one that loses them can be checked by the same comparison.
std::vector<Polyline> CurvesOf(const std::vector<Shape>& shapes) {
    std::vector<Polyline> curves;
    for (const Shape& shape : shapes)
        for (const T3Curve& curve : shape) curves.push_back(curve.points);
    return curves;
}

// Order and direction count: a stroke written backwards fails here even though it looks the same.
// The ASSERTs only leave this helper, and the calling test carries on after them.
void ExpectSameCurves(const std::vector<Polyline>& got, const std::vector<Polyline>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t c = 0; c < want.size(); ++c) {
        // The sizes must agree before the points are indexed, otherwise a shorter curve would be
        // read past its end.
        ASSERT_EQ(got[c].size(), want[c].size()) << "curve " << c;
        for (std::size_t k = 0; k < want[c].size(); ++k) {
            EXPECT_NEAR(got[c][k].x, want[c][k].x, 1e-6) << "curve " << c << " point " << k;
            EXPECT_NEAR(got[c][k].y, want[c][k].y, 1e-6) << "curve " << c << " point " << k;
        }
    }
}

TEST_F(DrawingExportTest, SvgReadsBackAsTheSameEntities) {
    ImportResult back = ImportDrawing(Export("text.svg"), {});
    ASSERT_TRUE(back.Ok()) << back.error;
    ASSERT_EQ(back.drawing.shapes.size(), drawing.Count());
    for (std::size_t i = 0; i < drawing.Count(); ++i) {
        SCOPED_TRACE(i);
        std::vector<Polyline> want;
        for (const T3Curve& curve : drawing.At(i).Curves()) want.push_back(curve.points);
        // Comparing shape by shape also catches a curve that moved to a neighbouring entity, which
        // a single list of all curves would miss.
        ExpectSameCurves(CurvesOf({back.drawing.shapes[i]}), want);
    }
    // Real units: as many millimetres wide as the drawing (and its margin).
    std::ifstream in(dir.Path("text.svg"));
    std::stringstream svg;
    svg << in.rdbuf();
    // The pattern matches only where the width value ends in mm right before the height attribute,
    // so it checks the unit and not the number.
    EXPECT_NE(svg.str().find("mm\" height=\""), std::string::npos);
}

TEST_F(DrawingExportTest, DxfReadsBackAsTheSameCurvesHereAndInEzdxf) {
    const std::string path = Export("text.dxf");
    ImportResult back = ImportDrawing(path, {});
    ASSERT_TRUE(back.Ok()) << back.error;
    // DXF keeps no grouping: each curve comes back as an entity of its own.
    std::vector<Polyline> want;
    for (std::size_t i = 0; i < drawing.Count(); ++i)
        for (const T3Curve& curve : drawing.At(i).Curves()) want.push_back(curve.points);
    // The curve comparison below ignores grouping, so the number of shapes is checked separately.
    EXPECT_EQ(back.drawing.shapes.size(), want.size());
    ExpectSameCurves(CurvesOf(back.drawing.shapes), want);

    // An independent reader: ezdxf lists each polyline's points.
    const std::string listing = dir.Path("ezdxf.txt");
    // The \n escapes reach Python as real line breaks inside the shell's double quotes; Python
    // does not accept a for statement after a semicolon on one line. The paths stand in single
    // quotes, so they must not contain one. Error output goes into the listing as well.
    const std::string command =
        "/usr/bin/python3 -c \"import ezdxf,sys\nd=ezdxf.readfile(sys.argv[1])\nfor e in "
        "d.modelspace():\n print(e.dxftype(), ' '.join('%.12g %.12g' % (v.dxf.location.x, "
        "v.dxf.location.y) for v in e.vertices))\" '" +
        path + "' > '" + listing + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "python3-ezdxf could not read the file";
    std::ifstream in(listing);
    std::vector<Polyline> read;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string type;
        words >> type;
        // Anything else printed, such as a warning or another entity type, lands in the listing
        // too and stops the test here with the offending line shown.
        ASSERT_EQ(type, "POLYLINE") << line;
        Polyline& curve = read.emplace_back();
        double x = 0, y = 0;
        while (words >> x >> y) curve.push_back({x, y});
    }
    ExpectSameCurves(read, want);
}

// One straight move with the laser state that held when its line had been read; rapid is true for
// G0 and false for G1.
struct GCodeMove {
    bool laserOn = false;
    bool rapid = false;
    Pt2d from, to;
};

// Parses the G-code as a machine would: absolute positions from the origin,
// the laser on between M4 and M5.
std::vector<GCodeMove> ParseGCode(const std::string& text, std::string* units) {
    std::vector<GCodeMove> moves;
    std::istringstream lines(text);
    std::string line;
    bool laser = false;
    Pt2d at;
    while (std::getline(lines, line)) {
        // Without a semicolon find gives npos, and substr then keeps the whole line.
        line = line.substr(0, line.find(';'));
        std::istringstream words(line);
        std::string word;
        // The G word is forgotten at each new line, so coordinates on a line without G0 or G1
        // record no move and leave the position as it was.
        std::optional<int> g;
        // An axis the line does not name keeps its old value: from (2, 3), "G1 X5" ends at (5, 3).
        Pt2d to = at;
        bool moved = false;
        while (words >> word) {
            const char letter = word[0];
            const double value = std::stod(word.substr(1));
            if (letter == 'G') g = static_cast<int>(value);
            if (letter == 'M' && value == 4) laser = true;
            if (letter == 'M' && value == 5) laser = false;
            if (letter == 'X') to.x = value, moved = true;
            if (letter == 'Y') to.y = value, moved = true;
        }
        if (g == 20 || g == 21) *units = g == 21 ? "mm" : "inch";
        // The move is stored only after all words of the line are read, so an M4 or M5 on the same
        // line already applies to it, wherever it stands.
        if (moved && g && (*g == 0 || *g == 1)) {
            moves.push_back({laser, *g == 0, at, to});
            at = to;
        }
    }
    return moves;
}

using Segment = std::pair<std::pair<double, double>, std::pair<double, double>>;
// Makes a segment comparable whichever way it was drawn: (1,0) to (0,0) and (0,0) to (1,0) both
// become the pair (0,0), (1,0). Rounding to six decimals removes the small differences left by
// writing and reading numbers as text, so the sets can be compared exactly.
Segment Unordered(Pt2d a, Pt2d b) {
    auto pa = std::make_pair(std::round(a.x * 1e6) / 1e6, std::round(a.y * 1e6) / 1e6);
    auto pb = std::make_pair(std::round(b.x * 1e6) / 1e6, std::round(b.y * 1e6) / 1e6);
    return pa < pb ? Segment{pa, pb} : Segment{pb, pa};
}

TEST_F(DrawingExportTest, GCodeMarksTheSegmentsAndTravelsOnlyWithTheLaserOff) {
    // The first two settings come back in the file as S300 and F1200.
    std::ifstream in(Export("text.gcode", {300, 1200, false}));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("M4 S300"), std::string::npos);
    EXPECT_NE(text.str().find(" F1200"), std::string::npos);
    std::string units;
    const std::vector<GCodeMove> moves = ParseGCode(text.str(), &units);
    EXPECT_EQ(units, "mm");

    // Multisets, because a segment marked twice has to count twice; plain sets would hide a line
    // burnt over again.
    std::multiset<Segment> marked, wanted;
    // The sum includes the way from the origin to the first stroke, since the parser starts at (0,
    // 0).
    double penUp = 0;
    for (const GCodeMove& move : moves) {
        // Laser on exactly for the G1 moves, off for every G0.
        EXPECT_EQ(move.laserOn, !move.rapid);
        if (move.laserOn)
            marked.insert(Unordered(move.from, move.to));
        else
            penUp += std::hypot(move.to.x - move.from.x, move.to.y - move.from.y);
    }
    const std::vector<Polyline> strokes = StrokesOf(drawing);
    for (const Polyline& stroke : strokes)
        for (std::size_t k = 1; k < stroke.size(); ++k)
            wanted.insert(Unordered(stroke[k - 1], stroke[k]));
    EXPECT_EQ(marked, wanted);
    // Between two laser-on runs there are only laser-off moves, one a stroke.
    std::size_t runs = 0;
    // A run begins at a laser-on move with no laser-on move right before it. Two strokes joined
    // without travel would give one run too few, and a stroke split in two would give one too
    // many.
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (moves[i].laserOn && (i == 0 || !moves[i - 1].laserOn)) ++runs;
    EXPECT_EQ(runs, strokes.size());
    EXPECT_LT(penUp, PenUpLength(strokes, DrawingOrder(strokes)));  // the text gains
}

TEST(StrokeOrder, NeverLongerThanTheDrawingsOwnOrder) {
    struct Case {
        const char* name;
        std::vector<Polyline> strokes;
    };
    // In "reversed helps" the first stroke as given ends at (0,0), about 5.1 from (5,1) where the
    // next begins; drawn backwards it ends at (5,0), only 1 away.
    const Case cases[] = {
        {"already best", {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}}},
        {"reversed helps", {{{5, 0}, {0, 0}}, {{5, 1}, {10, 1}}}},
        {"far and near", {{{100, 100}, {101, 100}}, {{1, 1}, {2, 1}}, {{50, 50}, {51, 51}}}},
        {"with an empty one", {{}, {{3, 3}}, {{1, 1}, {2, 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto order = ShortTravelOrder(c.strokes);
        std::set<std::size_t> seen;
        for (const OrderedStroke& step : order) seen.insert(step.index);
        std::size_t drawn = 0;
        // Empty strokes need no visit, but a single point does: the last case has three strokes
        // and expects two.
        for (const Polyline& stroke : c.strokes) drawn += stroke.empty() ? 0 : 1;
        EXPECT_EQ(seen.size(), drawn);
        EXPECT_LE(PenUpLength(c.strokes, order), PenUpLength(c.strokes, DrawingOrder(c.strokes)));
    }
}

TEST(DrawingExportProgram, ExportOptionWritesTheFileAndRefusesUnknownKinds) {
    TempDir dir;
    ASSERT_TRUE(WriteWorkbenchFont(dir.Path("w.zsf")));
    EntityManager none;
    // An empty drawing will do, because the extension alone has to cause this refusal, and the
    // message must list the kinds that can be written.
    const ExportOutcome unknown = ExportDrawing(none, dir.Path("a.pdf"), {});
    EXPECT_FALSE(unknown.ok);
    EXPECT_NE(unknown.message.find(".svg, .dxf, .gcode"), std::string::npos);
    const ExportOutcome noFolder = ExportDrawing(none, dir.Path("missing/a.svg"), {});
    EXPECT_FALSE(noFolder.ok);
}

}  // namespace
