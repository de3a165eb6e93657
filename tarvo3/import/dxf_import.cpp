/*
 * Reads DXF text through dxflib and gathers the shapes from its callbacks. The bytes first pass a
 * check of their opening group, then a screen that takes out records dxflib must not see, and only
 * the screened text is parsed. Entities that arrive in one call become a shape at once; polylines
 * and splines stay open until another entity, an end call or Finish closes them, and are flattened
 * then. Refused, damaged and undrawn entities do not fail the import but are listed as skipped.
 */
#include "tarvo3/import/dxf_import.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>

#include "interchange/bspline.h"
#include "interchange/flatten.h"
#include "interchange/printable_text.h"
#include "tarvo3/import/dxf_screen.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Far beyond any drawing. dxflib reads a number too large for a double as
// the largest double, and one it cannot read as 0, so a damaged file shows
// here as a huge value; curves through one would overflow to infinity.
constexpr double kLargestCoordinate = 1e15;

// The comparison is negated so that a NaN, which compares false with everything, is refused too.
bool Usable(std::initializer_list<double> values) {
    for (double v : values)
        if (!(std::fabs(v) <= kLargestCoordinate)) return false;
    return true;
}

// Collects the shapes while dxflib reads. A polyline and a spline arrive in
// several calls, so each is kept open until its entity ends.
class DxfCollector : public DL_CreationAdapter {
  public:
    explicit DxfCollector(double tolerance)
        : m_tolerance(tolerance), m_budget(interchange::kDefaultPointBudget) {}

    ImportedDrawing Finish() {
        // The last polyline or spline may still be open when the reading ends. The drawing is
        // moved out below, so this can be called only once.
        FinishOpenEntity();
        for (const auto& [kind, count] : m_skipped)
            m_drawing.skipped.push_back(std::to_string(count) + " " + kind);
        return std::move(m_drawing);
    }
    int Damaged() const { return m_damaged; }
    bool BudgetSpent() const { return m_budget.Spent(); }

    void addBlock(const DL_BlockData&) override {
        FinishOpenEntity();
        // The entities of a block definition come through the same add calls as the model space;
        // this flag is how Begin tells them apart.
        m_inBlock = true;
    }
    void endBlock() override {
        FinishOpenEntity();
        m_inBlock = false;
    }

    void addLine(const DL_LineData& d) override {
        if (!Begin("LINE")) return;
        if (!Usable({d.x1, d.y1, d.x2, d.y2})) return Damage();
        Add({T3Curve{0, {{d.x1, d.y1}, {d.x2, d.y2}}}});  // world coordinates
    }

    void addArc(const DL_ArcData& d) override {
        if (!Begin("ARC")) return;
        if (!Usable({d.cx, d.cy, d.radius, d.angle1, d.angle2}) || !(d.radius > 0)) return Damage();
        // Counter-clockwise from start to end, the angles reduced first: a huge
        // angle would take forever to step down by turns.
        const double a0 = flatten::ReducedAngle(std::fmod(d.angle1, 360.0) * kDegree);
        double a1 = flatten::ReducedAngle(std::fmod(d.angle2, 360.0) * kDegree);
        // An arc from 350 to 10 degrees thus sweeps 20 degrees through 0, and equal angles give a
        // full turn.
        if (a1 <= a0) a1 += 2 * std::numbers::pi;
        // The arc is flattened in object coordinates and turned afterwards, so counter-clockwise
        // keeps its meaning in a mirrored drawing.
        AddOcs(flatten::EllipseArc({d.cx, d.cy}, {d.radius, 0}, {0, d.radius}, a0, a1, m_tolerance,
                                   &m_budget));
    }

    void addCircle(const DL_CircleData& d) override {
        if (!Begin("CIRCLE")) return;
        if (!Usable({d.cx, d.cy, d.radius}) || !(d.radius > 0)) return Damage();
        AddOcs(
            flatten::Ellipse({d.cx, d.cy}, {d.radius, 0}, {0, d.radius}, m_tolerance, &m_budget));
    }

