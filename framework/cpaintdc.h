#pragma once
// CPaintDC: brackets a WM_PAINT handler (begin and end of painting). Beginning
// validates the window, so the paint is not delivered again.
#include "framework/cdc.h"

class CWnd;

class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    CWnd* m_pWnd;
    // The client rectangle being painted and whether the background was to be erased.
    CRect m_rcPaint;
    BOOL m_fErase;
};
