// The kernel's view classes of host/t3_view.h.
#include <algorithm>
#include <cmath>

#include "framework/cpaintdc.h"
#include "host/t3_draw.h"
#include "host/t3_view.h"
#include "kernel/document.h"
#include "kernel/draw_context.h"
#include "kernel/view_present.h"

namespace {

// The scale is drawing units per pixel, as ZoomBox computes it, so zooming in divides by this step
// and zooming out multiplies.
constexpr double kZoomStep = 1.25;
constexpr double kZoomBoxMargin = 1.1;

// A local static is built on first use, so a hook can be installed even while other globals are
// still being initialised.
ViewPresentHook& Hook() {
    static ViewPresentHook hook;
    return hook;
}

}  // namespace

ViewPresentHook SetViewPresentHook(ViewPresentHook hook) {
    // After the swap the parameter holds the previous hook, which the caller can keep and install
    // again later.
    std::swap(Hook(), hook);
    return hook;
}

void PresentToHook(CWnd* window, const QImage& image) {
    if (Hook()) Hook()(window, image);
}

DrawContext* DrawContextOfWindow(HWND window) {
    // A window of another class fails the cast and gives null, just like an unknown handle.
    auto* view = dynamic_cast<CEntShowWnd*>(CWnd::FromHandle(window));
    return view ? view->GetDrawContext() : nullptr;
}

// QOpenGlWnd

QOpenGlWnd::QOpenGlWnd() = default;
// The view owns its drawing context; OnCreateWnd also deletes the old one before it makes another.
QOpenGlWnd::~QOpenGlWnd() {
    delete m_pDrawContext;
}
void QOpenGlWnd::SetLight() {}
void QOpenGlWnd::SetMaterial() {}

// Opens a frame: buffer 1 becomes the current one, and DrawEnd shows that same buffer. Drawing
// therefore belongs between the two calls, in the order glDrawAll keeps.
void QOpenGlWnd::DrawStart() {
    if (!m_pDrawContext) return;
    m_pDrawContext->CopyBuffer(4);
    m_pDrawContext->SetCurrentBuffer(1);
}

void QOpenGlWnd::DrawEnd() {
    if (!m_pDrawContext) return;
    // Rulers come after the entities so that they lie on top of them.
    if (m_showRuler) m_pDrawContext->DrawRulers();
    m_pDrawContext->Show(1);
}

// CEntOpenGLWnd

void CEntOpenGLWnd::glDrawWorkPlane() {
    if (!m_pDrawContext) return;
    // The current buffer is restored afterwards, so that a call in the middle of a frame does not
    // divert later drawing into buffer 2.
    const int current = m_pDrawContext->CurrentBuffer();
    m_pDrawContext->SetCurrentBuffer(2);
    m_pDrawContext->Clear(0xFFFFFF);
    m_pDrawContext->SetCurrentBuffer(current);
}

void CEntOpenGLWnd::glDrawAllObject() {}

void CEntOpenGLWnd::glDrawAll() {
    DrawStart();
    glDrawAllObject();
    DrawEnd();
}

// CEntShowWnd

CEntShowWnd::~CEntShowWnd() = default;

void CEntShowWnd::glDrawAllObject() {
    DrawEntities(GetDrawDC(), 0, 0, 0);
}

BOOL CEntShowWnd::OnCreateWnd(CWnd* window, int mode) {
    // The method may be called again: the old context goes first, and a null window leaves the
    // view without one, a state the drawing and zoom methods check for.
    delete m_pDrawContext;
    m_pDrawContext = nullptr;
    m_pViewWnd = window;
    if (!window) return FALSE;
    CRect client;
    if (window->GetSafeHwnd()) window->GetClientRect(&client);
    m_pDrawContext = new DrawContext(client.Width(), client.Height());
    // The presenter keeps the bare pointer, so window must stay alive for as long as this context
    // presents images.
    m_pDrawContext->SetPresenter([window](const QImage& image) { PresentToHook(window, image); });
    glDrawWorkPlane();
    return TRUE;
}

void CEntShowWnd::ShowRuler(int show) {
    m_showRuler = show != 0;
}

void* CEntShowWnd::GetDrawDC() const {
    return m_pDrawContext ? m_pDrawContext->Handle() : nullptr;
}