    // The centre and the major axis are in world coordinates; the minor axis is
    // the normal × major axis, scaled by the ratio.
    void addEllipse(const DL_EllipseData& d) override {
        if (!Begin("ELLIPSE")) return;
        // A major axis of length zero would leave the minor axis without a direction.
        if (!Usable({d.cx, d.cy, d.mx, d.my, d.ratio, d.angle1, d.angle2}) || !(d.ratio > 0) ||
            (d.mx == 0 && d.my == 0)) {
            return Damage();
        }
        const double sign = NormalZ() < 0 ? -1.0 : 1.0;
        const Pt2d u{d.mx, d.my};
        const Pt2d v{-d.my * d.ratio * sign, d.mx * d.ratio * sign};
        // Tested on the angles as given, because 0 and 2 pi are the same angle once reduced. The
        // tolerance allows for rounding in the file: an end of 6.2831853072 misses 2 pi by about
        // 2e-11 and still makes a whole ellipse.
        const bool whole =
            std::fabs(d.angle2 - d.angle1 - 2 * std::numbers::pi) < 1e-9 || d.angle2 == d.angle1;
        const double t0 = flatten::ReducedAngle(d.angle1);
        double t1 = flatten::ReducedAngle(d.angle2);
        std::vector<Pt2d> points;
        if (whole) {
            points = flatten::Ellipse({d.cx, d.cy}, u, v, m_tolerance, &m_budget);
        } else {
            if (t1 <= t0) t1 += 2 * std::numbers::pi;
            points = flatten::EllipseArc({d.cx, d.cy}, u, v, t0, t1, m_tolerance, &m_budget);
        }
        Add({T3Curve{0, std::move(points)}});
    }

    void addPolyline(const DL_PolylineData& d) override {
        if (!Begin("POLYLINE")) return;
        // 3D polylines (8) and meshes (16, 64) have world coordinates.
        m_polyline = OpenPolyline{(d.flags & 1) != 0, (d.flags & (8 | 16 | 64)) != 0, {}};
    }
    void addVertex(const DL_VertexData& d) override {
        // The vertices of a polyline that Begin turned away still arrive; with nothing open they
        // are dropped.
        if (!m_polyline) return;
        if (!Usable({d.x, d.y, d.bulge})) {
            // Leaving out just this vertex would draw a wrong outline, so the whole polyline is
            // given up and counts as one damaged entity when it is closed.
            m_polyline->damaged = true;
            return;
        }
        m_polyline->vertices.push_back({{d.x, d.y}, d.bulge});
    }

    void addSpline(const DL_SplineData& d) override {
        if (!Begin("SPLINE")) return;
        m_spline = BSpline{};
        m_spline->degree = static_cast<int>(d.degree);
    }
    void addControlPoint(const DL_ControlPointData& d) override {
        // As with vertices, the points of a spline inside a block find nothing open and are
        // dropped.
        if (!m_spline) return;
        m_spline->controlPoints.push_back({d.x, d.y});
        // One weight goes in for each control point, so the two lists stay the same length.
        m_spline->weights.push_back(d.w);
    }
    void addKnot(const DL_KnotData& d) override {
        if (m_spline) m_spline->knots.push_back(d.k);
    }
    void addFitPoint(const DL_FitPointData& d) override {
        if (m_spline) m_splineFitPoints.push_back({d.x, d.y});
    }

    // Either call may come when nothing is open; it then does nothing.
    void endEntity() override { FinishOpenEntity(); }
    void endSequence() override { FinishOpenEntity(); }

