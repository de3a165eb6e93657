// Real Qt input at the Qt backend's windows becomes the model's user actions:
// the dialog's handlers see what the scripted user's tests pin down.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "framework/qt/dialog_view.h"
#include "framework/qt/qt_event_driver.h"
#include "framework/qt/qt_user.h"
#include "tests/framework/test_dialog.h"

using namespace test_ids;

namespace {

struct DialogRun {
    INT_PTR result = 0;
    std::string error;
};

// The test dialog shown through the Qt backend, driven by real Qt input.
class QtInputTest : public testing::Test {
  protected:
    DialogRun RunDialog(std::vector<ScriptAction> actions) {
        RegisterTestTemplate();
        QtEventDriver driver(user, std::move(actions));
        DialogRun run;
        run.result = dialog.DoModal();
        run.error = driver.Error();
        EXPECT_EQ(driver.ActionsLeft(), 0u);
        return run;
    }
    // Runs a script that closes the dialog, and returns how it was closed.
    INT_PTR RunToTheEnd(std::vector<ScriptAction> actions) {
        const DialogRun run = RunDialog(std::move(actions));
        EXPECT_EQ(run.error, "");
        return run.result;
    }

    TestDialog dialog;
    CQtUser user;
};

TEST_F(QtInputTest, TypingRaisesEnChangeAsTheModelDoes) {
    const INT_PTR result =
        RunToTheEnd({script::Type(kName, u"one go"), script::Checkpoint([&](CDialog&) {
                         EXPECT_EQ(dialog.nameChanges, 1);
                         EXPECT_EQ(dialog.GetDlgItemTextW(kName), u"one go");
                     }),
                     script::TypeChars(kFirst, u"2.5"), script::Checkpoint([&](CDialog&) {
                         EXPECT_EQ(dialog.firstChanges, 3);
                         EXPECT_EQ(dialog.GetDlgItemTextW(kFirst), u"2.5");
                     }),
                     script::Enter()});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strName, u"one go");
    EXPECT_FLOAT_EQ(dialog.m_fFirst, 2.5f);
}

TEST_F(QtInputTest, FocusLeavingAFieldReportsEnKillFocus) {
    const INT_PTR result = RunToTheEnd(
        {script::Type(kFirst, u"3"), script::Leave(kFirst), script::Checkpoint([&](CDialog&) {
             EXPECT_EQ(dialog.firstFocusLosses, 1);
             // Tab went on to the next tab stop, in the model too.
             EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_hWnd, kSecond));
             EXPECT_TRUE(user.TopView()->WidgetOfControl(kSecond)->hasFocus());
         }),
         // A click elsewhere takes the focus from the field as well.
         script::Type(kFirst, u"4"), script::Click(kFlag),
         script::Checkpoint([&](CDialog&) { EXPECT_EQ(dialog.firstFocusLosses, 2); }),
         script::Escape()});
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(QtInputTest, CheckBoxAndButtonClicksReachTheModel) {
    const INT_PTR result = RunToTheEnd(
        {script::Click(kFlag), script::Click(kSetName), script::Checkpoint([&](CDialog&) {
             EXPECT_EQ(dialog.IsDlgButtonChecked(kFlag), BST_CHECKED);
             auto* box = qobject_cast<QCheckBox*>(user.TopView()->WidgetOfControl(kFlag));
             EXPECT_TRUE(box->isChecked());
             EXPECT_EQ(dialog.setNameClicks, 1);
         }),
         script::Click(kFlag), script::Click(IDOK)});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_bFlag, 0);
}

TEST_F(QtInputTest, SpinArrowsAndArrowKeysReportDeltapos) {
    const INT_PTR result = RunToTheEnd(
        {script::SpinUp(kSpin), script::SpinDown(kSpin), script::Checkpoint([&](CDialog&) {
             // The default range is inverted: up proposes -1.
             EXPECT_EQ(dialog.spinDeltas, (std::vector<int>{-1, 1}));
             // The buddy's Up key spins as the up arrow does.
             QWidget* buddy = user.TopView()->WidgetOfControl(kSecond);
             buddy->setFocus();
             QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
             QApplication::sendEvent(buddy, &up);
             EXPECT_EQ(dialog.spinDeltas, (std::vector<int>{-1, 1, -1}));
         }),
         script::CloseBox()});
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(QtInputTest, BadNumberShowsTheModelsMessageBoxAndKeepsTheDialogOpen) {
    const INT_PTR result =
        RunToTheEnd({script::Type(kFirst, u"x"), script::Enter(), script::Answer(IDOK),
                     script::Checkpoint([&](CDialog&) {
                         // The model put the focus on the field, and so does the window.
                         EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_hWnd, kFirst));
                         EXPECT_TRUE(user.TopView()->WidgetOfControl(kFirst)->hasFocus());
                     }),
                     script::Type(kFirst, u"7"), script::Enter()});
    EXPECT_EQ(result, IDOK);
    EXPECT_FLOAT_EQ(dialog.m_fFirst, 7.0f);
}

TEST_F(QtInputTest, AScriptThatRunsDryEndsTheDialog) {
    const DialogRun run = RunDialog({script::Type(kName, u"a")});
    EXPECT_EQ(run.result, -1);
    EXPECT_EQ(run.error, "script ran dry: action 1 needed while \"Test dialog\" is shown");
}

}  // namespace