int CEntShowWnd::GetCurShowLayer() {
    return 0;
}
void* CEntShowWnd::GetPenbox() {
    return nullptr;
}
void* CEntShowWnd::GetEntMgr() {
    return m_pEntMgr;
}

void CEntShowWnd::DrawEntities(void* dc, int, int, int) {
    auto* entities = static_cast<EntityManager*>(GetEntMgr());
    CDC* cdc = T3_DrawDCGetCurDC(dc);
    if (!entities || !cdc) return;
    CPen black(PS_SOLID, 1, 0x000000);
    CPen selected(PS_DASH, 1, 0xFF0000);
    // The previous pen is remembered because both pens here are locals; it has to be selected
    // again before they are destroyed, or the device context would be left with a dead pen.
    CPen* old = cdc->SelectObject(&black);
    for (std::size_t i = 0; i < entities->Count(); ++i) {
        cdc->SelectObject(entities->IsSelected(i) ? &selected : &black);
        DrawContext::FromHandle(dc)->DrawEntity(entities->At(i), nullptr);
    }
    cdc->SelectObject(old);
}

// Draws no entities itself: it clears the work plane and invalidates the window, and the entities
// follow when OnPaint runs glDrawAll.
void CEntShowWnd::RedrawView(int) {
    glDrawWorkPlane();
    if (m_pViewWnd && m_pViewWnd->GetSafeHwnd()) m_pViewWnd->InvalidateRect(nullptr, TRUE);
}

void CEntShowWnd::ZoomIn() {
    if (!m_pDrawContext) return;
    // A scale of 1 becomes 0.8, and ZoomOut brings it back to 1.
    m_pDrawContext->SetScale(m_pDrawContext->Scale() / kZoomStep);
    RedrawView(0);
}

void CEntShowWnd::ZoomOut() {
    if (!m_pDrawContext) return;
    m_pDrawContext->SetScale(m_pDrawContext->Scale() * kZoomStep);
    RedrawView(0);
}

void CEntShowWnd::ZoomBox(const Box2d& box) {
    if (!m_pDrawContext || box.IsEmpty()) return;
    const int w = std::max(1, m_pDrawContext->Width()), h = std::max(1, m_pDrawContext->Height());
    // The larger ratio makes both sides fit. A 200 by 100 box in a 400 by 400 view gives max(0.5,
    // 0.25) * 1.1 = 0.55, so the box spans about 364 pixels across. The minimum of 1 for w and h
    // prevents a division by zero in a view without a size.
    const double scale = std::max(box.Width() / w, box.Height() / h) * kZoomBoxMargin;
    // A box with neither width nor height gives 0; the scale then stays and only the centre moves.
    if (scale > 0.0) m_pDrawContext->SetScale(scale);
    m_pDrawContext->SetCenter({(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2});
    RedrawView(0);
}

void CEntShowWnd::ZoomPan(double dx, double dy) {
    if (!m_pDrawContext) return;
    const Pt2d c = m_pDrawContext->Center();
    m_pDrawContext->SetCenter({c.x + dx, c.y + dy});
    RedrawView(0);
}

void CEntShowWnd::SetScrollBarRange() {}
void CEntShowWnd::SetScrollBarMinMaxRange() {}
void CEntShowWnd::SetCurScrollBarPos() {}
void CEntShowWnd::SetScrollBarPos(int, int) {}
void CEntShowWnd::SetMouseLogPt(const Pt2d& point) {
    m_mousePoint = point;
}

// CQEntWnd

CQEntWnd::CQEntWnd() = default;
CQEntWnd::~CQEntWnd() = default;

// Stores the pointer without taking ownership. It must point to an EntityManager, since
// DrawEntities casts it back unchecked.
void CQEntWnd::SetEntMgr(void* entMgr) {
    m_pEntMgr = entMgr;
}

void CQEntWnd::PreSubclassWindow() {
    CWnd::PreSubclassWindow();
}

void CQEntWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // A size message can arrive before OnCreateWnd has made the context.
    if (!m_pDrawContext) return;
    m_pDrawContext->Resize(cx, cy);
    RedrawView(0);
}

void CQEntWnd::OnPaint() {
    // Constructed even when there is nothing to draw: in MFC this validates the window, without
    // which paint messages would keep coming.
    CPaintDC paint(this);
    if (m_pDrawContext) glDrawAll();
}

BEGIN_MESSAGE_MAP(CQEntWnd, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()
