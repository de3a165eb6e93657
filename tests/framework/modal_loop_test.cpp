// DoModal with the scripted user: how dialogs end, and what runs in between.
#include <functional>

#include "tests/framework/dialog_fixture.h"

using namespace test_ids;

namespace {

// Runs whole DoModal sessions from a queue of user actions. The script is written first; DoModal
// then takes the actions in order until one closes the dialog, and the checks after it look at the
// result, the members and user.Error(). What holds only while a dialog is open is checked in
// Checkpoint callbacks, which receive the active dialog. AsTest casts that dialog without a check
// to reach TestDialog's counters, so it may be used only where a TestDialog is active, not inside
// the nested plain CDialog.
TestDialog& AsTest(CDialog& d) {
    return static_cast<TestDialog&>(d);
}

class ModalLoop : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTestTemplate(); }
    CScriptedUser user;
};

TEST_F(ModalLoop, EndsAsTheUserCloses) {
    struct Case {
        const char* name;
        std::function<void(CScriptedUser&)> close;
        INT_PTR result;
    };
    const Case cases[] = {
        {"OK button", [](CScriptedUser& u) { u.Click(IDOK); }, IDOK},
        {"Cancel button", [](CScriptedUser& u) { u.Click(IDCANCEL); }, IDCANCEL},
        {"Enter", [](CScriptedUser& u) { u.Enter(); }, IDOK},
        {"Esc", [](CScriptedUser& u) { u.Escape(); }, IDCANCEL},
        {"close box", [](CScriptedUser& u) { u.CloseBox(); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built after the fixture's user and takes the actions in its place for this row, so no
        // action carries over to the next one.
        CScriptedUser session;
        session.Type(kName, u"typed");
        c.close(session);
        TestDialog dialog;
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(session.Error(), "");
        EXPECT_EQ(session.ActionsLeft(), 0u);
        // OK exchanges the fields into the members first; Cancel does not.
        EXPECT_EQ(dialog.m_strName, c.result == IDOK ? u"typed" : u"start");
        EXPECT_EQ(dialog.m_hWnd, nullptr);
        EXPECT_TRUE(afx::AllWindows().empty());
    }
}

TEST_F(ModalLoop, OkWithABadNumberKeepsTheDialogOpen) {
    TestDialog dialog;
    // The queue follows the events: the click fails the exchange, the message box takes the
    // answer, and only then does the checkpoint run, on a dialog that is still open.
    user.Type(kFirst, u"x").Click(IDOK).Answer(IDOK);
    user.Checkpoint([](CDialog& d) {
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kFirst));
        EXPECT_FALSE(d.IsModalLoopDone());
    });
    user.Type(kFirst, u"8").Enter();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_fFirst, 8.0f);
    ASSERT_EQ(user.MessageBoxes().size(), 1u);
    EXPECT_EQ(user.Error(), "");
}

TEST_F(ModalLoop, ClosingTakesTheFocusFromTheFieldAfterOkReadIt) {
    TestDialog dialog;
    // Enter does not move the focus, so it is still in kFirst when OK reads the 3, and the one
    // loss counted below can only come from closing.
    user.Type(kFirst, u"3").Enter();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_fFirst, 3.0f);
    EXPECT_EQ(dialog.firstFocusLosses, 1);  // raised while the dialog closed
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(user.Error(), "");
}

TEST_F(ModalLoop, EnterPressesTheFocusedButtonElseTheDefaultOne) {
    TestDialog dialog;
    // The click is the first press and leaves the focus on the button, so Enter makes the second.
    user.Click(kSetName).Enter();  // the focus is on "Set" now
    user.Checkpoint([](CDialog& d) { EXPECT_EQ(AsTest(d).setNameClicks, 2); });
    // Typing moves the focus to an edit, where Enter falls back to the default button and closes
    // with IDOK.
    user.Type(kName, u"x").Enter();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(user.Error(), "");
}

TEST_F(ModalLoop, DisabledCancelIgnoresEscAndCloseBox) {
    TestDialog dialog;
    // Done in a checkpoint because the Cancel button has no window until DoModal has created the
    // dialog.
    user.Checkpoint([](CDialog& d) { d.GetDlgItem(IDCANCEL)->EnableWindow(FALSE); });
    user.Escape().CloseBox().Checkpoint([](CDialog& d) { EXPECT_FALSE(d.IsModalLoopDone()); });
    user.Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(user.Error(), "");
}

TEST_F(ModalLoop, TemplateOutsideTheCurrentModuleFailsWithoutTakingActions) {
    CDialog dialog(4242, nullptr);
    // Queued only to show that it stays: a dialog that cannot be created must not consume the
    // script.
    user.Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(user.ActionsUsed(), 0u);
}

TEST_F(ModalLoop, PaintsAreDeliveredWhenShownAndAfterEachAction) {
    TestDialog dialog;
    user.Checkpoint([](CDialog& d) {
        auto& t = AsTest(d);
        EXPECT_EQ(t.m_wndFrame.paints, 1);
        // Only marks the window. The paint comes after this checkpoint has ended, so the next
        // checkpoint is the first to see 2.
        t.m_wndFrame.Invalidate();
        EXPECT_EQ(t.m_wndFrame.paints, 1);
    });
    user.Checkpoint([](CDialog& d) { EXPECT_EQ(AsTest(d).m_wndFrame.paints, 2); });
    user.Escape();
    dialog.DoModal();
    EXPECT_EQ(user.Error(), "");
}

// A dialog whose "Set" button runs a second TestDialog modally over it.
class OpeningDialog : public TestDialog {
  public:
    // Starts at 0, which is neither IDCANCEL nor -1, so the test can tell that the inner dialog
    // really ran.
    INT_PTR innerResult = 0;

  private:
    afx_msg void OnOpenInner() {
        CDialog inner(kTemplate, this);
        innerResult = inner.DoModal();
    }
    DECLARE_MESSAGE_MAP()
};

// This map is searched before TestDialog's, so a click on kSetName runs OnOpenInner and not the
// base class's handler.
BEGIN_MESSAGE_MAP(OpeningDialog, TestDialog)
ON_BN_CLICKED(kSetName, OnOpenInner)
END_MESSAGE_MAP()

TEST_F(ModalLoop, NestedDialogTakesTheNextActionsAndDisablesItsParent) {
    OpeningDialog outer;
    // The handler stays inside the inner DoModal, so the actions that follow go to the inner
    // dialog until Escape ends it; the rest go to the outer one.
    user.Click(kSetName);
    user.Checkpoint([&outer](CDialog& active) {
        EXPECT_NE(&active, &outer);
        EXPECT_EQ(active.GetOwner(), &outer);
        EXPECT_FALSE(outer.IsWindowEnabled());
    });
    user.Escape();  // the inner one
    user.Checkpoint([&outer](CDialog& active) {
        EXPECT_EQ(&active, &outer);
        EXPECT_TRUE(outer.IsWindowEnabled());
    });
    user.Click(IDOK);
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(outer.innerResult, IDCANCEL);
    EXPECT_EQ(user.Error(), "");
}

}  // namespace
