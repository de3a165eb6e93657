/*
 * Lays out an integer's decimal digits side by side as polylines, scaling each digit from a table
 * of unit-cell strokes and flipping it to downward y.
 */
#include "tools/zsf/stroke_digits.h"

#include <string>

namespace {

// Each digit's strokes in a cell 1 wide and 2 tall, y upwards from its foot.
using DigitStrokes = std::vector<std::vector<QPointF>>;
const DigitStrokes& Digit(char digit) {
    static const DigitStrokes kDigits[10] = {
        {{{0, 2}, {1, 2}, {1, 0}, {0, 0}, {0, 2}}},
        {{{0.5, 2}, {0.5, 0}}},
        {{{0, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}, {1, 0}}},
        {{{0, 2}, {1, 2}, {1, 0}, {0, 0}}, {{0, 1}, {1, 1}}},
        {{{0, 2}, {0, 1}, {1, 1}}, {{1, 2}, {1, 0}}},
        {{{1, 2}, {0, 2}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
        {{{1, 2}, {0, 2}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {{{0, 2}, {1, 2}, {1, 0}}},
        {{{0, 0}, {1, 0}, {1, 2}, {0, 2}, {0, 0}}, {{0, 1}, {1, 1}}},
        {{{1, 1}, {0, 1}, {0, 2}, {1, 2}, {1, 0}, {0, 0}}},
    };
    return kDigits[digit - '0'];
}

}  // namespace

std::vector<std::vector<QPointF>> NumberStrokes(int number, QPointF centre, double height) {
    // A negative number is drawn as 0, so the string holds nothing but '0' to '9', which Digit
    // needs for its table index.
    const std::string digits = std::to_string(number < 0 ? 0 : number);
    const double unit = height / 2, gap = unit * 0.6;
    // With height 10 and number 12, unit is 5 and gap 3, so width is 13 and the first digit starts
    // 6.5 left of centre.
    const double width = digits.size() * unit + (digits.size() - 1) * gap;
    std::vector<std::vector<QPointF>> strokes;
    double left = centre.x() - width / 2;
    for (const char digit : digits) {
        for (const std::vector<QPointF>& stroke : Digit(digit)) {
            std::vector<QPointF>& placed = strokes.emplace_back();
            // The flip puts a digit's foot (y 0) at centre.y() + height / 2.
            for (const QPointF& p : stroke)
                placed.push_back({left + p.x() * unit, centre.y() + height / 2 - p.y() * unit});
        }
        left += unit + gap;
    }
    return strokes;
}
