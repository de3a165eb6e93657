/*
 * Checks how a font header and a character code give a cell's width, ascent and descent. The code
 * picks the single or double sizes, and the height is then multiplied by each ratio and by
 * kPercentFactor. Comparisons are exact, so the order of the multiplications and their rounding
 * count.
 */
#include "fontfile/cell_metrics.h"

#include <gtest/gtest.h>

namespace {

TEST(CellMetrics, PercentFactorIsTheExactFloat) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kPercentFactor), 0x3C23D70Au);
    EXPECT_EQ(static_cast<double>(kPercentFactor), 0.00999999977648258209228515625);
}

TEST(CellMetrics, ClassOfTheCodeSelectsTheSizes) {
    FontHead head = MakeNewFontHead(FontProperties{});
    head.fSingleWidth = 10;
    head.fSingleHeight = 20;
    head.fDoubleWidth = 24;
    head.fDoubleHeight = 30;
    struct Case {
        std::uint16_t code;
        float width, ascent, descent;
    };
    // The sizes switch between 255 and 256. With the default ratios 70 and 30, a height of 20
    // gives 14 and 6, and a height of 30 gives 21 and 9.
    const Case cases[] = {
        {0, 10, 14, 6},   {65, 10, 14, 6},     {255, 10, 14, 6},
        {256, 24, 21, 9}, {0xD6D0, 24, 21, 9}, {0xFF80, 24, 21, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const CellMetrics m = CellMetricsFor(head, c.code);
        EXPECT_EQ(m.fCharWidth, c.width);
        EXPECT_EQ(m.fAscent, c.ascent);
        EXPECT_EQ(m.fDescent, c.descent);
    }
}

TEST(CellMetrics, ProductsAreRoundedToSinglePrecisionAtEachStep) {
    FontHead head = MakeNewFontHead(FontProperties{});
    head.fSingleHeight = 20.1f;
    head.fAscentRatio = 70.1f;
    head.fDescentRatio = 29.9f;
    const CellMetrics m = CellMetricsFor(head, 'A');
    // The volatile floats make the products get computed from stored single-precision values.
    const volatile float h = 20.1f, ascent = 70.1f, descent = 29.9f;
    const float ascentProduct = h * ascent;  // rounded to float here
    const float descentProduct = h * descent;
    EXPECT_EQ(m.fAscent, ascentProduct * kPercentFactor);
    EXPECT_EQ(m.fDescent, descentProduct * kPercentFactor);
    // The same computed in double and rounded once differs, so the rule matters.
    EXPECT_NE(m.fAscent, static_cast<float>(double{20.1f} * double{70.1f} * 0.01));
}

}  // namespace
