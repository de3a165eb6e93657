/*
 * Checks how FitCell turns a character cell and a window size into a view scale and centre. The
 * expected scale is the larger of cell width over window width and cell height over window height,
 * times 1.3, where the height is ascent plus descent. The centre lies at x = 0 and half of ascent
 * minus descent. The first table covers ordinary cells, the second covers sizes that cannot be
 * divided or compared, and the last test pins the float arithmetic.
 */
#include "preview/cell_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(CellFit, ScaleAndCentreOfTheCell) {
    struct Case {
        const char* name;
        float width, ascent, descent;
        int w, h;
        double scale, centreY;
    };
    // With ascent 8 and descent 2 the height is 10, so 10 / 300 beats 10 / 400, and the centre is
    // (8 - 2) / 2 = 3. A width of 40 gives 40 / 400, which beats 10 / 300.
    const Case cases[] = {
        // The height term is the larger: 1.3 x 10 / 300.
        {"new preview", 10, 10, 0, 400, 300, 13.0 / 300, 5},
        {"ascent 8 descent 2", 10, 8, 2, 400, 300, 10.0 / 300 * 1.3, 3},
        {"the width term is the larger", 40, 10, 0, 400, 300, 40.0 / 400 * 1.3, 5},
        {"height from the single-precision sum", 20, 14, 6, 400, 300, 20.0 / 300 * 1.3, 4},
        // A cell without height still fits its width.
        {"no height", 10, 0, 0, 400, 300, 10.0 / 400 * 1.3, 0},
        {"no width", 0, 10, 0, 400, 300, 10.0 / 300 * 1.3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CellFit fit = FitCell(c.width, c.ascent, c.descent, c.w, c.h);
        ASSERT_TRUE(fit.hasScale);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.center.x, 0.0);
        EXPECT_DOUBLE_EQ(fit.center.y, c.centreY);
    }
}

// A zero cell or a window without area must not give a scale of 0, infinity or
// not-a-number: the drawing context would keep a stale scale or draw nothing.
TEST(CellFit, ZeroSizesFallBackToASoundView) {
    struct Case {
        const char* name;
        float width, ascent, descent;
        int w, h;
        bool hasScale;
        double scale, centreY;
    };
    // The 10 x 10 cell stands in for the scale alone. The negative cell still centres on its own
    // ascent: -5 / 2 = -2.5.
    const Case cases[] = {
        {"zero cell: a new preview's cell is fitted", 0, 0, 0, 400, 300, true, 13.0 / 300, 0},
        {"negative cell counts as none", -10, -5, 0, 400, 300, true, 13.0 / 300, -2.5},
        {"window without height: the width decides", 10, 10, 0, 400, 0, true, 10.0 / 400 * 1.3, 5},
        {"window without width: the height decides", 10, 10, 0, 0, 300, true, 10.0 / 300 * 1.3, 5},
        {"zero cell in a flat window", 0, 0, 0, 400, 0, true, 10.0 / 400 * 1.3, 0},
        {"window without area: the scale is kept", 10, 10, 0, 0, 0, false, 0, 5},
        {"not-a-number ascent: the width decides, centre on the base line", 10, kNaN, 0, 400, 300,
         true, 10.0 / 400 * 1.3, 0},
        {"infinite width: the height decides", kInf, 10, 0, 400, 300, true, 10.0 / 300 * 1.3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CellFit fit = FitCell(c.width, c.ascent, c.descent, c.w, c.h);
        EXPECT_EQ(fit.hasScale, c.hasScale);
        // Without a scale the scale field is not compared, but the centre below must still be
        // finite and right.
        if (c.hasScale) {
            EXPECT_TRUE(std::isfinite(fit.scale));
            EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        }
        EXPECT_TRUE(std::isfinite(fit.center.y));
        EXPECT_DOUBLE_EQ(fit.center.y, c.centreY);
    }
}

TEST(CellFit, SumAndDifferenceAreSinglePrecision) {
    // 0.1f + 0.2f rounds in float to 0.300000012, not to the double sum.
    const CellFit fit = FitCell(0.0f, 0.2f, 0.1f, 0, 100);
    // The zero width and window width leave the height term alone to decide. EXPECT_EQ allows no
    // rounding slack, so the expected value divides first and then multiplies by 1.3.
    EXPECT_EQ(fit.scale, static_cast<double>(0.2f + 0.1f) / 100 * 1.3);
    EXPECT_EQ(fit.center.y, static_cast<double>(0.2f - 0.1f) * 0.5);
}

}  // namespace
