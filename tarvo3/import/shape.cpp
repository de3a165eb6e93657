/*
 * Sums up an imported drawing: the box around its points and one line of text naming what was
 * skipped.
 */
#include "tarvo3/import/shape.h"

Box2d ImportedDrawing::Extent() const {
    Box2d extent;
    for (const Shape& shape : shapes)
        for (const T3Curve& curve : shape)
            for (const Pt2d& p : curve.points) extent.Add(p);
    return extent;
}

std::string ImportedDrawing::SkippedList() const {
    std::string list;
    // With nothing skipped the text stays empty.
    for (const std::string& what : skipped) list += (list.empty() ? "" : ", ") + what;
    return list;
}
