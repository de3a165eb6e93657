/*
 * Flattens the drawing into strokes and writes them as a G-code program. The strokes are put into
 * an order with short travel, the figures are computed from that order, and then each stroke is
 * written as a fast move, laser on, marking moves, laser off. Coordinates are scaled when inches
 * are asked for, while the figures stay in drawing units.
 */
#include "tarvo3/export/gcode_export.h"

#include <cmath>
#include <cstdio>

#include "kernel/document.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Up to 6 decimals, without trailing zeros: "12.5", "-0.000125", "3".
std::string Number(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point has stopped the loop above, so whole numbers keep their zeros: "10.000000" becomes
    // "10." and then "10".
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0000001 prints as "-0.000000" and is stripped to "-0".
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

std::vector<Polyline> StrokesOf(const EntityManager& drawing) {
    std::vector<Polyline> strokes;
    for (std::size_t i = 0; i < drawing.Count(); ++i)
        for (const T3Curve& curve : drawing.At(i).Curves())
            if (!curve.points.empty()) strokes.push_back(curve.points);
    return strokes;
}

std::string DrawingToGCode(const std::vector<Polyline>& strokes, const GCodeSettings& settings,
                           GCodeFigures* figures) {
    const std::vector<OrderedStroke> order = ShortTravelOrder(strokes);
    // Applies to coordinates only: 25.4 mm becomes X1, but the feed is written as given.
    const double scale = settings.inches ? 1 / kMillimetresPerInch : 1;
    auto xy = [&](Pt2d p) { return "X" + Number(p.x * scale) + " Y" + Number(p.y * scale); };

    GCodeFigures local;
    GCodeFigures& f = figures ? *figures : local;
    // Cleared first, because marked is summed up below and the caller's struct may hold old
    // figures.
    f = {};
    f.strokes = order.size();
    f.penUp = PenUpLength(strokes, order);
    f.penUpAsDrawn = PenUpLength(strokes, DrawingOrder(strokes));
    for (const Polyline& stroke : strokes)
        for (std::size_t k = 1; k < stroke.size(); ++k)
            f.marked += std::hypot(stroke[k].x - stroke[k - 1].x, stroke[k].y - stroke[k - 1].y);

    std::string out;
    out += "; Tarvo drawing for a GRBL-style laser: " + std::to_string(f.strokes) +
           " strokes, laser-off travel " + Number(f.penUp) + " mm (" + Number(f.penUpAsDrawn) +
           " mm in drawing order)\n";
    out += settings.inches ? "G20 ; inches\n" : "G21 ; millimetres\n";
    out += "G90 ; absolute positions\nM5 ; laser off\n";
    const std::string on = "M4 S" + Number(settings.power) + "\n";
    const std::string feed = " F" + Number(settings.feed);
    for (const OrderedStroke& step : order) {
        const Polyline& stroke = strokes[step.index];
        // Counts points from the end where marking starts: in a reversed stroke of 4 points,
        // point(0) is stroke[3].
        const auto point = [&](std::size_t k) {
            return stroke[step.reversed ? stroke.size() - 1 - k : k];
        };
        out += "G0 " + xy(point(0)) + "\n";
        out += on;
        // A lone point is marked as a move onto itself.
        if (stroke.size() == 1) out += "G1 " + xy(point(0)) + feed + "\n";
        // Only the first G1 of a stroke carries the feed, which stays in force for the moves after
        // it.
        for (std::size_t k = 1; k < stroke.size(); ++k)
            out += "G1 " + xy(point(k)) + (k == 1 ? feed : std::string()) + "\n";
        out += "M5\n";
    }
    out += "M2 ; end\n";
    return out;
}
