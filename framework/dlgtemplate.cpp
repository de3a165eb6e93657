#include "framework/dlgtemplate.h"

namespace {

constexpr int kScreenDpi = 96;

int MulDivRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

}  // namespace

AfxBaseUnits AfxGetDialogBaseUnits(const char16_t*, int pointSize) {
    // The dialog fonts in use are Song-style CJK fonts, whose Latin letters are
    // half as wide as the character height: the average width is height / 2.
    const int points = pointSize > 0 ? pointSize : 9;
    const int height = MulDivRounded(points, kScreenDpi, 72);
    return AfxBaseUnits{height / 2, height};
}

CRect AfxMapDialogRect(const AfxBaseUnits& units, int x, int y, int cx, int cy) {
    // Each edge is mapped on its own, so that adjacent controls stay adjacent.
    return CRect{MulDivRounded(x, units.x, 4), MulDivRounded(y, units.y, 8),
                 MulDivRounded(x + cx, units.x, 4), MulDivRounded(y + cy, units.y, 8)};
}
