// Painting the preview: the cell's lines, the reference glyph with its box, and
// the glyph under edit through the glyph transform with its real-size box.
#include "framework/cpaintdc.h"
#include "host/t3_draw.h"
#include "host/t3_entity.h"
#include "preview/glyph_transform.h"
#include "preview/show_font_wnd.h"

namespace {
// The cell's lines run this far at every scale; the visible extent is never computed.
constexpr double kLineReach = 10000.0;
}  // namespace

void CShowFontWnd::OnPaint() {
    CPaintDC paint(this);
    void* dc = GetDrawDC();
    if (!dc) return;

    // Start from the background that RedrawView cleared.
    T3_DrawDCCopyBuffer(dc, 4);
    T3_DrawDCSetCurBuffer(dc, 1);

    CPen red(PS_DOT, 1, 0x0000FF);
    CPen blue(PS_DOT, 1, 0xFF0000);
    CPen black(PS_SOLID, 1, 0x000000);

    CDC* cdc = T3_DrawDCGetCurDC(dc);
    CPen* previous = cdc->SelectObject(&red);

    const double ascent = static_cast<double>(m_fAscent);
    const double descent = static_cast<double>(m_fDescent);
    const double charWidth = static_cast<double>(m_fCharWidth);
    T3_DrawDCDraw_Line(dc, Pt2d{-kLineReach, 0.0}, Pt2d{kLineReach, 0.0}, nullptr, 0);
    T3_DrawDCDraw_Line(dc, Pt2d{-kLineReach, ascent}, Pt2d{kLineReach, ascent}, nullptr, 0);
    T3_DrawDCDraw_Line(dc, Pt2d{-kLineReach, -descent}, Pt2d{kLineReach, -descent}, nullptr, 0);
    T3_DrawDCDraw_Line(dc, Pt2d{0.0, -kLineReach}, Pt2d{0.0, kLineReach}, nullptr, 0);
    T3_DrawDCDraw_Line(dc, Pt2d{charWidth, -kLineReach}, Pt2d{charWidth, kLineReach}, nullptr, 0);

    if (m_pEntRef) {
        cdc->SelectObject(&blue);
        T3_DrawDCDraw_Box(dc, m_boxRef.min, m_boxRef.max, nullptr, 0);
        cdc->SelectObject(&black);
        T3_DrawDCDraw_Ent(dc, m_pEntRef, 1, nullptr, 0, nullptr);
    }

    if (m_pEntChar) {
        const Box2d extent = T3_GetEntBox(m_pEntChar);
        const CMatrix2d transform = MakeGlyphTransform(
            extent.min, GlyphPlacement{m_fOffsetY, m_fScaleX, m_fScaleY, m_fLeftSide});
        const double drawnWidth = DrawnGlyphWidth(extent, transform);
        // The character's real size: both bearings beside the drawn glyph, from
        // the descent line to the ascent line.
        cdc->SelectObject(&blue);
        const double boxRight =
            drawnWidth + static_cast<double>(m_fLeftSide) + static_cast<double>(m_fRightSide);
        T3_DrawDCDraw_Box(dc, Pt2d{0.0, -descent}, Pt2d{boxRight, ascent}, nullptr, 0);
        cdc->SelectObject(&black);
        T3_DrawDCDraw_Ent(dc, m_pEntChar, 1, &transform, 255, nullptr);
    }

    cdc->SelectObject(previous);
    T3_DrawDCShowBuffer(dc, 1);
}
