// Fitting the preview's view to its window and cell.
#include "host/t3_draw.h"
#include "preview/cell_fit.h"
#include "preview/show_font_wnd.h"

void CShowFontWnd::FitView() {
    CRect client;
    GetClientRect(&client);
    const int w = client.right - client.left;
    const int h = client.bottom - client.top;

    void* dc = GetDrawDC();
    if (T3_DrawDCGetDevWndWidth(dc) != w || T3_DrawDCGetDevWndHeight(dc) != h)
        CQEntWnd::OnSize(0, w, h);

    // With ascent 8, descent 2 and width 5 in a 100 by 100 window, the height decides: scale 0.13,
    // centre (0, 3).
    const CellFit fit = FitCell(m_fCharWidth, m_fAscent, m_fDescent, w, h);
    // Without a scale the previous one stays, but the centre is set regardless.
    if (fit.hasScale) T3_DrawDCSetScale(dc, fit.scale);
    T3_DrawDCSetLogWndCenter(dc, fit.center);

    static_cast<CEntShowWnd*>(this)->RedrawView(0);
}
