/*
 * Builds the dialog that the framework's tests open, and turns its messages into counters and
 * lists a test can read afterwards. The template must be registered before a TestDialog opens,
 * since the dialog knows it only by the id kTemplate. Notifications arrive through the message
 * maps; field values and the takeover of the frame go through DoDataExchange.
 */
#include "tests/framework/test_dialog.h"

using namespace test_ids;

namespace {

using K = AfxControlKind;
constexpr DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// The spin must come right after kSecond: UDS_AUTOBUDDY picks the preceding window in z-order as
// buddy. Without UDS_SETBUDDYINT the spin writes no number into that field itself.
constexpr AfxControlTemplate kControls[] = {
    {kName, K::Edit, 10, 10, 80, 12, kEdit, u""},
    {kFirst, K::Edit, 10, 30, 80, 12, kEdit, u""},
    {kSecond, K::Edit, 10, 50, 80, 12, kEdit, u""},
    {kSpin, K::Spin, 90, 50, 11, 14, UDS_ARROWKEYS | UDS_AUTOBUDDY | UDS_ALIGNRIGHT, u""},
    {kFlag, K::CheckBox, 10, 70, 80, 10, WS_TABSTOP | BS_AUTOCHECKBOX, u"Flag"},
    {kSetName, K::PushButton, 10, 90, 50, 14, WS_TABSTOP, u"Set"},
    {kFrame, K::Frame, 110, 10, 100, 80, SS_BLACKFRAME | SS_SUNKEN | SS_NOTIFY, u""},
    {IDOK, K::DefPushButton, 110, 100, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON, u"OK"},
    {IDCANCEL, K::PushButton, 170, 100, 50, 14, WS_TABSTOP, u"Cancel"},
};

constexpr AfxDialogTemplate kTestTemplate = {kTemplate,
                                             WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                             230,
                                             120,
                                             u"Test dialog",
                                             u"宋体",
                                             9,
                                             0,
                                             kControls};

}  // namespace

void RegisterTestTemplate() {
    AfxGetModuleState()->AddDialogTemplate(kTestTemplate);
}

BEGIN_MESSAGE_MAP(CountingWnd, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()

void CountingWnd::OnPaint() {
    CPaintDC dc(this);
    ++paints;
    lastEraseFlag = dc.m_fErase != FALSE;
}

void CountingWnd::OnSize(UINT, int, int) {
    ++sizes;
}

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
ON_EN_CHANGE(kName, OnChangeName)
ON_EN_CHANGE(kFirst, OnChangeFirst)
ON_EN_KILLFOCUS(kFirst, OnKillFocusFirst)
ON_BN_CLICKED(kSetName, OnSetName)
ON_NOTIFY(UDN_DELTAPOS, kSpin, OnDeltaposSpin)
END_MESSAGE_MAP()

void TestDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kName, m_strName);
    DDX_Text(pDX, kFirst, m_fFirst);
    DDX_Text(pDX, kSecond, m_fSecond);
    DDX_Check(pDX, kFlag, m_bFlag);
    // The frame's paints and sizes are counted only once this has attached m_wndFrame to the
    // control.
    DDX_Control(pDX, kFrame, m_wndFrame);
}

void TestDialog::OnSetName() {
    ++setNameClicks;
    // An edit sends EN_CHANGE for text set by code too, so one click also raises nameChanges.
    GetDlgItem(kName)->SetWindowTextW(u"set by code");
}

void TestDialog::OnDeltaposSpin(NMHDR* header, LRESULT* result) {
    // NMUPDOWN begins with its NMHDR, so the cast holds. iPos is the position before the change,
    // and a nonzero result refuses the change.
    const auto* change = reinterpret_cast<NMUPDOWN*>(header);
    spinDeltas.push_back(change->iDelta);
    spinPositions.push_back(change->iPos);
    *result = spinResult;
}
