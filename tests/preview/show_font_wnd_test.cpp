// The preview in a window of its own: its members, its view, its background
// and the image it presents.
#include "preview/show_font_wnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/t3_sysparam.h"
#include "kernel/draw_context.h"
#include "kernel/entity.h"
#include "resources/glyph_editor_ids.h"
#include "tests/preview/preview_pixels.h"

namespace {

using namespace preview_pixels;

// A preview over a plain window of width x height pixels, prepared as the
// dialogs prepare it.
class PreviewFixture : public ::testing::Test {
  protected:
    // Creates the host and then the preview as its child, both of the same size. With
    // createContext false it stops before OnCreateWnd, which leaves the preview without a draw
    // context.
    void Open(int width, int height, bool createContext = true) {
        ASSERT_TRUE(m_host.Create(u"", u"", WS_VISIBLE, CRect{0, 0, width, height}, nullptr, 0));
        ASSERT_TRUE(m_preview.Create(u"", u"", WS_CHILD | WS_VISIBLE, CRect{0, 0, width, height},
                                     &m_host, GlyphEditorIds::kPreview));
        if (!createContext) return;
        m_preview.CEntShowWnd::OnCreateWnd(&m_preview, 1);
        m_preview.SetOwner(&m_host);
        m_preview.SetEntMgr(nullptr);
        m_preview.ShowRuler(0);
    }
    // Valid after Open with createContext true; without a context this would dereference null.
    DrawContext& Dc() { return *m_preview.GetDrawContext(); }
    // Fits and paints, as a dialog's change does; the presented image.
    const QImage& FitAndPaint() {
        // The fit comes first so that the paint uses the new scale and centre. It also leaves the
        // window invalid, which UpdateWindow needs in order to paint: callers change members and
        // do not invalidate themselves.
        m_preview.FitView();
        m_preview.UpdateWindow();
        return Dc().Presented();
    }
    // A closed outline of the box lo-hi, owned by the fixture.
    void* Rectangle(Pt2d lo, Pt2d hi) {
        // The fifth point repeats the first to close the outline. The vector holds pointers, so
        // handles given out earlier stay valid when it grows.
        m_entities.push_back(std::make_unique<T3Entity>(std::vector<T3Curve>{
            T3Curve{0, {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}, {lo.x, lo.y}}}}));
        return m_entities.back()->Handle();
    }

    // Declared before m_preview, so it is destroyed after the child window whose parent and owner
    // it is.
    CWnd m_host;
    CShowFontWnd m_preview;
    std::vector<std::unique_ptr<T3Entity>> m_entities;
};

// The preview here never gets a window, so these values come from the constructor alone. The 10 x
// 10 cell is what gives the 13 / 300 scale in the tests that set no cell.
TEST_F(PreviewFixture, ConstructorSetsEveryMember) {
    const CShowFontWnd p;
    EXPECT_EQ(p.m_pEntRef, nullptr);
    EXPECT_TRUE(p.m_boxRef.IsEmpty());
    EXPECT_EQ(p.m_pEntChar, nullptr);
    EXPECT_EQ(p.m_fCharWidth, 10.0f);
    EXPECT_EQ(p.m_fAscent, 10.0f);
    EXPECT_EQ(p.m_fDescent, 0.0f);
    EXPECT_EQ(p.m_fOffsetY, 0.0f);
    EXPECT_EQ(p.m_fScaleX, 1.0f);
    EXPECT_EQ(p.m_fScaleY, 1.0f);
    EXPECT_EQ(p.m_fLeftSide, 0.0f);
    EXPECT_EQ(p.m_fRightSide, 0.0f);
    EXPECT_EQ(p.GetDrawDC(), nullptr);
}

