#include "help/bitmap/metrics_picture.h"

#include <cmath>

namespace {

// Help dialog template, in dialog units: the picture control and the labels
// around it. The marks are placed so that each label stands beside its mark.
constexpr double kPictureTopDu = 19;
constexpr double kPictureLeftDu = 39;
constexpr double kPictureSizeDu = 136;
constexpr double kLabelHeightDu = 8;
constexpr double kAscentLabelTopDu = 73;
constexpr double kCharHeightLabelTopDu = 87;
constexpr double kBaseLabelTopDu = 116;
constexpr double kDescentLabelTopDu = 127;
constexpr double kCharWidthLabelLeftDu = 74;
constexpr double kCharWidthLabelWidthDu = 61;

// Picture row beside the middle of a label whose top is at `topDu`.
int RowBesideLabel(double topDu) {
    const double middle = topDu + kLabelHeightDu / 2 - kPictureTopDu;
    return static_cast<int>(std::lround(middle * kMetricsPictureHeight / kPictureSizeDu));
}

int ColumnOf(double xDu) {
    return static_cast<int>(
        std::lround((xDu - kPictureLeftDu) * kMetricsPictureWidth / kPictureSizeDu));
}

constexpr DashPattern kRedDash{4, 4, 0};
// Blue dashes fill the red line's gaps where the real-size box lies on a cell line.
constexpr DashPattern kBlueDash{4, 4, 4};
constexpr int kArrowHeadLength = 7;
constexpr int kArrowHeadHalfWidth = 3;

void ArrowHead(PalettedCanvas& c, int tipX, int tipY, int dirX, int dirY) {
    // dir is the unit direction the arrow points in (one of the four axes).
    const int baseX = tipX - dirX * kArrowHeadLength;
    const int baseY = tipY - dirY * kArrowHeadLength;
    c.Triangle(tipX, tipY, baseX + dirY * kArrowHeadHalfWidth, baseY + dirX * kArrowHeadHalfWidth,
               baseX - dirY * kArrowHeadHalfWidth, baseY - dirX * kArrowHeadHalfWidth, kBlack);
}

// A dimension between two parallel lines: a shaft with a head at each end,
// the tips touching the lines.
void HorizontalDimension(PalettedCanvas& c, int x0, int x1, int y) {
    c.HorizontalLine(x0 + 1, x1 - 1, y, kBlack);
    ArrowHead(c, x0 + 1, y, -1, 0);
    ArrowHead(c, x1 - 1, y, 1, 0);
}

void VerticalDimension(PalettedCanvas& c, int x, int y0, int y1) {
    c.VerticalLine(x, y0 + 1, y1 - 1, kBlack);
    ArrowHead(c, x, y0 + 1, 0, -1);
    ArrowHead(c, x, y1 - 1, 0, 1);
}

void SampleLetterA(PalettedCanvas& c, const MetricsPictureLayout& l) {
    const int apexX = (l.glyphLeft + l.glyphRight) / 2;
    const int thickness = 2;
    // Strokes are inset by the pen's half width so the grey box touches their outside.
    const int left = l.glyphLeft + 1;
    const int right = l.glyphRight - 1;
    const int top = l.glyphTop + 1;
    const int bottom = l.baseRow - 1;
    c.Line(left, bottom, apexX, top, kBlack, thickness);
    c.Line(apexX, top, right, bottom, kBlack, thickness);
    // The cross bar, 60 % of the way down, ends on the two strokes.
    const int barY = top + (bottom - top) * 6 / 10;
    const double t = static_cast<double>(barY - top) / (bottom - top);
    const int barLeft = static_cast<int>(std::lround(apexX + (left - apexX) * t));
    const int barRight = static_cast<int>(std::lround(apexX + (right - apexX) * t));
    c.Line(barLeft, barY, barRight, barY, kBlack, thickness);
}

}  // namespace

