#pragma once
// The picture of the metrics help dialog: a sample capital letter in its
// character cell, with the lines and distances that the dialog's labels name.
#include "help/bitmap/paletted_canvas.h"

constexpr int kMetricsPictureWidth = 307;
constexpr int kMetricsPictureHeight = 306;

// Where each mark lies, in pixels from the picture's top-left corner.
struct MetricsPictureLayout {
    // Character cell.
    int cellLeft, cellRight;
    int ascentRow, baseRow, descentRow;
    // The sample letter's extent (the grey box); it stands on the base line.
    int glyphLeft, glyphRight, glyphTop;
    // Right edge of the real-size box (left side bearing + glyph + right side bearing).
    int realSizeRight;
    // Dimension arrows.
    int cellWidthArrowRow;
    int charHeightArrowColumn;
    int ascentDescentArrowColumn;
    int bearingArrowRow;
    // Rows at which the labels to the right of the picture point at it.
    int ascentLabelRow, charHeightLabelRow, baseLabelRow, descentLabelRow;
};

MetricsPictureLayout ComputeMetricsPictureLayout();
PalettedCanvas DrawMetricsPicture(const MetricsPictureLayout& layout);
