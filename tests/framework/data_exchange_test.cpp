// DDX_Text / DDX_Check / DDX_Control as dialogs rely on them.
#include <cfloat>

#include "tests/framework/dialog_fixture.h"

using namespace test_ids;

namespace {

// Checks how values travel between a dialog's controls and its members: first the float formatting
// and parsing functions on their own, then UpdateData on a created dialog. UpdateData(FALSE) fills
// the controls from the members and UpdateData(TRUE) goes the other way, stopping at the first
// field that fails, so the order of the fields decides which members have changed by then. The
// DataExchange tests take the dialog and the scripted user from DialogFixture, whose TearDown also
// fails a test that leaves a script error.
TEST(FloatText, ShowsSixSignificantDigits) {
    struct Case {
        float value;
        const char16_t* shown;
    };
    const float scaledUp = 1.1f * 1.1f;  // 1.21000004
    const float scaledUpDown = 1.1f * 0.9f;
    const float threeSteps = 0.1f + 0.1f + 0.1f;
    // Six significant digits hide binary rounding and decide the notation: 100000 has six and
    // stays plain, 1234567 has seven and becomes 1.23457e+06.
    const Case cases[] = {
        {scaledUp, u"1.21"},
        {scaledUpDown, u"0.99"},
        {threeSteps, u"0.3"},
        {0.0f, u"0"},
        {-0.1f, u"-0.1"},
        {100000.0f, u"100000"},
        {1234567.0f, u"1.23457e+06"},
        {1e-5f, u"1e-05"},
        {FLT_MAX, u"3.40282e+38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.shown).ToUtf8());
        EXPECT_EQ(AfxFormatFloat(c.value), CString(c.shown));
    }
}

TEST(FloatText, ReadsOnlyDecimalNumbersInFloatRange) {
    struct Case {
        const char16_t* text;
        bool ok;
        float value;
    };
    // Too large is an error but too small is not: 1e39 and -3.5e38 lie beyond FLT_MAX, about
    // 3.40282e+38, while 1e-50 becomes 0. 1e400 does not fit a double either, so parsing through a
    // wider type must not let it pass. Hex, inf and nan are refused although strtod would take
    // them.
    const Case cases[] = {
        {u"2.5", true, 2.5f},   {u"  -0.5\t", true, -0.5f},
        {u"+1", true, 1.0f},    {u".5", true, 0.5f},
        {u"5.", true, 5.0f},    {u"1e3", true, 1000.0f},
        {u"1e-50", true, 0.0f}, {u"3.40282e+38", true, 3.40282e+38f},
        {u"", false, 0},        {u" ", false, 0},
        {u"-", false, 0},       {u".", false, 0},
        {u"abc", false, 0},     {u"1.5.2", false, 0},
        {u"12a", false, 0},     {u"1e", false, 0},
        {u"0x10", false, 0},    {u"inf", false, 0},
        {u"nan", false, 0},     {u"1e39", false, 0},
        {u"-3.5e38", false, 0}, {u"1e400", false, 0},
        {u"1,5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + CString(c.text).ToUtf8() + "\"");
        // No row expects -7, so a parser that writes its output before failing is caught.
        float value = -7.0f;
        EXPECT_EQ(AfxParseFloat(CString(c.text), value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -7.0f);
    }
}

using DataExchange = DialogFixture;

TEST_F(DataExchange, MembersGoIntoTheControlsWhenTheDialogStarts) {
    // Nothing calls UpdateData here: creating the dialog in SetUp has already run the first
    // exchange.
    EXPECT_EQ(Text(kName), u"start");
    EXPECT_EQ(Text(kFirst), u"1");
    EXPECT_EQ(Text(kSecond), u"2");
    EXPECT_EQ(dialog.IsDlgButtonChecked(kFlag), BST_UNCHECKED);
}

TEST_F(DataExchange, ProductOfTwoSteppedFloatsShowsRounded) {
    dialog.m_fFirst = 1.1f * 1.1f;
    dialog.UpdateData(FALSE);
    EXPECT_EQ(Text(kFirst), u"1.21");
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_fFirst, 1.21f);  // read back from the field's digits
}

TEST_F(DataExchange, ControlsGoIntoTheMembers) {
    SetText(kName, u"名字");
    SetText(kFirst, u"-3.25");
    SetText(kSecond, u"1e2");
    dialog.CheckDlgButton(kFlag, BST_CHECKED);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_strName, u"名字");
    EXPECT_EQ(dialog.m_fFirst, -3.25f);
    EXPECT_EQ(dialog.m_fSecond, 100.0f);
    EXPECT_EQ(dialog.m_bFlag, 1);
    EXPECT_TRUE(user.MessageBoxes().empty());
}

TEST_F(DataExchange, BadNumberIsReportedFocusedAndStopsTheExchange) {
    const char16_t* bad[] = {u"", u"-", u"abc", u"1e39"};
    for (const char16_t* text : bad) {
        SCOPED_TRACE("\"" + CString(text).ToUtf8() + "\"");
        // Dialog and user live on across the rows and the recorded boxes pile up, so the count is
        // compared with the one before.
        const size_t boxesBefore = user.MessageBoxes().size();
        // Members get values that differ from what the controls will hold, so exchanged and kept
        // members can be told apart.
        dialog.m_strName = u"old";
        dialog.m_fFirst = 5.0f;
        dialog.m_fSecond = 6.0f;
        dialog.m_bFlag = 0;
        SetText(kName, u"new");
        SetText(kFirst, text);
        SetText(kSecond, u"9");
        dialog.CheckDlgButton(kFlag, BST_CHECKED);
        // Focus starts on another field, so finding it on kFirst later is the work of the failed
        // exchange.
        dialog.GetDlgItem(kName)->SetFocus();
        // Has to be queued first, because the message box takes its answer while UpdateData is
        // still running.
        user.Answer(IDOK);

        EXPECT_FALSE(dialog.UpdateData(TRUE));

        ASSERT_EQ(user.MessageBoxes().size(), boxesBefore + 1);
        const auto& box = user.MessageBoxes().back();
        EXPECT_EQ(box.text, u"Please enter a number.");
        EXPECT_EQ(box.type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kFirst));
        EXPECT_EQ(dialog.m_strName, u"new");  // exchanged before the bad field
        EXPECT_EQ(dialog.m_fFirst, 5.0f);     // the bad field's member is kept
        EXPECT_EQ(dialog.m_fSecond, 6.0f);    // later fields are not exchanged
        EXPECT_EQ(dialog.m_bFlag, 0);
        EXPECT_EQ(Text(kFirst), CString(text));  // the user's text stays for correcting
    }
}

TEST_F(DataExchange, ControlIsTakenOverOnceWithPreSubclassWindow) {
    EXPECT_EQ(dialog.m_wndFrame.presubclassCalls, 1);
    // The lookup yields the member object itself, so calls through GetDlgItem reach the derived
    // class.
    EXPECT_EQ(dialog.GetDlgItem(kFrame), &dialog.m_wndFrame);
    EXPECT_EQ(dialog.m_wndFrame.GetDlgCtrlID(), static_cast<UINT>(kFrame));
    // Both directions pass over the attached control again and must not attach it a second time.
    dialog.UpdateData(FALSE);
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_wndFrame.presubclassCalls, 1);
}

TEST_F(DataExchange, TakenOverControlIsReleasedWithTheDialog) {
    ASSERT_NE(dialog.m_wndFrame.m_hWnd, nullptr);
    // The member object outlives its window, so destroying the dialog must clear its handle too,
    // or it would keep pointing at a dead window.
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.m_wndFrame.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(afx::AllWindows().empty());
}

}  // namespace