    // Entities the host does not draw.
    void addPoint(const DL_PointData&) override { Skip("POINT"); }
    void addXLine(const DL_XLineData&) override { Skip("XLINE"); }
    void addRay(const DL_RayData&) override { Skip("RAY"); }
    void addInsert(const DL_InsertData&) override { Skip("INSERT"); }
    void addText(const DL_TextData&) override { Skip("TEXT"); }
    void addMText(const DL_MTextData&) override { Skip("MTEXT"); }
    void addSolid(const DL_SolidData&) override { Skip("SOLID"); }
    void addTrace(const DL_TraceData&) override { Skip("TRACE"); }
    void add3dFace(const DL_3dFaceData&) override { Skip("3DFACE"); }
    void addHatch(const DL_HatchData&) override { Skip("HATCH"); }
    void addImage(const DL_ImageData&) override { Skip("IMAGE"); }
    void addLeader(const DL_LeaderData&) override { Skip("LEADER"); }
    // All the kinds of dimension share one name, so that they add up to a single count.
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override {
        Skip("DIMENSION");
    }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override {
        Skip("DIMENSION");
    }
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override {
        Skip("DIMENSION");
    }
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override {
        Skip("DIMENSION");
    }
    void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override {
        Skip("DIMENSION");
    }
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override {
        Skip("DIMENSION");
    }
    void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override {
        Skip("DIMENSION");
    }

  private:
    struct Vertex {
        Pt2d point;
        // Belongs to the segment that leaves this vertex; on the last vertex it shapes the closing
        // segment and is unused when the polyline is open.
        double bulge;
    };
    struct OpenPolyline {
        bool closed = false;
        // True when the points are already in world coordinates and must not be turned by Ocs.
        bool world = false;
        std::vector<Vertex> vertices;
        bool damaged = false;
    };

    // Starts an entity of the model space; false (and counted) inside a block.
    bool Begin(const char* kind) {
        // Closes the entity before this one, so that the points of two entities cannot mix.
        FinishOpenEntity();
        if (m_inBlock) {
            Skip(std::string(kind) + " in a block");
            return false;
        }
        return true;
    }
    void Skip(const std::string& kind) {
        // An undrawn entity ends an open polyline or spline too. The block flag is not looked at
        // here: a TEXT inside a block counts as plain TEXT, while a LINE there is counted by Begin
        // as "LINE in a block".
        FinishOpenEntity();
        ++m_skipped[kind];
    }
    // Returns nothing, so a caller can count the damage and leave in one statement.
    void Damage() { ++m_damaged; }

    // An entity without an extrusion has the normal +z.
    double NormalZ() { return getExtrusion() ? getExtrusion()->getDirection()[2] : 1.0; }
    // Arcs, circles and polylines lie in their object coordinate system; of its
    // normals only +z and -z (a mirrored drawing) keep them in the plane, and
    // -z turns x around.
    Pt2d Ocs(Pt2d p) { return NormalZ() < 0 ? Pt2d{-p.x, p.y} : p; }
    void AddOcs(std::vector<Pt2d> points) {
        for (Pt2d& p : points) p = Ocs(p);
        Add({T3Curve{0, std::move(points)}});
    }
    void Add(Shape shape) { m_drawing.shapes.push_back(std::move(shape)); }

    void FinishOpenEntity() {
        if (m_polyline) {
            // The open state is taken out and reset before the work starts, so an early return for
            // damage leaves nothing open behind it.
            OpenPolyline polyline = std::move(*m_polyline);
            m_polyline.reset();
            FinishPolyline(polyline);
        }
        if (m_spline) {
            BSpline spline = std::move(*m_spline);
            m_spline.reset();
            FinishSpline(spline);
        }
    }

    void FinishPolyline(const OpenPolyline& polyline) {
        const auto& v = polyline.vertices;
        if (polyline.damaged || v.size() < 2) return Damage();
        // The start point is put in by hand, and each segment then carries on from the end of the
        // one before. A closed polyline of four vertices gets three segments from the loop and the
        // fourth, back to the first vertex, from the closing step.
        std::vector<Pt2d> points{v.front().point};
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            flatten::BulgeTo(points, v[i].point, v[i + 1].point, v[i].bulge, m_tolerance,
                             &m_budget);
        if (polyline.closed)
            flatten::BulgeTo(points, v.back().point, v.front().point, v.back().bulge, m_tolerance,
                             &m_budget);
        if (polyline.world)
            Add({T3Curve{0, std::move(points)}});
        else
            AddOcs(std::move(points));
    }