TEST_F(PreviewFixture, FitViewSetsScaleAndCentreFromTheCell) {
    Open(400, 300);
    m_preview.FitView();
    // The cell is 10 high and 10 wide: 10 / 300 is larger than 10 / 400, and times 1.3 it makes 13
    // / 300. The centre is half the ascent, 5.
    EXPECT_DOUBLE_EQ(Dc().Scale(), 13.0 / 300);
    EXPECT_EQ(Dc().Center().x, 0.0);
    EXPECT_EQ(Dc().Center().y, 5.0);

    m_preview.m_fAscent = 8;
    m_preview.m_fDescent = 2;
    m_preview.FitView();
    // The height is still 8 + 2 = 10, so the scale stays and just the centre moves, to (8 - 2) / 2
    // = 3.
    EXPECT_DOUBLE_EQ(Dc().Scale(), 10.0 / 300 * 1.3);
    EXPECT_EQ(Dc().Center().y, 3.0);
}

TEST_F(PreviewFixture, FitViewSizesTheContextToTheWindow) {
    Open(400, 300);
    // The window changes size behind the view's back (no WM_SIZE).
    m_preview.GetSafeHwnd()->rect = CRect{0, 0, 200, 100};
    m_preview.FitView();
    EXPECT_EQ(Dc().Width(), 200);
    EXPECT_EQ(Dc().Height(), 100);
    EXPECT_DOUBLE_EQ(Dc().Scale(), 10.0 / 100 * 1.3);
}

TEST_F(PreviewFixture, ZeroCellAndZeroWindowKeepASoundView) {
    Open(400, 300);
    m_preview.m_fCharWidth = 0;
    m_preview.m_fAscent = 0;
    m_preview.m_fDescent = 0;
    const QImage& image = FitAndPaint();
    EXPECT_DOUBLE_EQ(Dc().Scale(), 13.0 / 300) << "a new preview's cell is shown";
    EXPECT_EQ(Dc().Center().y, 0.0);
    // The lines still show: base line and both vertical lines meet at the centre.
    EXPECT_TRUE(IsDotted(RowRun(image, PixelOf(Dc(), {0, 0}).y(), 0, 150, kRed)));

    m_preview.GetSafeHwnd()->rect = CRect{0, 0, 0, 0};
    // The cell has a height again, so the missing window area is the one reason left for keeping
    // the scale. The paint that follows must cope with a context of width 0.
    m_preview.m_fAscent = 10;
    m_preview.FitView();
    m_preview.UpdateWindow();
    EXPECT_EQ(Dc().Width(), 0);
    EXPECT_DOUBLE_EQ(Dc().Scale(), 13.0 / 300) << "no area: the scale is kept";
}

TEST_F(PreviewFixture, RedrawViewClearsToWhiteAndRestoresParameters134And135) {
    Open(400, 300);
    // The parameter object is shared by the whole process. RedrawView may change 134 and 135 while
    // it clears, but must put back whatever it found, including negative values.
    CSysParam* params = gf_GetSysParam();
    struct Case {
        int p134, p135;
    };
    for (const Case c : {Case{0, 0}, Case{7, 0}, Case{0, 1}, Case{-3, 42}}) {
        SCOPED_TRACE(testing::Message() << c.p134 << "/" << c.p135);
        params->SetParamInt(134, c.p134);
        params->SetParamInt(135, c.p135);
        // Flushes any pending paint first, so that the one extra paint counted below can come from
        // RedrawView alone.
        m_preview.UpdateWindow();
        const int paints = m_preview.GetPaintCount();
        // The call goes through the base type, so the preview's own version runs only if the
        // dispatch is virtual.
        static_cast<CEntShowWnd&>(m_preview).RedrawView(0);
        EXPECT_EQ(params->GetParamInt(134), c.p134);
        EXPECT_EQ(params->GetParamInt(135), c.p135);
        // No grid and no axes in the background, whatever the parameters say.
        EXPECT_EQ(CountOf(Dc().Buffer(2), kWhite), 400 * 300);
        m_preview.UpdateWindow();
        EXPECT_EQ(m_preview.GetPaintCount(), paints + 1) << "RedrawView invalidates";
    }
    // The shared parameters outlive the fixture, so they are set to 0 for the tests that run
    // later.
    params->SetParamInt(134, 0);
    params->SetParamInt(135, 0);
}

