#pragma once
// A small dialog for the framework's tests: a text field, two number fields, a
// check box, a button, a spin and a frame that a member window takes over.
#include <vector>

#include "framework/afxwin.h"

namespace test_ids {
constexpr UINT kTemplate = 900;
constexpr int kName = 100;     // text, EN_CHANGE counted
constexpr int kFirst = 101;    // float, EN_CHANGE and EN_KILLFOCUS counted
constexpr int kSecond = 102;   // float
constexpr int kFlag = 103;     // check box
constexpr int kSetName = 104;  // button: sets kName's text by code
constexpr int kSpin = 105;     // up-down, buddy kSecond
constexpr int kFrame = 106;    // taken over by TestDialog::m_wndFrame
}  // namespace test_ids

// Registers the test template with the current module state.
void RegisterTestTemplate();

// A window that counts what it receives.
class CountingWnd : public CWnd {
  public:
    int presubclassCalls = 0;
    int paints = 0;
    int sizes = 0;
    bool lastEraseFlag = false;

  protected:
    void PreSubclassWindow() override { ++presubclassCalls; }
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};

class TestDialog : public CDialog {
  public:
    TestDialog() : CDialog(test_ids::kTemplate, nullptr) {}

    CString m_strName = u"start";
    float m_fFirst = 1.0f;
    float m_fSecond = 2.0f;
    int m_bFlag = 0;
    CountingWnd m_wndFrame;

    int nameChanges = 0;
    int firstChanges = 0;
    int firstFocusLosses = 0;
    int setNameClicks = 0;
    std::vector<int> spinDeltas;
    std::vector<int> spinPositions;
    LRESULT spinResult = 0;  // what the spin handler answers

  protected:
    void DoDataExchange(CDataExchange* pDX) override;

  private:
    afx_msg void OnChangeName() { ++nameChanges; }
    afx_msg void OnChangeFirst() { ++firstChanges; }
    afx_msg void OnKillFocusFirst() { ++firstFocusLosses; }
    afx_msg void OnSetName();
    afx_msg void OnDeltaposSpin(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()
};