    void FinishSpline(BSpline& spline) {
        // Emptied before any return below, or the next spline would inherit these points.
        std::vector<Pt2d> fit = std::move(m_splineFitPoints);
        m_splineFitPoints.clear();
        // A single point out of range, control or fit, gives up the whole spline.
        for (const auto* points : {&spline.controlPoints, &fit})
            for (const Pt2d& p : *points)
                if (!Usable({p.x, p.y})) return Damage();
        if (spline.controlPoints.empty() && fit.size() >= 2) {
            // Only the points the curve passes through: drawn through them.
            Add({T3Curve{0, std::move(fit)}});
            return;
        }
        // A text that is not empty means the spline cannot be used. One with no control points and
        // fewer than two fit points also gets this far. This must come before the flattening,
        // which works on the spline as it stands after this call.
        if (!NormaliseSpline(spline).empty()) return Damage();
        Add({T3Curve{0, FlattenSpline(spline, m_tolerance, &m_budget)}});
    }

    double m_tolerance;
    // One budget for the whole drawing, not for each entity: every curve flattened draws on what
    // the earlier ones left.
    interchange::PointBudget m_budget;
    ImportedDrawing m_drawing;
    // Sorted by kind, so the skipped list comes out in the order of the names and not in that of
    // the file.
    std::map<std::string, int> m_skipped;
    int m_damaged = 0;
    bool m_inBlock = false;
    std::optional<OpenPolyline> m_polyline;
    std::optional<BSpline> m_spline;
    std::vector<Pt2d> m_splineFitPoints;
};

// dxflib reads any text without complaint; a DXF file begins with a group of
// code 0 and value SECTION, or with comments (999) before it.
std::string WhyNotDxf(const std::string& bytes) {
    // rfind from position 0 only tests the start of the bytes. Binary files are caught first so
    // that their message can say what to do.
    if (bytes.rfind("AutoCAD Binary DXF", 0) == 0)
        return "binary DXF is not supported; save the drawing as ASCII DXF";
    std::istringstream in(bytes);
    std::string code, value;
    auto trim = [](std::string s) {
        const auto first = s.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return std::string();
        return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
    };
    // Lines are taken in pairs, code then value. Both are trimmed, since codes are often padded ("
    // 0") and lines may end in a carriage return. The first pair that is no comment decides.
    while (std::getline(in, code) && std::getline(in, value)) {
        code = trim(code);
        if (code == "999") continue;
        if (code == "0" && trim(value) == "SECTION") return {};
        break;
    }
    return "not a DXF drawing (it does not begin with a SECTION)";
}

}  // namespace

ImportResult ImportDxf(const std::string& bytes, const std::string& name,
                       const ImportOptions& options) {
    if (const std::string why = WhyNotDxf(bytes); !why.empty())
        return ImportResult::Failure(name + ": " + why);
    // dxflib sees only the screened text; what the screen took out is kept in refused and reported
    // below.
    const ScreenedDxf screened = ScreenDxf(bytes);
    DxfCollector collector(options.tolerance);
    std::istringstream in(screened.text);
    DL_Dxf dxf;
    try {
        if (!dxf.in(in, &collector))
            return ImportResult::Failure(name + ": dxflib could not read it");
    } catch (const std::exception& e) {
        return ImportResult::Failure(name + ": dxflib could not read it (" +
                                     interchange::PrintableLine(e.what()) + ")");
    }
    if (collector.BudgetSpent())
        return ImportResult::Failure(name + ": the drawing needs more than " +
                                     std::to_string(interchange::kDefaultPointBudget) +
                                     " points at the import tolerance");
    ImportResult result;
    result.drawing = collector.Finish();
    for (const std::string& why : screened.refused)
        result.drawing.skipped.push_back("refused " + why);
    // Asked after Finish, which may itself find the last open entity damaged.
    if (collector.Damaged() > 0)
        result.drawing.skipped.push_back(std::to_string(collector.Damaged()) + " damaged entities");
    return result;
}
