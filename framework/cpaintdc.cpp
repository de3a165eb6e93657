/*
 * Records a live window's erase flag and client rectangle, then validates it; otherwise the flag
 * stays FALSE.
 */
#include "framework/cpaintdc.h"

#include "framework/cwnd.h"

CPaintDC::CPaintDC(CWnd* window) : m_pWnd(window), m_fErase(FALSE) {
    HWND w = window ? window->m_hWnd : nullptr;
    if (!::IsWindow(w)) return;
    m_fErase = w->eraseBackground ? TRUE : FALSE;
    ::GetClientRect(w, &m_rcPaint);
    ::ValidateRect(w, nullptr);
}

CPaintDC::~CPaintDC() = default;
