// The drawing functions of host/t3_draw.h, on DrawContext.
#include "host/t3_draw.h"
#include "kernel/draw_context.h"
#include "kernel/entity.h"

namespace {

// The matrix to draw through: only a set one with n != 0.
const CMatrix2d* Applied(const CMatrix2d* m, int n) {
    // With n == 0 even a set matrix is dropped; null makes DrawContext take the points unchanged.
    return n != 0 ? m : nullptr;
}

}  // namespace

int T3_DrawDCGetDevWndWidth(void* dc) {
    return dc ? DrawContext::FromHandle(dc)->Width() : 0;
}

int T3_DrawDCGetDevWndHeight(void* dc) {
    return dc ? DrawContext::FromHandle(dc)->Height() : 0;
}

void T3_DrawDCSetScale(void* dc, double s) {
    // s counts drawing units per pixel: at 0.5 one unit spans two pixels. A zero, negative or
    // non-finite s leaves the scale as it was.
    if (dc) DrawContext::FromHandle(dc)->SetScale(s);
}

void T3_DrawDCSetLogWndCenter(void* dc, const Pt2d& center) {
    if (dc) DrawContext::FromHandle(dc)->SetCenter(center);
}

void T3_DrawDCSetCurBuffer(void* dc, int buffer) {
    if (dc) DrawContext::FromHandle(dc)->SetCurrentBuffer(buffer);
}

void T3_DrawDCCopyBuffer(void* dc, int mode) {
    // Only mode 4 has an effect: it copies the second buffer over the first.
    if (dc) DrawContext::FromHandle(dc)->CopyBuffer(mode);
}

void T3_DrawDCShowBuffer(void* dc, int buffer) {
    if (dc) DrawContext::FromHandle(dc)->Show(buffer);
}

void T3_DrawDCClearBuffer(void* dc, COLORREF color) {
    if (dc) DrawContext::FromHandle(dc)->Clear(color);
}

CDC* T3_DrawDCGetCurDC(void* dc) {
    // Each buffer has its own CDC. After a switch of buffers, a pointer fetched earlier still
    // belongs to the old one, and a pen selected through it does not affect drawing on the new
    // one.
    return dc ? DrawContext::FromHandle(dc)->CurrentDC() : nullptr;
}

void T3_DrawDCDraw_Line(void* dc, const Pt2d& p1, const Pt2d& p2, const CMatrix2d* m, int n) {
    if (dc) DrawContext::FromHandle(dc)->DrawLine(p1, p2, Applied(m, n));
}

void T3_DrawDCDraw_Box(void* dc, const Pt2d& p1, const Pt2d& p2, const CMatrix2d* m, int n) {
    if (dc) DrawContext::FromHandle(dc)->DrawBox(p1, p2, Applied(m, n));
}

void T3_DrawDCDraw_Ent(void* dc, void* ent, int mode, const CMatrix2d* m, int n, void* extra) {
    // Looked up before dc is tested, so debug builds stop on a dead handle even when dc is null.
    const T3Entity* entity = T3Entity::FromHandle(ent);
    if (dc && entity) DrawContext::FromHandle(dc)->DrawEntity(*entity, Applied(m, n));
}
