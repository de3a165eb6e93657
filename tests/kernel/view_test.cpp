/*
 * Drives view windows without a screen and inspects the images they present. A view gets its draw
 * context in OnCreateWnd; before that, painting and zooming do nothing. RedrawView prepares a
 * buffer and asks for a paint, UpdateWindow delivers that paint, and the paint handler presents
 * the result, which the fixture's hook also receives. The tests share the numbered system
 * parameters and the present hook, so both are put back after use.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstddef>
#include <cstring>

#include "framework/cpaintdc.h"
#include "host/t3_draw.h"
#include "host/t3_sysparam.h"
#include "host/t3_view.h"
#include "kernel/document.h"
#include "kernel/draw_context.h"
#include "kernel/view_present.h"

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// Counts exact matches only; a blended shade at the edge of a line is not counted.
int Count(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == color ? 1 : 0;
    return n;
}

// Byte offset of a virtual function's slot in its class's table (Itanium C++
// ABI: a pointer to a virtual member holds 1 + that offset).
template <typename F>
std::ptrdiff_t Slot(F f) {
    // A member function pointer is two words in this ABI, the function part and an adjustment of
    // the object pointer. If the size differed, the copy below would read the wrong amount.
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    std::memcpy(words, &f, sizeof words);
    return words[0] - 1;
}

// Code that calls through the table finds a function by its position, so the order of declaration
// is part of the interface. With 8-byte pointers SetLight is at 16, GetEntMgr at 88, DrawEntities
// at 96 and RedrawView at 104. Inserting or swapping a virtual function within this range breaks
// the chain of equal steps.
TEST(ViewTest, ViewPartKeepsItsVirtualSlotOrder) {
    using V = CEntShowWnd;
    const std::ptrdiff_t offsets[] = {
        Slot(&V::SetLight),
        Slot(&V::SetMaterial),
        Slot(&V::DrawStart),
        Slot(&V::DrawEnd),
        Slot(&V::glDrawWorkPlane),
        Slot(&V::glDrawAllObject),
        Slot(&V::glDrawAll),
        Slot(&V::GetCurShowLayer),
        Slot(&V::GetPenbox),
        Slot(&V::GetEntMgr),
        Slot(&V::DrawEntities),
        Slot(&V::RedrawView),
        Slot(&V::ZoomIn),
        Slot(&V::ZoomOut),
        Slot(&V::ZoomBox),
        Slot(&V::ZoomPan),
        Slot(&V::SetScrollBarRange),
        Slot(&V::SetScrollBarMinMaxRange),
        Slot(&V::SetCurScrollBarPos),
        Slot(&V::SetScrollBarPos),
        Slot(&V::SetMouseLogPt),
    };
    // The destructor comes first and takes two offsets.
    EXPECT_EQ(offsets[0], 2 * static_cast<std::ptrdiff_t>(sizeof(void*)));
    for (std::size_t i = 1; i < std::size(offsets); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(offsets[i], offsets[i - 1] + static_cast<std::ptrdiff_t>(sizeof(void*)));
    }
}

// A view that draws in its own paint handler and overrides the two offsets
// after GetEntMgr, as a preview does.
class LineView : public CQEntWnd {
  public:
    int redraws = 0;
    int entityDraws = 0;
    int seen134 = -1, seen135 = -1;

    void DrawEntities(void*, int, int, int) override { ++entityDraws; }
    void RedrawView(int) override {
        ++redraws;
        void* dc = GetDrawDC();
        if (dc) {
            // The clear acts on the current buffer, so buffer 2 has to be chosen first. Parameters
            // 134 and 135 are changed just around the clear and then restored, which the test
            // checks from outside.
            T3_DrawDCSetCurBuffer(dc, 2);
            CSysParam* params = gf_GetSysParam();
            const int old134 = params->GetParamInt(134), old135 = params->GetParamInt(135);
            params->SetParamInt(134, 1);
            params->SetParamInt(135, 1);
            T3_DrawDCClearBuffer(dc, 0xFFFFFF);
            params->SetParamInt(134, old134);
            params->SetParamInt(135, old135);
        }
        // Only asks for a paint; the line itself is drawn in OnPaint. Without a context the
        // request does no harm, because OnPaint then returns early.
        InvalidateRect(nullptr, TRUE);
    }

  protected:
    afx_msg void OnPaint() {
        // Constructed before the early return, so the paint is begun and ended, and the request is
        // used up, even when there is no context.
        CPaintDC paint(this);
        void* dc = GetDrawDC();
        if (!dc) return;
        T3_DrawDCCopyBuffer(dc, 4);
        // The line has to go into buffer 1, the one presented below, so that buffer 2 keeps its
        // plain background.
        T3_DrawDCSetCurBuffer(dc, 1);
        // A Windows colour holds red in its lowest byte, so 0x0000FF is the red that the test
        // counts.
        CPen red(PS_DOT, 1, 0x0000FF);
        CPen* old = T3_DrawDCGetCurDC(dc)->SelectObject(&red);
        T3_DrawDCDraw_Line(dc, Pt2d{-10000, 0}, Pt2d{10000, 0}, nullptr, 0);
        // The pen is a local object, so the old one must be selected again before red is destroyed
        // at the end of the handler.
        T3_DrawDCGetCurDC(dc)->SelectObject(old);
        T3_DrawDCShowBuffer(dc, 1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LineView, CQEntWnd)
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()

class ViewFixture : public ::testing::Test {
  protected:
    // The hook captures this fixture, so it must not outlive it; TearDown puts the previous hook
    // back for that reason.
    void SetUp() override {
        m_previousHook = SetViewPresentHook([this](CWnd* window, const QImage& image) {
            m_hookWindow = window;
            m_hookImage = image;
        });
    }
    void TearDown() override { SetViewPresentHook(m_previousHook); }

    ViewPresentHook m_previousHook;
    CWnd* m_hookWindow = nullptr;
    QImage m_hookImage;
};

TEST_F(ViewFixture, DerivedViewPaintsThroughItsOverridesAndPresentsBufferOne) {
    LineView view;
    EXPECT_EQ(view.GetDrawDC(), nullptr) << "no context before OnCreateWnd";
    ASSERT_TRUE(view.Create(u"", u"", WS_CHILD | WS_VISIBLE, CRect{0, 0, 400, 300}, nullptr, 7012));
    view.UpdateWindow();  // no context yet: nothing drawn, nothing presented
    EXPECT_FALSE(m_hookWindow);

    ASSERT_TRUE(view.CEntShowWnd::OnCreateWnd(&view, 1));
    view.SetEntMgr(nullptr);
    view.ShowRuler(0);
    void* dc = view.GetDrawDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(T3_DrawDCGetDevWndWidth(dc), 400);
    EXPECT_EQ(T3_DrawDCGetDevWndHeight(dc), 300);
    EXPECT_EQ(DrawContextOfWindow(view.GetSafeHwnd()), view.GetDrawContext());

    // The override sets both parameters to 1 for a while. Starting from 7 and 0 makes a missing
    // restore visible.
    gf_GetSysParam()->SetParamInt(134, 7);
    gf_GetSysParam()->SetParamInt(135, 0);
    // The scale is in drawing units per pixel: 300 pixels show 13 units, and with the centre at y
    // = 5 the view reaches from -1.5 to 11.5. The line at y = 0 is therefore visible.
    T3_DrawDCSetScale(dc, 13.0 / 300.0);
    T3_DrawDCSetLogWndCenter(dc, Pt2d{0, 5});
    CEntShowWnd* part = &view;
    part->RedrawView(0);  // through the view part's table, as a fit does
    EXPECT_EQ(view.redraws, 1);
    EXPECT_EQ(gf_GetSysParam()->GetParamInt(134), 7);
    EXPECT_EQ(gf_GetSysParam()->GetParamInt(135), 0);
    view.UpdateWindow();

    DrawContext* context = view.GetDrawContext();
    // One present in total also proves that the first UpdateWindow, made without a context,
    // presented nothing.
    EXPECT_EQ(context->ShowCount(), 1);
    EXPECT_EQ(context->Presented(), context->Buffer(1));
    EXPECT_EQ(Count(context->Buffer(2), kWhite), 400 * 300) << "background stays plain";
    EXPECT_GT(Count(context->Presented(), kRed), 100);
    EXPECT_EQ(Count(context->Presented(), kRed), Count(m_hookImage, kRed));
    EXPECT_EQ(m_hookWindow, &view);
    EXPECT_EQ(view.entityDraws, 0) << "the view draws only in its paint handler";
    gf_GetSysParam()->SetParamInt(134, 0);
}

TEST_F(ViewFixture, OnSizeFitsTheContextAndKeepsScaleAndCentre) {
    LineView view;
    ASSERT_TRUE(view.Create(u"", u"", WS_CHILD, CRect{0, 0, 100, 80}, nullptr, 1));
    view.CEntShowWnd::OnCreateWnd(&view, 1);
    void* dc = view.GetDrawDC();
    T3_DrawDCSetScale(dc, 0.25);
    T3_DrawDCSetLogWndCenter(dc, Pt2d{3, 4});
    // Called directly with a size the window does not have, so the context must take its size from
    // the arguments.
    view.CQEntWnd::OnSize(0, 400, 300);
    EXPECT_EQ(T3_DrawDCGetDevWndWidth(dc), 400);
    EXPECT_EQ(T3_DrawDCGetDevWndHeight(dc), 300);
    EXPECT_EQ(view.GetDrawContext()->Scale(), 0.25);
    EXPECT_EQ(view.GetDrawContext()->Center().x, 3);
    EXPECT_EQ(view.redraws, 1) << "resizing redraws through the view's own RedrawView";

    view.MoveWindow(0, 0, 200, 150);  // WM_SIZE through the message map
    EXPECT_EQ(T3_DrawDCGetDevWndWidth(dc), 200);
    EXPECT_EQ(T3_DrawDCGetDevWndHeight(dc), 150);
}

TEST_F(ViewFixture, BaseViewDrawsItsEntityManagerWithSelection) {
    // The view is given a pointer to this manager, which is declared first so that it is destroyed
    // after the view.
    EntityManager drawing;
    drawing.Add({{0, {{-10, 0}, {10, 0}}}});
    drawing.Add({{0, {{0, -10}, {0, 10}}}});
    drawing.SetSelected(1, true);

    CQEntWnd view;
    ASSERT_TRUE(view.Create(u"", u"", WS_CHILD | WS_VISIBLE, CRect{0, 0, 200, 100}, nullptr, 1));
    view.CEntShowWnd::OnCreateWnd(&view, 1);
    view.SetEntMgr(&drawing);
    EXPECT_EQ(view.GetEntMgr(), &drawing);
    EXPECT_TRUE(view.IsRulerShown());
    gf_GetSysParam()->SetParamInt(134, 1);
    gf_GetSysParam()->SetParamInt(135, 1);
    view.ZoomBox(Box2d({-10, -10}, {10, 10}));
    view.UpdateWindow();

    const QImage& shown = view.GetDrawContext()->Presented();
    EXPECT_GT(Count(shown, kBlack), 50);
    EXPECT_GT(Count(shown, kBlue), 20);
    // The image has 200 * 100 = 20000 pixels, so more than 2400 must be something other than
    // white. Two thin lines cannot cover that many; the rulers must be there.
    EXPECT_LT(Count(shown, kWhite), 200 * 88) << "ruler bands";

    view.ShowRuler(0);
    view.InvalidateRect(nullptr, TRUE);
    view.UpdateWindow();
    EXPECT_EQ(view.GetDrawContext()->ShowCount(), 2);
    EXPECT_EQ(Count(view.GetDrawContext()->Presented(), qRgb(0xF0, 0xF0, 0xF0)), 0);
    gf_GetSysParam()->SetParamInt(134, 0);
    gf_GetSysParam()->SetParamInt(135, 0);
}

TEST_F(ViewFixture, ZoomChangesScaleAboutTheCentre) {
    CQEntWnd view;
    ASSERT_TRUE(view.Create(u"", u"", WS_CHILD, CRect{0, 0, 200, 100}, nullptr, 1));
    EXPECT_FALSE(view.CEntShowWnd::OnCreateWnd(nullptr, 1));
    EXPECT_EQ(view.GetDrawDC(), nullptr);
    view.ZoomIn();  // no context: nothing happens
    view.CEntShowWnd::OnCreateWnd(&view, 1);
    DrawContext* context = view.GetDrawContext();
    view.ZoomBox(Box2d({0, 0}, {20, 5}));
    // The width needs 20 / 200 = 0.1 units per pixel and the height only 5 / 100 = 0.05. The
    // larger one is used so that the whole box fits, with a tenth added as margin, which gives
    // 0.11.
    EXPECT_DOUBLE_EQ(context->Scale(), 20.0 / 200 * 1.1);
    EXPECT_EQ(context->Center().x, 10);
    EXPECT_EQ(context->Center().y, 2.5);
    const double fitted = context->Scale();
    view.ZoomIn();
    // Zooming in divides the units per pixel by 1.25, from 0.11 to 0.088, and zooming out
    // multiplies by the same factor, so the pair cancels out.
    EXPECT_DOUBLE_EQ(context->Scale(), fitted / 1.25);
    view.ZoomOut();
    EXPECT_DOUBLE_EQ(context->Scale(), fitted);
    view.ZoomPan(1, -1);
    EXPECT_EQ(context->Center().x, 11);
    view.ZoomBox(Box2d());  // empty: unchanged
    EXPECT_EQ(context->Center().x, 11);
}

}  // namespace
