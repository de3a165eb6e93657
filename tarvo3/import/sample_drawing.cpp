/*
 * Builds each letter from fixed coordinates with its left edge at x = 0, then shifts the second
 * and third by 10 and 20 so that they stand side by side.
 */
#include "tarvo3/import/sample_drawing.h"

#include <cmath>
#include <numbers>

namespace {

Shape Moved(Shape shape, double dx) {
    for (T3Curve& c : shape)
        for (Pt2d& p : c.points) p.x += dx;
    return shape;
}

Shape LetterZ() {
    return {T3Curve{0, {{0, 10}, {6, 10}, {0, 0}, {6, 0}}}};
}

Shape LetterY() {
    return {T3Curve{0, {{0, 10}, {3, 5}, {6, 10}}}, T3Curve{0, {{3, 5}, {3, 0}}}};
}

// The stem, then the bowl (a half circle of radius 2.5 from (0, 10) round to
// (0, 5)) and the leg.
Shape LetterR() {
    T3Curve bowl{0, {{0, 0}, {0, 10}, {3, 10}}};
    for (int i = 1; i < 16; ++i) {
        // The angle falls from a quarter turn to minus a quarter turn; i = 8 gives angle 0 and the
        // point (5.5, 7.5). The arc's two ends are added as exact points instead.
        const double a = std::numbers::pi / 2 - std::numbers::pi * i / 16;
        bowl.points.push_back({3 + 2.5 * std::cos(a), 7.5 + 2.5 * std::sin(a)});
    }
    bowl.points.push_back({3, 5});
    bowl.points.push_back({0, 5});
    return {bowl, T3Curve{0, {{3, 5}, {6, 0}}}};
}

}  // namespace

ImportedDrawing SampleDrawing() {
    ImportedDrawing drawing;
    drawing.shapes.push_back(LetterZ());
    drawing.shapes.push_back(Moved(LetterY(), 10));
    drawing.shapes.push_back(Moved(LetterR(), 20));
    return drawing;
}
