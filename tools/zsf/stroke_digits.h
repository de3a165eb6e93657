#pragma once
// Numbers drawn as strokes (seven-segment digits), so that an image can be
// labelled without a typeface, the same way in SVG and PNG.
#include <QPointF>
#include <vector>

// The strokes of number's decimal digits, in output units (y downwards),
// centred on centre, height tall.
std::vector<std::vector<QPointF>> NumberStrokes(int number, QPointF centre, double height);
