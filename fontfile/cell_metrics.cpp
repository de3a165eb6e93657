#include "fontfile/cell_metrics.h"

CellMetrics CellMetricsFor(const FontHead& head, std::uint16_t code) {
    const bool single = IsSingleByteCode(code);
    const float width = single ? head.fSingleWidth : head.fDoubleWidth;
    const float height = single ? head.fSingleHeight : head.fDoubleHeight;
    // Each step is a float product, rounded to single precision as it is taken.
    const float ascentProduct = height * head.fAscentRatio;
    const float descentProduct = height * head.fDescentRatio;
    CellMetrics metrics;
    metrics.fCharWidth = width;
    metrics.fAscent = ascentProduct * kPercentFactor;
    metrics.fDescent = descentProduct * kPercentFactor;
    return metrics;
}
