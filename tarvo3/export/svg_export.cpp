/*
 * Writes the drawing as SVG text in two passes over its entities. The first gathers the extent,
 * which fixes the page size, the view box and the line about which y is mirrored; the second
 * writes the paths with those values.
 */
#include "tarvo3/export/svg_export.h"

#include <cstdio>

#include "kernel/document.h"

namespace {

// Shortest text that reads back as the same double.
std::string Number(double value) {
    char text[40];
    // Tries 6 digits first and adds one at a time; 17 are enough for any finite double. 0.1 stops
    // at once, one third needs 16.
    for (int digits = 6; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace

std::string DrawingToSvg(const EntityManager& drawing) {
    Box2d extent;
    for (std::size_t i = 0; i < drawing.Count(); ++i) extent.Add(drawing.At(i).Box());
    // An empty drawing gets a unit box, so the page is 2 by 2 mm with its margins rather than
    // without a proper extent.
    if (extent.IsEmpty()) extent = Box2d({0, 0}, {1, 1});
    // A stroke's width outside the extent would be cut off: a small margin.
    const double margin = 0.5;
    const double minX = extent.min.x - margin, minY = extent.min.y - margin;
    const double width = extent.Width() + 2 * margin, height = extent.Height() + 2 * margin;
    // For y from 10 to 30, minY is 9.5 and height 21, so mirror is 40: 10 becomes 30 and 30
    // becomes 10.
    const double mirror = minY + (minY + height);  // y in the document = mirror - y
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "mm\" height=\"" +
           Number(height) + "mm\" viewBox=\"" + Number(minX) + " " + Number(minY) + " " +
           Number(width) + " " + Number(height) + "\">\n";
    svg +=
        "<g fill=\"none\" stroke=\"black\" stroke-width=\"0.1\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\">\n";
    for (std::size_t i = 0; i < drawing.Count(); ++i) {
        std::string d;
        for (const T3Curve& curve : drawing.At(i).Curves()) {
            for (std::size_t k = 0; k < curve.points.size(); ++k) {
                const Pt2d& p = curve.points[k];
                // The first point of each curve starts a new subpath with M, so curves of one
                // entity are not joined.
                d += (k == 0 ? (d.empty() ? "M" : " M") : " L") + Number(p.x) + " " +
                     Number(mirror - p.y);
            }
        }
        if (!d.empty()) svg += "<path d=\"" + d + "\"/>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}
