// Control notifications, focus, spins and paints as the user's actions cause them.
#include "framework/user_input.h"
#include "tests/framework/dialog_fixture.h"

using namespace test_ids;

namespace {

using Notifications = DialogFixture;

TEST_F(Notifications, EditChangeComesFromTypingAndFromCodeButNotFromDataExchange) {
    EXPECT_EQ(dialog.nameChanges, 0);  // the first exchange in OnInitDialog raised none

    EXPECT_EQ(afx::UserSetEditText(dialog, kName, u"abc"), "");
    EXPECT_EQ(dialog.nameChanges, 1);
    EXPECT_EQ(afx::UserTypeKeys(dialog, kName, u"xyz"), "");
    EXPECT_EQ(dialog.nameChanges, 4);  // one per keystroke
    EXPECT_EQ(Text(kName), u"xyz");

    dialog.GetDlgItem(kName)->SetWindowTextW(u"by code");
    EXPECT_EQ(dialog.nameChanges, 5);
    afx::UserClick(dialog, kSetName);  // its handler sets the text by code
    EXPECT_EQ(dialog.nameChanges, 6);

    dialog.m_strName = u"from member";
    dialog.m_fFirst = 4.0f;
    dialog.UpdateData(FALSE);
    dialog.UpdateData(TRUE);
    EXPECT_EQ(Text(kName), u"from member");
    EXPECT_EQ(Text(kFirst), u"4");
    EXPECT_EQ(dialog.nameChanges, 6);
    EXPECT_EQ(dialog.firstChanges, 0);

    // The lockout ends with the exchange.
    dialog.GetDlgItem(kFirst)->SetWindowTextW(u"5");
    EXPECT_EQ(dialog.firstChanges, 1);
}

TEST_F(Notifications, FocusStartsOnTheFirstTabStopAndLeavingRaisesKillFocus) {
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kName));
    afx::UserSetEditText(dialog, kFirst, u"3");
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kFirst));
    EXPECT_EQ(dialog.firstFocusLosses, 0);

    EXPECT_EQ(afx::UserLeave(dialog, kFirst), "");
    EXPECT_EQ(dialog.firstFocusLosses, 1);
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kSecond));  // the next tab stop

    // Clicking a button takes the focus too.
    afx::UserSetEditText(dialog, kFirst, u"4");
    afx::UserClick(dialog, kSetName);
    EXPECT_EQ(dialog.firstFocusLosses, 2);
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kSetName));
}

TEST_F(Notifications, DisabledOrMissingControlsRefuseTheUser) {
    dialog.GetDlgItem(kSetName)->EnableWindow(FALSE);
    EXPECT_EQ(afx::UserClick(dialog, kSetName), "control 104 is disabled");
    EXPECT_EQ(dialog.setNameClicks, 0);
    EXPECT_EQ(afx::UserClick(dialog, 999), "control 999 does not exist");
    EXPECT_EQ(afx::UserSetEditText(dialog, kFlag, u"x"), "control 103 is not an edit");
    EXPECT_EQ(afx::UserSpin(dialog, kName, true), "control 100 is not a spin");
}

TEST_F(Notifications, CheckBoxTogglesOnClick) {
    afx::UserClick(dialog, kFlag);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kFlag), BST_CHECKED);
    afx::UserClick(dialog, kFlag);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kFlag), BST_UNCHECKED);
}

TEST_F(Notifications, SpinOnTheDefaultRangeProposesMinusOneForUp) {
    HWND spin = dialog.GetDlgItem(kSpin)->m_hWnd;
    afx::UserSpin(dialog, kSpin, true);
    afx::UserSpin(dialog, kSpin, false);
    afx::UserSpin(dialog, kSpin, false);
    EXPECT_EQ(dialog.spinDeltas, (std::vector<int>{-1, 1, 1}));
    // Up from 0 stays at the range's end; the downs move it within 0..100.
    EXPECT_EQ(dialog.spinPositions, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(spin->spinPos, 2);

    dialog.spinResult = 1;  // refuse
    afx::UserSpin(dialog, kSpin, false);
    EXPECT_EQ(spin->spinPos, 2);
    EXPECT_EQ(Text(kSecond), u"2");  // writes nothing into its buddy
}

TEST_F(Notifications, InvalidatedWindowIsPaintedOnceWhenPaintsAreDelivered) {
    afx::DeliverPendingPaints();  // the first showing
    CountingWnd& frame = dialog.m_wndFrame;
    EXPECT_EQ(frame.paints, 1);

    frame.InvalidateRect(nullptr, TRUE);
    frame.InvalidateRect(nullptr, FALSE);
    EXPECT_EQ(frame.paints, 1);  // not before delivery
    afx::DeliverPendingPaints();
    EXPECT_EQ(frame.paints, 2);
    EXPECT_TRUE(frame.lastEraseFlag);
    afx::DeliverPendingPaints();
    EXPECT_EQ(frame.paints, 2);  // CPaintDC validated it

    ::InvalidateRect(frame.m_hWnd, nullptr, FALSE);
    frame.UpdateWindow();
    EXPECT_EQ(frame.paints, 3);
    EXPECT_FALSE(frame.lastEraseFlag);
}

TEST_F(Notifications, ClientSizeFollowsDialogUnitsOfTheTemplateFont) {
    // 9-point Song: 12 pixels high, 6 wide; x * 6 / 4 and y * 12 / 8, each edge
    // rounded. The frame (110, 10, 100, 80) has a sunken edge of one pixel.
    CRect rect;
    dialog.m_wndFrame.GetClientRect(&rect);
    EXPECT_EQ(rect, (CRect{0, 0, 150 - 2, 120 - 2}));
    dialog.GetClientRect(&rect);
    EXPECT_EQ(rect, (CRect{0, 0, 345, 180}));

    const int sizesBefore = dialog.m_wndFrame.sizes;
    dialog.m_wndFrame.MoveWindow(0, 0, 402, 302);
    EXPECT_EQ(dialog.m_wndFrame.sizes, sizesBefore + 1);
    ::GetClientRect(dialog.m_wndFrame.m_hWnd, &rect);
    EXPECT_EQ(rect, (CRect{0, 0, 400, 300}));
}

TEST_F(Notifications, EnableAndOwner) {
    CWnd* button = dialog.GetDlgItem(kSetName);
    EXPECT_FALSE(button->EnableWindow(FALSE));  // was enabled
    EXPECT_FALSE(button->IsWindowEnabled());
    EXPECT_TRUE(::EnableWindow(button->m_hWnd, TRUE));  // was disabled
    EXPECT_TRUE(button->IsWindowEnabled());

    EXPECT_EQ(dialog.m_wndFrame.GetOwner(), &dialog);  // the parent until set
    CWnd other;
    ASSERT_TRUE(other.Create(nullptr, u"", WS_VISIBLE, CRect{0, 0, 10, 10}, nullptr, 0));
    dialog.m_wndFrame.SetOwner(&other);
    EXPECT_EQ(dialog.m_wndFrame.GetOwner(), &other);
}

}  // namespace