MetricsPictureLayout ComputeMetricsPictureLayout() {
    MetricsPictureLayout l{};
    l.ascentLabelRow = RowBesideLabel(kAscentLabelTopDu);
    l.charHeightLabelRow = RowBesideLabel(kCharHeightLabelTopDu);
    l.baseLabelRow = RowBesideLabel(kBaseLabelTopDu);
    l.descentLabelRow = RowBesideLabel(kDescentLabelTopDu);

    // The base line lies beside its label; the ascent and descent arrows, which
    // meet on the base line, have their middles beside their labels.
    l.baseRow = l.baseLabelRow;
    l.ascentRow = 2 * l.ascentLabelRow - l.baseRow;
    l.descentRow = 2 * l.descentLabelRow - l.baseRow;

    // The cell is centred under the width label above the picture.
    const int cellMiddle = ColumnOf(kCharWidthLabelLeftDu + kCharWidthLabelWidthDu / 2);
    const int cellHalfWidth = 102;
    l.cellLeft = cellMiddle - cellHalfWidth;
    l.cellRight = cellMiddle + cellHalfWidth;

    // Equal bearings on both sides; the real-size box ends inside the cell so
    // that its edge and the cell's right edge both show.
    const int bearing = 32;
    const int glyphWidth = 122;
    l.glyphLeft = l.cellLeft + bearing;
    l.glyphRight = l.glyphLeft + glyphWidth;
    l.realSizeRight = l.glyphRight + bearing;
    l.glyphTop = l.ascentRow + 25;

    l.cellWidthArrowRow = l.ascentRow / 2 - 4;
    l.charHeightArrowColumn = l.cellRight + 20;
    l.ascentDescentArrowColumn = l.cellRight + 42;
    l.bearingArrowRow = (l.descentRow + kMetricsPictureHeight) / 2 + 2;
    return l;
}

PalettedCanvas DrawMetricsPicture(const MetricsPictureLayout& l) {
    PalettedCanvas c(kMetricsPictureWidth, kMetricsPictureHeight, kWhite);
    const int right = kMetricsPictureWidth - 1;
    const int bottom = kMetricsPictureHeight - 1;

    // The letter and its extent box.
    c.Rectangle(l.glyphLeft, l.glyphTop, l.glyphRight, l.baseRow, kDarkGrey);
    SampleLetterA(c, l);

    // Cell lines run across the whole picture, as in the preview.
    c.HorizontalLine(0, right, l.ascentRow, kRed, kRedDash);
    c.HorizontalLine(0, right, l.baseRow, kRed, kRedDash);
    c.HorizontalLine(0, right, l.descentRow, kRed, kRedDash);
    c.VerticalLine(l.cellLeft, 0, bottom, kRed, kRedDash);
    c.VerticalLine(l.cellRight, 0, bottom, kRed, kRedDash);

    // Real-size box: left cell edge to the end of the right side bearing,
    // ascent line to descent line.
    c.Rectangle(l.cellLeft, l.ascentRow, l.realSizeRight, l.descentRow, kBlue, kBlueDash);

    // Cell width, at the top, between the two cell edges.
    HorizontalDimension(c, l.cellLeft, l.cellRight, l.cellWidthArrowRow);

    // At the right: character height, and beyond it ascent and descent.
    VerticalDimension(c, l.charHeightArrowColumn, l.ascentRow, l.descentRow);
    VerticalDimension(c, l.ascentDescentArrowColumn, l.ascentRow, l.baseRow);
    VerticalDimension(c, l.ascentDescentArrowColumn, l.baseRow, l.descentRow);

    // Leaders from the arrows to the picture's right edge, at the rows of their
    // labels. The character height's crosses the ascent arrow, which is broken
    // there so that the two stay apart.
    for (int y = l.charHeightLabelRow - 2; y <= l.charHeightLabelRow + 2; ++y)
        c.Set(l.ascentDescentArrowColumn, y, kWhite);
    c.HorizontalLine(l.charHeightArrowColumn + 1, right, l.charHeightLabelRow, kBlack);
    c.HorizontalLine(l.ascentDescentArrowColumn + 1, right, l.ascentLabelRow, kBlack);
    c.HorizontalLine(l.ascentDescentArrowColumn + 1, right, l.descentLabelRow, kBlack);

    // Bearings at the bottom, between the real-size box and the grey box, with
    // extension lines down from the grey box and the real-size box.
    const int extensionEnd = l.bearingArrowRow + 4;
    c.VerticalLine(l.glyphLeft, l.baseRow + 3, extensionEnd, kBlack);
    c.VerticalLine(l.glyphRight, l.baseRow + 3, extensionEnd, kBlack);
    c.VerticalLine(l.realSizeRight, l.descentRow + 3, extensionEnd, kBlack);
    HorizontalDimension(c, l.cellLeft, l.glyphLeft, l.bearingArrowRow);
    HorizontalDimension(c, l.glyphRight, l.realSizeRight, l.bearingArrowRow);
    return c;
}
