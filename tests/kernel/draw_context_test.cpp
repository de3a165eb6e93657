/*
 * Draws through the T3_DrawDC functions, which take the context as an untyped handle, and reads
 * the pixels back from the context's image buffers. A test sets the scale and the centre, selects
 * a pen into the current buffer's device, draws, and compares buffer 1 with pixel positions worked
 * out by hand. Parameters 134 and 135 decide whether clearing adds the grid and the axes; they are
 * global, so the fixture sets them and puts the old values back. Colours given to pens and clears
 * hold red in the lowest byte, while the images hold QRgb values, so 0x0000FF is read back as
 * qRgb(255, 0, 0).
 */
#include "kernel/draw_context.h"

#include <gtest/gtest.h>

#include <QImage>

#include "framework/cdc.h"
#include "host/t3_draw.h"
#include "host/t3_entity.h"
#include "host/t3_sysparam.h"
#include "kernel/entity.h"

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

int CountInRow(const QImage& image, int row, QRgb color) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, row) == color ? 1 : 0;
    return n;
}

int CountInColumn(const QImage& image, int column, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) n += image.pixel(column, y) == color ? 1 : 0;
    return n;
}

int CountAll(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) n += CountInRow(image, y, color);
    return n;
}

// A 400 x 300 device whose background clears to plain white, as a preview's does.
class DrawContextTest : public ::testing::Test {
  protected:
    // The parameters must be 1 before the buffers are cleared, or the clear would draw a grid and
    // axes that the pixel counts would notice. Buffer 1 comes last in the loop so that it stays
    // the current one, into which the tests draw.
    void SetUp() override {
        m_old134 = gf_GetSysParam()->GetParamInt(134);
        m_old135 = gf_GetSysParam()->GetParamInt(135);
        gf_GetSysParam()->SetParamInt(134, 1);
        gf_GetSysParam()->SetParamInt(135, 1);
        for (int buffer : {2, 1}) {
            T3_DrawDCSetCurBuffer(dc, buffer);
            T3_DrawDCClearBuffer(dc, 0xFFFFFF);
        }
    }
    void TearDown() override {
        gf_GetSysParam()->SetParamInt(134, m_old134);
        gf_GetSysParam()->SetParamInt(135, m_old135);
    }

    // The context has to be declared before the handle, because members are initialised in the
    // order of their declaration and the handle is taken from the context.
    DrawContext context{400, 300};
    void* dc = context.Handle();
    int m_old134 = 0, m_old135 = 0;
};

TEST_F(DrawContextTest, RedDottedLineLandsOnTheExpectedRow) {
    // A new preview's fit: scale 1.3 * 10 / 300, centre (0, 5). The base line
    // y = 0 lies 5 / (13 / 300) = 115.4 pixels below the centre row 150.
    T3_DrawDCSetScale(dc, 13.0 / 300.0);
    T3_DrawDCSetLogWndCenter(dc, Pt2d{0, 5});
    EXPECT_EQ(T3_DrawDCGetDevWndWidth(dc), 400);
    EXPECT_EQ(T3_DrawDCGetDevWndHeight(dc), 300);

    CPen red(PS_DOT, 1, 0x0000FF);
    CPen* old = T3_DrawDCGetCurDC(dc)->SelectObject(&red);
    // The view is 400 * 13 / 300 = 17.3 units wide, so both lines begin and end far outside it and
    // depend on clipping.
    T3_DrawDCDraw_Line(dc, Pt2d{-10000, 0}, Pt2d{10000, 0}, nullptr, 0);
    T3_DrawDCDraw_Line(dc, Pt2d{0, -10000}, Pt2d{0, 10000}, nullptr, 0);
    T3_DrawDCGetCurDC(dc)->SelectObject(old);

    const QImage& image = context.Buffer(1);
    // Row 265 is 150 + 115.4 without its fraction. Since the centre has x = 0, the upright line
    // falls on the middle column, 400 / 2 = 200.
    const int row = 265, column = 200;
    const int onRow = CountInRow(image, row, kRed);
    EXPECT_GT(onRow, 100) << "the line spans the view";
    EXPECT_LT(onRow, 300) << "dotted, not solid";
    EXPECT_GT(CountInColumn(image, column, kRed), 75);
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 300; ++y) {
            const QRgb c = image.pixel(x, y);
            // Smoothed edges would mix red with white, so a third colour anywhere in the image
            // gives them away.
            ASSERT_TRUE(c == kWhite || c == kRed) << "antialiased at " << x << "," << y;
            ASSERT_TRUE(c == kWhite || x == column || y == row) << "stray at " << x << "," << y;
        }
}

