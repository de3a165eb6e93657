#pragma once
// The drawing the host shows when it is given none: the stroke letters Z, Y
// and R, 10 drawing units high, side by side on the base line y = 0, one
// entity each.
#include "tarvo3/import/shape.h"

ImportedDrawing SampleDrawing();

// The letters of the sample drawing, in the order of its shapes.
constexpr char kSampleLetters[] = "ZYR";