// A paint must still be handled and counted when there is nothing to draw into, and RedrawView
// must still request one. GetDrawDC stays null throughout, so FitView does not create a context on
// its own.
TEST_F(PreviewFixture, WithoutAContextPaintingAndRedrawingDrawNothing) {
    Open(400, 300, /*createContext=*/false);
    m_preview.InvalidateRect(nullptr, TRUE);
    m_preview.UpdateWindow();
    EXPECT_EQ(m_preview.GetPaintCount(), 1);
    m_preview.RedrawView(0);
    m_preview.UpdateWindow();
    EXPECT_EQ(m_preview.GetPaintCount(), 2) << "RedrawView still invalidates";
    m_preview.FitView();  // no context: nothing to size or scale
    EXPECT_EQ(m_preview.GetDrawDC(), nullptr);
}

TEST_F(PreviewFixture, NoGlyphDrawsOnlyTheFiveLines) {
    Open(400, 300);
    m_preview.m_fCharWidth = 8;
    m_preview.m_fAscent = 8;
    m_preview.m_fDescent = 2;
    const QImage& image = FitAndPaint();
    EXPECT_EQ(CountOf(image, kBlack), 0);
    EXPECT_EQ(CountOf(image, kBlue), 0);
    // Drawing y points up while image rows count down, so the descent line at y = -2 lies below
    // the base line. The vertical lines stand at x = 0 and at the character width, 8.
    const int base = PixelOf(Dc(), {0, 0}).y(), ascent = PixelOf(Dc(), {0, 8}).y(),
              descent = PixelOf(Dc(), {0, -2}).y(), left = PixelOf(Dc(), {0, 0}).x(),
              right = PixelOf(Dc(), {8, 0}).x();
    // The rows are read across the full image, so the lines must run from edge to edge and not
    // just along the cell.
    for (int row : {base, ascent, descent}) EXPECT_TRUE(IsDotted(RowRun(image, row, 0, 399, kRed)));
    for (int column : {left, right}) EXPECT_TRUE(IsDotted(ColumnRun(image, column, 0, 299, kRed)));
    // Nothing red away from the five lines.
    int elsewhere = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (y != base && y != ascent && y != descent && x != left && x != right)
                elsewhere += image.pixel(x, y) == kRed ? 1 : 0;
    EXPECT_EQ(elsewhere, 0);
}

// The glyph transform case: extent (0, 0)-(7.5, 10), scale X 2, scale Y 1,
// offset -1, left 1, right 0.5 is drawn from (1, -1) to (16, 9), and the
// real-size box runs from (0, -descent) to (16.5, ascent).
TEST_F(PreviewFixture, GlyphAndRealSizeBoxLandWhereScaleAndCentrePutThem) {
    Open(400, 300);
    m_preview.m_fCharWidth = 20;
    m_preview.m_fAscent = 20;
    m_preview.m_fDescent = 5;
    m_preview.m_pEntChar = Rectangle({0, 0}, {7.5, 10});
    m_preview.m_fScaleX = 2;
    m_preview.m_fScaleY = 1;
    m_preview.m_fOffsetY = -1;
    m_preview.m_fLeftSide = 1;
    m_preview.m_fRightSide = 0.5f;
    const QImage& image = FitAndPaint();
    const DrawContext& dc = Dc();
    // The cell is 20 + 5 = 25 high, and 25 / 300 is larger than 20 / 400. The centre is (20 - 5) /
    // 2 = 7.5.
    EXPECT_DOUBLE_EQ(dc.Scale(), 25.0 / 300 * 1.3);
    EXPECT_DOUBLE_EQ(dc.Center().y, 7.5);

    const auto glyph = BoundsOf(image, kBlack);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->topLeft(), QPoint(PixelOf(dc, {1, 9}).x(), PixelOf(dc, {1, 9}).y()));
    EXPECT_EQ(glyph->bottomRight(), PixelOf(dc, {16, -1}));

    // The blue dotted box: its sides at x = 0 and 16.5, from descent to ascent.
    const QPoint boxLo = PixelOf(dc, {0, -5}), boxHi = PixelOf(dc, {16.5, 20});
    // Bounds work for a dotted box because each side fixes one edge of the rectangle, wherever its
    // dots fall.
    const auto box = BoundsOf(image, kBlue);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->topLeft(), QPoint(boxLo.x(), boxHi.y()));
    EXPECT_EQ(box->bottomRight(), QPoint(boxHi.x(), boxLo.y()));
    EXPECT_TRUE(IsDotted(ColumnRun(image, boxHi.x(), boxHi.y(), boxLo.y(), kBlue)));
    EXPECT_TRUE(IsDotted(RowRun(image, boxHi.y(), boxLo.x(), boxHi.x(), kBlue)));

    // The red lines where the box does not cover them.
    const int left = boxLo.x();
    EXPECT_TRUE(IsDotted(RowRun(image, PixelOf(dc, {0, 0}).y(), 0, left - 1, kRed)));
    EXPECT_TRUE(IsDotted(RowRun(image, boxHi.y(), 0, left - 1, kRed)));
    EXPECT_TRUE(IsDotted(RowRun(image, boxLo.y(), 0, left - 1, kRed)));
    EXPECT_TRUE(IsDotted(ColumnRun(image, left, 0, boxHi.y() - 1, kRed)));
    EXPECT_TRUE(IsDotted(ColumnRun(image, PixelOf(dc, {20, 0}).x(), 0, 299, kRed)));

    // Drawing changed nothing of the entity.
    EXPECT_EQ(T3Entity::FromHandle(m_preview.m_pEntChar)->Box().max.x, 7.5);
}

