#pragma once
// The drawing as G-code for GRBL-style laser machines: absolute moves in mm
// (or inches); each stroke reached with G0 while the laser is off (M5), then
// marked with G1 moves at the feed with the laser on (M4, dynamic power, at S
// power). The strokes are marked in an order with short moves between them
// (see stroke_order.h), from the machine's origin.
#include <string>
#include <vector>

#include "tarvo3/export/stroke_order.h"

class EntityManager;

struct GCodeSettings {
    double power = 1000;  // S of M4
    double feed = 1000;   // F of G1, units a minute
    bool inches = false;  // G20 instead of G21; drawing units are mm
};

struct GCodeFigures {
    std::size_t strokes = 0;
    double penUp = 0;         // of the order written, drawing units
    double penUpAsDrawn = 0;  // of the drawing's own order
    double marked = 0;        // length with the laser on
};

// The curves of every entity, in drawing order: the strokes a machine marks.
std::vector<Polyline> StrokesOf(const EntityManager& drawing);

std::string DrawingToGCode(const std::vector<Polyline>& strokes, const GCodeSettings& settings,
                           GCodeFigures* figures);