TEST_F(DrawContextTest, SolidEntityThroughMatrixCoversTheExpectedPixels) {
    // Glyph (0, 0)-(7.5, 10), scale X 2 about its corner, moved by (1, -1):
    // drawn from (1, -1) to (16, 9). At 0.1 units per pixel about (8, 4) the
    // corners fall on pixels (130, 200) and (280, 100).
    T3Entity glyph({{0, {{0, 0}, {7.5, 0}, {7.5, 10}, {0, 10}, {0, 0}}}});
    CMatrix2d scale, move;
    scale.Scale(0, 0, 2, 1);
    move.Move(1 - 0.0, -1);
    // The left factor acts first: the corner (7.5, 10) is scaled to (15, 10) and then moved to
    // (16, 9). The other order would move it to (8.5, 9) and scale that to (17, 9).
    const CMatrix2d transform = scale * move;
    T3_DrawDCSetScale(dc, 0.1);
    T3_DrawDCSetLogWndCenter(dc, Pt2d{8, 4});

    CPen black(PS_SOLID, 1, 0x000000);
    T3_DrawDCGetCurDC(dc)->SelectObject(&black);
    T3_DrawDCDraw_Ent(dc, glyph.Handle(), 1, &transform, 255, nullptr);

    const QImage& image = context.Buffer(1);
    for (int y = 100; y <= 200; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(image.pixel(130, y), kBlack);
        EXPECT_EQ(image.pixel(280, y), kBlack);
    }
    for (int x = 130; x <= 280; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(image.pixel(x, 100), kBlack);
        EXPECT_EQ(image.pixel(x, 200), kBlack);
    }
    // Two columns of 101 pixels and two rows of 151 share the four corner pixels, which would
    // otherwise be counted twice: 202 + 302 - 4 = 500.
    EXPECT_EQ(CountAll(image, kBlack), 2 * 101 + 2 * 151 - 4) << "nothing else drawn";
    // The matrix acts on the points as they are drawn and is not stored in the entity.
    EXPECT_EQ(glyph.Box().max.x, 7.5) << "the entity itself is unchanged";
}

TEST_F(DrawContextTest, EntityAsStoredWithNullMatrixOrZeroN) {
    T3Entity glyph({{0, {{0, 0}, {10, 0}}}, {0, {{5, 5}}}});
    CMatrix2d move;
    move.Move(0, 10);
    T3_DrawDCSetScale(dc, 0.1);
    T3_DrawDCDraw_Ent(dc, glyph.Handle(), 1, nullptr, 0, nullptr);
    T3_DrawDCDraw_Ent(dc, glyph.Handle(), 1, &move, 0, nullptr);  // n = 0: matrix not used
    const QImage& image = context.Buffer(1);
    // Ten units at 0.1 per pixel span 100 steps, which makes 101 pixels with both ends drawn. The
    // second call covers the same pixels, so the count does not grow.
    EXPECT_EQ(CountInRow(image, 150, kBlack), 101);
    EXPECT_EQ(image.pixel(250, 100), kBlack) << "the one-point curve is a dot";
    // With the matrix in use the line would lie 10 / 0.1 = 100 pixels higher, on row 50.
    EXPECT_EQ(CountInRow(image, 50, kBlack), 0);
    // The 101 pixels of the line and the one dot at (200 + 50, 150 - 50).
    EXPECT_EQ(CountAll(image, kBlack), 102);
}

