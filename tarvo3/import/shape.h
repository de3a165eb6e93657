#pragma once
// What an import makes of a drawing: one shape per drawn thing (a path, a
// circle, a DXF entity, a font glyph), each a group of polylines that becomes
// one entity of the host's document.
#include <string>
#include <vector>

#include "kernel/entity.h"

using Shape = std::vector<T3Curve>;

struct ImportedDrawing {
    std::vector<Shape> shapes;
    // What the file held that the host does not draw, e.g. "2 TEXT"; empty when
    // everything was imported.
    std::vector<std::string> skipped;

    Box2d Extent() const;             // of every point of every shape
    std::string SkippedList() const;  // "2 TEXT, 1 image"
};

struct ImportOptions {
    // Largest distance between a curve and its polyline, in drawing units.
    double tolerance = 0.01;
};

// The result of reading one drawing file: the drawing, or why it could not be read.
struct ImportResult {
    ImportedDrawing drawing;
    std::string error;  // empty on success

    static ImportResult Failure(std::string why) { return ImportResult{{}, std::move(why)}; }
    bool Ok() const { return error.empty(); }
};