TEST_F(PreviewFixture, GlyphPlacementCases) {
    struct Case {
        const char* name;
        Pt2d lo, hi;  // stored extent
        float scaleX, leftSide, rightSide;
        Pt2d drawnLo, drawnHi;  // where the glyph is drawn
        double boxRight;        // where the real-size box ends
    };
    // In the first case the stored x = 3 is shifted to 0 and the width of 7.5 is kept. In the
    // mirrored case the stored right edge lands at 1 - 7.5 = -6.5, but the box uses the width
    // without its sign: 1 + 7.5 + 0.5 = 9.
    const Case cases[] = {
        {"stored glyph at x = 3 with left 0 starts on the cell's edge",
         {3, 0},
         {10.5, 10},
         1,
         0,
         0,
         {0, 0},
         {7.5, 10},
         7.5},
        {"scale X -1 mirrors to the left of the bearing",
         {0, 0},
         {7.5, 10},
         -1,
         1,
         0.5f,
         {-6.5, 0},
         {1, 10},
         9},
    };
    Open(400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One window serves both cases, so each pass sets every member the cases vary. The
        // previous outline stays alive in the fixture.
        m_preview.m_pEntChar = Rectangle(c.lo, c.hi);
        m_preview.m_fScaleX = c.scaleX;
        m_preview.m_fLeftSide = c.leftSide;
        m_preview.m_fRightSide = c.rightSide;
        m_preview.m_fCharWidth = 20;
        m_preview.m_fAscent = 12;
        m_preview.m_fDescent = 0;
        const QImage& image = FitAndPaint();
        const auto glyph = BoundsOf(image, kBlack);
        ASSERT_TRUE(glyph);
        // The top left pixel pairs the low x with the high y, because rows count downwards.
        EXPECT_EQ(glyph->topLeft(),
                  QPoint(PixelOf(Dc(), c.drawnLo).x(), PixelOf(Dc(), c.drawnHi).y()));
        EXPECT_EQ(glyph->bottomRight(),
                  QPoint(PixelOf(Dc(), c.drawnHi).x(), PixelOf(Dc(), c.drawnLo).y()));
        const auto box = BoundsOf(image, kBlue);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->left(), PixelOf(Dc(), {0, 0}).x()) << "the box starts at x = 0";
        EXPECT_EQ(box->right(), PixelOf(Dc(), {c.boxRight, 0}).x());
    }
}

