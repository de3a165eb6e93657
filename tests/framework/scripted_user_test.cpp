// The scripted user's own rules: what it records, and how a wrong or short
// script is reported and unwound.
#include "framework/filedialog.h"
#include "tests/framework/dialog_fixture.h"

using namespace test_ids;

namespace {

// Checks the scripted user itself: what it records and how it fails. Dialogs, message boxes and
// file dialogs all take actions from the front of one queue, and error texts count those actions
// from 0. Once a script has failed, open modal dialogs end with -1 and message boxes get a
// cautious answer, so a faulty script unwinds instead of waiting for input. Each test builds its
// own CScriptedUser; the fixture only registers the template that the dialogs need.
class ScriptedUser : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTestTemplate(); }
};

TEST_F(ScriptedUser, RunningDryNamesTheDialogAndTheActionIndex) {
    CScriptedUser user;
    // These are actions 0 and 1 and neither closes the dialog, so the loop asks for action 2.
    user.Type(kName, u"a").Click(kSetName);
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(user.Error(),
              "script ran dry: action 2 needed while dialog 900 \"Test dialog\" is open");
    EXPECT_TRUE(afx::AllWindows().empty());
}

TEST_F(ScriptedUser, ActionThatDoesNotFitIsReportedWithItsIndex) {
    struct Case {
        ScriptAction action;
        const char* error;
    };
    const Case cases[] = {
        {script::Answer(IDOK),
         "action 1 (Answer 1) on dialog 900 \"Test dialog\": no message box or file dialog "
         "is shown"},
        {script::Click(kFrame),
         "action 1 (Click 106) on dialog 900 \"Test dialog\": control 106 is not a button"},
        {script::Type(4711, u"x"),
         "action 1 (Type 4711 \"x\") on dialog 900 \"Test dialog\": control 4711 does not "
         "exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        CScriptedUser user;
        // The misfit is action 1, between one that works and a click that would close the dialog
        // with IDOK if it ran. The misfit counts as used, so one of three is left.
        user.Type(kName, u"ok").Add(c.action).Click(IDOK);
        TestDialog dialog;
        EXPECT_EQ(dialog.DoModal(), -1);
        EXPECT_EQ(user.Error(), c.error);
        EXPECT_EQ(user.ActionsLeft(), 1u);  // nothing runs after the fault
    }
}

TEST_F(ScriptedUser, MessageBoxesAreRecordedAndAnsweredFromTheQueue) {
    CScriptedUser user;
    user.Answer(IDNO).Answer(IDOK);
    EXPECT_EQ(AfxMessageBox(u"Create?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox(CString(u"Done")), IDOK);
    ASSERT_EQ(user.MessageBoxes().size(), 2u);
    EXPECT_EQ(user.MessageBoxes()[0].text, u"Create?");
    // MB_YESNO is 0x04 and MB_ICONQUESTION 0x20, together 0x24: the type is recorded with its icon
    // bits.
    EXPECT_EQ(user.MessageBoxes()[0].type, 0x24u);
    EXPECT_EQ(user.MessageBoxes()[0].answer, IDNO);
    EXPECT_EQ(user.MessageBoxes()[1].type, MB_OK);
    EXPECT_EQ(user.Error(), "");
}

TEST_F(ScriptedUser, WrongAnswersGetTheCautiousOneAndFail) {
    struct Case {
        UINT type;
        ScriptAction next;
        int answer;
        const char* error;
    };
    // The cautious answer depends on the buttons: No for Yes/No, Cancel where there is one, and OK
    // when nothing else is offered.
    const Case cases[] = {
        {MB_YESNO, script::Answer(IDOK), IDNO,
         "action 0 (Answer 1) is no button of message box \"Q\""},
        {MB_OKCANCEL, script::Click(IDOK), IDCANCEL,
         "action 0 (Click 1) does not answer message box \"Q\""},
        {MB_OK, script::Checkpoint([](CDialog&) {}), IDOK,
         "action 0 (Checkpoint) has no dialog to look at while message box \"Q\" is shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        CScriptedUser user;
        user.Add(c.next);
        EXPECT_EQ(AfxMessageBox(u"Q", c.type), c.answer);
        EXPECT_EQ(user.Error(), c.error);
    }
    CScriptedUser dry;
    // Of the two ways to decline here, Cancel comes before No.
    EXPECT_EQ(AfxMessageBox(u"Q", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(dry.Error(), "script ran dry: action 0 needed to answer message box \"Q\"");
}

// "Set" runs a second dialog modally, then asks a question.
class NestingDialog : public TestDialog {
  public:
    // Both results start at 0, a value that neither a failed dialog (-1) nor a message box answer
    // (IDNO) gives, so the test sees that the handler ran to its end.
    INT_PTR innerResult = 0;
    int answerAfterInner = 0;

  private:
    afx_msg void OnSet() {
        CDialog inner(kTemplate, this);
        innerResult = inner.DoModal();
        // Also reached after the inner dialog has failed, so the box must return without an action
        // from the script.
        answerAfterInner = AfxMessageBox(u"After", MB_YESNO);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NestingDialog, TestDialog)
ON_BN_CLICKED(kSetName, OnSet)
END_MESSAGE_MAP()

TEST_F(ScriptedUser, FailureInsideANestedDialogUnwindsEveryDialog) {
    CScriptedUser user;
    // The click is action 0 and opens the inner dialog, which then finds no action 1. The outer
    // dialog has the same template number, so innerResult is what shows where it began.
    user.Click(kSetName);
    NestingDialog outer;
    EXPECT_EQ(outer.DoModal(), -1);
    EXPECT_EQ(outer.innerResult, -1);
    EXPECT_EQ(outer.answerAfterInner, IDNO);
    EXPECT_EQ(user.MessageBoxes().size(), 1u);  // still recorded
    // Still the first fault: the message box that also went without an answer has not replaced the
    // text.
    EXPECT_EQ(user.Error(),
              "script ran dry: action 1 needed while dialog 900 \"Test dialog\" is open");
    EXPECT_TRUE(afx::AllWindows().empty());
}

TEST_F(ScriptedUser, FileDialogTakesAPathOrCancel) {
    CScriptedUser user;
    // One entry for each DoModal below, in order: a path, a cancel, another path.
    user.ChooseFile(u"fonts/new").CancelFileDialog().ChooseFile(u"/abs/a.zsf");
    CFileDialog withExt(TRUE, u"zsf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        u"Zyr Single Font(*.zsf)|*.zsf||");
    ASSERT_EQ(withExt.DoModal(), IDOK);
    char16_t cwd[4096];
    ASSERT_GT(GetCurrentDirectoryW(4096, cwd), 0u);
    // The chosen "fonts/new" is relative and has no extension, so it gains the current directory
    // in front and the default "zsf" behind.
    EXPECT_EQ(withExt.GetPathName(), CString(cwd) + u"/fonts/new.zsf");
    EXPECT_EQ(withExt.GetFileName(), u"new.zsf");
    EXPECT_EQ(withExt.GetFileExt(), u"zsf");

    CFileDialog plain(TRUE, u"", nullptr, 6, u"Zyr Single Font(*.zsf)|*.zsf||");
    EXPECT_EQ(plain.DoModal(), IDCANCEL);
    ASSERT_EQ(plain.DoModal(), IDOK);
    EXPECT_EQ(plain.GetPathName(), u"/abs/a.zsf");

    ASSERT_EQ(user.FileDialogs().size(), 3u);
    EXPECT_EQ(user.FileDialogs()[0].folder, CString(cwd));
    EXPECT_EQ(user.FileDialogs()[0].filter, u"Zyr Single Font(*.zsf)|*.zsf||");
    // A cancelled dialog is recorded as well, with no path, which keeps the record indexes in step
    // with the calls.
    EXPECT_EQ(user.FileDialogs()[1].chosenPath, u"");
    // OFN_HIDEREADONLY (4) and OFN_OVERWRITEPROMPT (2) add up to this 6.
    EXPECT_EQ(user.FileDialogs()[2].flags, 6u);
    EXPECT_EQ(user.Error(), "");
}

TEST_F(ScriptedUser, ActionsArePlainDataThatCanBeListedUpFront) {
    std::vector<ScriptAction> actions = {script::Type(kFirst, u"2.5"), script::SpinUp(kSpin),
                                         script::Leave(kFirst), script::Enter()};
    // The list is moved in, so `actions` must not be used after this line.
    CScriptedUser user(std::move(actions));
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_fFirst, 2.5f);
    EXPECT_EQ(dialog.spinDeltas, std::vector<int>{-1});
    // Leave causes this one loss. The focus is no longer in kFirst when Enter closes the dialog,
    // so closing adds no second one.
    EXPECT_EQ(dialog.firstFocusLosses, 1);
    EXPECT_EQ(user.Error(), "");
}

}  // namespace