TEST_F(DrawContextTest, ShowPresentsExactlyBufferOne) {
    CPen black(PS_SOLID, 1, 0);
    // The two buffers get different pictures, a black level line in buffer 2 and a red upright one
    // in buffer 1, so that showing the wrong one would be noticed.
    T3_DrawDCSetCurBuffer(dc, 2);
    T3_DrawDCGetCurDC(dc)->SelectObject(&black);
    T3_DrawDCDraw_Line(dc, Pt2d{-100, 0}, Pt2d{100, 0}, nullptr, 0);
    T3_DrawDCSetCurBuffer(dc, 1);
    EXPECT_EQ(T3_DrawDCGetCurDC(dc)->SelectedPen().Style(), PS_SOLID) << "stock pen of buffer 1";
    CPen red(PS_SOLID, 1, 0x0000FF);
    T3_DrawDCGetCurDC(dc)->SelectObject(&red);
    T3_DrawDCDraw_Line(dc, Pt2d{0, -100}, Pt2d{0, 100}, nullptr, 0);

    int presented = 0;
    context.SetPresenter([&](const QImage& image) {
        ++presented;
        EXPECT_EQ(image, context.Buffer(1));
    });
    T3_DrawDCShowBuffer(dc, 1);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(context.ShowCount(), 1);
    EXPECT_EQ(context.Presented(), context.Buffer(1));
    EXPECT_NE(context.Presented(), context.Buffer(2));

    // The presented image is a snapshot; a later copy of the background into
    // buffer 1 leaves it as it was.
    const QImage shown = context.Presented().copy();
    // Mode 4 copies buffer 2 over buffer 1, as the next check shows. The red line is gone from the
    // buffer but remains in what was presented until the next show.
    T3_DrawDCCopyBuffer(dc, 4);
    EXPECT_EQ(context.Buffer(1), context.Buffer(2));
    EXPECT_EQ(context.Presented(), shown);
    EXPECT_EQ(CountInColumn(context.Buffer(1), 200, kRed), 0);
}

TEST_F(DrawContextTest, ClearFollowsParameters134And135) {
    T3_DrawDCSetScale(dc, 1.0);
    T3_DrawDCClearBuffer(dc, 0xFFFFFF);
    EXPECT_EQ(CountAll(context.Buffer(1), kWhite), 400 * 300) << "both 1: plain background";

    // The parameters are switched off one after the other, and 0 means that the part is drawn. The
    // grid takes some white away; the axes, added while the grid is still on, must take away more,
    // hence the comparison with withGrid.
    gf_GetSysParam()->SetParamInt(134, 0);
    T3_DrawDCClearBuffer(dc, 0xFFFFFF);
    const int withGrid = CountAll(context.Buffer(1), kWhite);
    EXPECT_LT(withGrid, 400 * 300);
    gf_GetSysParam()->SetParamInt(135, 0);
    T3_DrawDCClearBuffer(dc, 0xFFFFFF);
    EXPECT_LT(CountAll(context.Buffer(1), kWhite), withGrid) << "axes too";
    EXPECT_EQ(gf_GetSysParam()->GetParamInt(134), 0) << "clearing changes no parameter";
    EXPECT_EQ(gf_GetSysParam()->GetParamInt(135), 0);
}

TEST_F(DrawContextTest, InvalidArgumentsAreIgnored) {
    T3_DrawDCSetScale(dc, 0.5);
    // Zero, a negative number and infinity are refused, and the last valid scale stays in force.
    for (double bad : {0.0, -1.0, 1.0 / 0.0}) T3_DrawDCSetScale(dc, bad);
    EXPECT_EQ(context.Scale(), 0.5);
    T3_DrawDCSetCurBuffer(dc, 3);
    EXPECT_EQ(context.CurrentBuffer(), 1);

    // The default box (an empty one) and far-away lines draw nothing and
    // do not crash.
    const Box2d empty;
    T3_DrawDCDraw_Box(dc, empty.min, empty.max, nullptr, 0);
    // Divided by the scale, such coordinates are far beyond the range of int, so the line must be
    // clipped before its ends become pixel numbers.
    T3_DrawDCDraw_Line(dc, Pt2d{1e300, 1e300}, Pt2d{2e300, -1e300}, nullptr, 0);
    EXPECT_EQ(CountAll(context.Buffer(1), kWhite), 400 * 300);

    EXPECT_EQ(T3_DrawDCGetDevWndWidth(nullptr), 0);
    EXPECT_EQ(T3_DrawDCGetCurDC(nullptr), nullptr);
    T3_DrawDCDraw_Ent(dc, nullptr, 1, nullptr, 0, nullptr);
    T3_DrawDCShowBuffer(nullptr, 1);

    // A negative width counts as 0. Drawing and clearing must then cope with a context that has no
    // pixels.
    context.Resize(-5, 20);
    EXPECT_EQ(T3_DrawDCGetDevWndWidth(dc), 0);
    T3_DrawDCDraw_Line(dc, Pt2d{0, 0}, Pt2d{1, 1}, nullptr, 0);
    T3_DrawDCClearBuffer(dc, 0);
}

}  // namespace