TEST_F(PreviewFixture, ReferenceGlyphIsDrawnAsStoredInsideItsBox) {
    Open(400, 300);
    m_preview.m_pEntRef = Rectangle({-6, 1}, {-2, 7});
    // The box is given, not derived: it is wider and taller than the outline on every side. With
    // no character glyph set, all black and blue pixels belong to the reference.
    m_preview.m_boxRef = Box2d({-8, -1}, {0, 9});
    const QImage& image = FitAndPaint();
    const auto glyph = BoundsOf(image, kBlack);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->topLeft(), QPoint(PixelOf(Dc(), {-6, 7})));
    EXPECT_EQ(glyph->bottomRight(), QPoint(PixelOf(Dc(), {-2, 1})));
    const auto box = BoundsOf(image, kBlue);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->topLeft(), QPoint(PixelOf(Dc(), {-8, 9})));
    EXPECT_EQ(box->bottomRight(), QPoint(PixelOf(Dc(), {0, -1})));
}

// The paint's pens die with the handler: the buffer's device context must get
// back the pen it had, or it is left pointing at a destroyed one.
TEST_F(PreviewFixture, PaintGivesTheDeviceContextBackItsPen) {
    Open(400, 300);
    // Both glyphs are set so that the paint goes through the drawing of each, along with the boxes
    // and lines.
    m_preview.m_pEntChar = Rectangle({0, 0}, {5, 5});
    m_preview.m_pEntRef = Rectangle({-6, 1}, {-2, 7});
    m_preview.m_boxRef = Box2d({-8, -1}, {0, 9});
    m_preview.FitView();
    CPen own(PS_SOLID, 1, 0x00FF00);
    // Selects the buffer whose device context is watched. It is selected again after the paint,
    // which may leave another buffer current.
    Dc().SetCurrentBuffer(1);
    Dc().CurrentDC()->SelectObject(&own);
    const int shows = Dc().ShowCount();
    m_preview.UpdateWindow();
    // Without this check the pen comparison would also hold if no paint had happened.
    ASSERT_EQ(Dc().ShowCount(), shows + 1) << "painted";
    Dc().SetCurrentBuffer(1);
    EXPECT_EQ(&Dc().CurrentDC()->SelectedPen(), &own);
}

TEST_F(PreviewFixture, RepaintKeepsTheViewUntilTheNextFit) {
    Open(400, 300);
    m_preview.FitView();
    const double scale = Dc().Scale();
    // A plain repaint must not pick up the new ascent for the view: the centre stays at 5. The
    // next fit gives 30 / 300 x 1.3 and a centre of 15, while m_fScaleX plays no part in the fit.
    m_preview.m_fAscent = 30;
    m_preview.m_fScaleX = 3;
    m_preview.InvalidateRect(nullptr, TRUE);
    m_preview.UpdateWindow();
    EXPECT_EQ(Dc().Scale(), scale);
    EXPECT_EQ(Dc().Center().y, 5.0);
    m_preview.FitView();
    EXPECT_DOUBLE_EQ(Dc().Scale(), 30.0 / 300 * 1.3);
    EXPECT_EQ(Dc().Center().y, 15.0);
}

TEST_F(PreviewFixture, ResizingIsTheBaseViewsAlone) {
    Open(400, 300);
    m_preview.FitView();
    const double scale = Dc().Scale();
    // MoveWindow resizes the context without a fit. A fit at 200 x 150 would double the scale to
    // 13 / 150, so an unchanged scale shows that none ran.
    m_preview.MoveWindow(0, 0, 200, 150);
    EXPECT_EQ(Dc().Width(), 200);
    EXPECT_EQ(Dc().Height(), 150);
    EXPECT_EQ(Dc().Scale(), scale);
    // The background buffer has the new size and is white throughout, so nothing of the old size
    // is left uncleared.
    EXPECT_EQ(CountOf(Dc().Buffer(2), kWhite), 200 * 150) << "redrawn by the preview's own clear";
}

}  // namespace
