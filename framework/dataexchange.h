#pragma once
// Data exchange between a dialog's controls and its members. An exchange that
// meets a field without a valid value reports it with a message box, puts the
// focus on that field and fails: every later DDX_ call of the same exchange
// does nothing, so later members keep their values.
#include "framework/cstring.h"
#include "framework/cwnd.h"

class CDataExchange {
  public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls -> members
    CWnd* m_pDlgWnd;

    // The control of id, remembered as the one a failure puts the focus on.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Ends the exchange as failed, focus on the last prepared control.
    void Fail();
    bool HasFailed() const { return m_bFailed; }

  private:
    HWND m_lastControl = nullptr;
    bool m_bFailed = false;
};

void DDX_Text(CDataExchange* pDX, int id, CString& value);
// Shown with 6 significant digits ("%.6g"); read back as a decimal number in
// the range of a float.
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// Attaches the control of id to `control` (once), running its PreSubclassWindow.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// The text form of a float that DDX_Text shows, and its reverse (false for text
// that is not a decimal number or lies outside the float range).
CString AfxFormatFloat(float value);
bool AfxParseFloat(const CString& text, float& value);
