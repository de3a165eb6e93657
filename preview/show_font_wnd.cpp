#include "preview/show_font_wnd.h"

#include "host/t3_draw.h"
#include "host/t3_sysparam.h"

namespace {
// The host's grid and axes; both must be off while the background is cleared.
constexpr int kParamNoGrid = 134;
constexpr int kParamNoAxes = 135;
}  // namespace

BEGIN_MESSAGE_MAP(CShowFontWnd, CQEntWnd)
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()

// A new preview shows a cell 10 wide with ascent 10 and no descent.
CShowFontWnd::CShowFontWnd()
    : m_pEntRef(nullptr),
      m_boxRef(),
      m_pEntChar(nullptr),
      m_fCharWidth(10.0f),
      m_fAscent(10.0f),
      m_fDescent(0.0f),
      m_fOffsetY(0.0f),
      m_fScaleX(1.0f),
      m_fScaleY(1.0f),
      m_fLeftSide(0.0f),
      m_fRightSide(0.0f) {}

CShowFontWnd::~CShowFontWnd() = default;

void CShowFontWnd::DrawEntities(void*, int, int, int) {}

void CShowFontWnd::RedrawView(int) {
    if (void* dc = GetDrawDC()) {
        T3_DrawDCSetCurBuffer(dc, 2);
        CSysParam* params = gf_GetSysParam();
        const int noGrid = params->GetParamInt(kParamNoGrid);
        const int noAxes = params->GetParamInt(kParamNoAxes);
        params->SetParamInt(kParamNoGrid, 1);
        params->SetParamInt(kParamNoAxes, 1);
        T3_DrawDCClearBuffer(dc, 0xFFFFFF);
        params->SetParamInt(kParamNoGrid, noGrid);
        params->SetParamInt(kParamNoAxes, noAxes);
    }
    InvalidateRect(nullptr, TRUE);
}
