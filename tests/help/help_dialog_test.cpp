// The help dialog with the host's language tables: texts set from them in a
// fixed order, template texts never shown, every way out, nothing changed in
// the dialog that opened it.
#include <gtest/gtest.h>

#include <string>

#include "framework/scripted/scripted_user.h"
#include "framework/window.h"
#include "help/bitmap/metrics_bitmap_data.h"
#include "host/qglobal.h"
#include "kernel/host_settings.h"
#include "resources/glyph_editor_ids.h"
#include "tests/help/help_dialog_probe.h"

namespace {

// Ties a control to its language key. The order test uses only the ids, while the Chinese test
// looks up each key and compares the result with what the control was given.
struct ShownText {
    int id;
    const char* key;
    const char16_t* englishDefault;
    bool pointsLeft;  // "<-" joined directly before the text
};

// In the order the dialog sets them.
const ShownText kShownTexts[] = {
    {kDialogItself, "HELP", u"Help", false},
    {MetricsHelpIds::kCharWidthLabel, "CHARWIDTH", u"Char width", false},
    {MetricsHelpIds::kCharHeightLabel, "CHARHEIGHT", u"Char height", true},
    {MetricsHelpIds::kLeftSideLabel, "LEFTSIDE", u"Left side bearing", false},
    {MetricsHelpIds::kRightSideLabel, "RIGHTSIDE", u"Right side bearing", false},
    {MetricsHelpIds::kAscentLabel, "ASCENT", u"Ascent height", true},
    {MetricsHelpIds::kDescentLabel, "DESCENT", u"Descent height", true},
    {MetricsHelpIds::kBaseLineLabel, "BASELINE", u"Base line", true},
    {IDOK, "IDOK", u"&OK", false},
};

// The order matters: the expected help text is built by joining these lines one after the other.
// They are kept apart from kShownTexts because all seven end up in a single control.
const char* const kHelpLineKeys[] = {"HELP_DESCENTRATIO", "HELP_CHARWIDTH", "HELP_CHARHEIGHT",
                                     "HELP_LEFTSIDE",     "HELP_RIGHTSIDE", "HELP_BLUEBOX",
                                     "HELP_BASELINE"};

class HelpDialogTest : public HelpModuleTest {
  protected:
    // The language is a setting of the whole process, so it would carry over into later tests.
    // Resetting it in the destructor also covers a test that an ASSERT ends early.
    ~HelpDialogTest() override { HostSettings::SetLanguage(HostSettings::kDefaultLanguage); }
};

TEST_F(HelpDialogTest, TextsAreSetOnceEachInOrderWithTheHelpTextLast) {
    const std::vector<TextEvent> log = OpenAndClose();
    std::vector<int> order;
    // Painted events share the log and are left out here. Texts the controls had before the
    // recorders took them over are not in the log at all.
    for (const TextEvent& e : log)
        if (e.kind == TextEvent::Set) order.push_back(e.id);
    std::vector<int> expected;
    for (const ShownText& t : kShownTexts) expected.push_back(t.id);
    expected.push_back(MetricsHelpIds::kHelpText);
    // Ten ids are expected, nine from the table and then the help text. A text set twice makes the
    // list longer and fails.
    EXPECT_EQ(order, expected);
}

TEST_F(HelpDialogTest, ChineseTableGivesChineseTexts) {
    ASSERT_TRUE(HostSettings::SetLanguage("zh_CN"));
    const std::vector<TextEvent> log = OpenAndClose();
    for (const ShownText& t : kShownTexts) {
        SCOPED_TRACE(t.key);
        const CString chinese = QGlobal::gf_Str(t.key, u"");
        ASSERT_FALSE(chinese.IsEmpty()) << "the table has this key";
        // A table entry that merely repeats the English would let the comparison below pass
        // without proving that the table was used.
        ASSERT_NE(chinese, CString(t.englishDefault));
        // The arrow is not part of the table's text: CHARHEIGHT is expected as "<-" plus its
        // entry, CHARWIDTH as the entry alone.
        EXPECT_EQ(LastSet(log, t.id), t.pointsLeft ? u"<-" + chinese : chinese);
    }
    CString help;
    for (const char* key : kHelpLineKeys) {
        const CString line = QGlobal::gf_Str(key, u"");
        ASSERT_FALSE(line.IsEmpty()) << key;
        help += line + u"\n";
    }
    EXPECT_EQ(LastSet(log, MetricsHelpIds::kHelpText), help);
}

TEST_F(HelpDialogTest, TemplateTextsAreNeverPainted) {
    const std::vector<TextEvent> log = OpenAndClose();
    int paints = 0;
    for (const TextEvent& e : log) {
        if (e.kind != TextEvent::Painted) continue;
        ++paints;
        SCOPED_TRACE(e.id);
        // These four are placeholder texts of the template, which the dialog must replace before
        // its first paint.
        EXPECT_NE(e.text, CString(u"Dialog"));
        EXPECT_NE(e.text, CString(u"Font width"));
        EXPECT_NE(e.text, CString(u"<-Font height"));
        EXPECT_NE(e.text, CString(u"Static"));
        // The recorder notes the window's text at the moment of WM_PAINT. A paint that came before
        // the final text was set therefore holds a different string and fails, even if the text
        // was right by the time the dialog closed.
        EXPECT_EQ(e.text, LastSet(log, e.id)) << "painted before its text was set";
    }
    // The dialog and each of its texts were painted at least once.
    EXPECT_GE(paints, static_cast<int>(std::size(kShownTexts)) + 1);
}

TEST_F(HelpDialogTest, EveryWayOutEndsTheDialog) {
    struct Case {
        const char* name;
        ScriptAction action;
        INT_PTR result;
    };
    const Case cases[] = {
        {"OK", script::Click(IDOK), IDOK},
        {"Enter", script::Enter(), IDOK},  // the focus starts on OK
        {"Esc", script::Escape(), IDCANCEL},
        {"close box", script::CloseBox(), IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedUser user;
        // Runs before the way out is tried. Enter depends on this focus: it gives IDOK because the
        // OK button has it. A failing ASSERT leaves only the lambda, so the script still goes on
        // to close the dialog.
        user.Checkpoint([](CDialog& d) {
            ASSERT_NE(CWnd::GetFocus(), nullptr);
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), static_cast<UINT>(IDOK));
            EXPECT_TRUE(d.IsWindowVisible());
        });
        user.Add(c.action);
        CDlgHelp help(nullptr);
        EXPECT_EQ(help.DoModal(), c.result);
        EXPECT_FALSE(user.Failed()) << user.Error();
        // An action left over would mean that the dialog ended before the script had run through.
        EXPECT_EQ(user.ActionsLeft(), 0u);
        EXPECT_EQ(help.m_hWnd, nullptr) << "window destroyed";
    }
}

TEST_F(HelpDialogTest, PictureShowsTheMetricsBitmap) {
    CScriptedUser user;
    user.Checkpoint([](CDialog& d) {
        int pictures = 0;
        for (HWND c : d.m_hWnd->children) {
            if (c->kind != AfxWindowKind::Picture) continue;
            ++pictures;
            EXPECT_EQ(c->imageId, IDB_METRICS_HELP);
            const AfxBitmapResource* bitmap = AfxGetModuleState()->FindBitmap(c->imageId);
            ASSERT_NE(bitmap, nullptr);
            // Compares addresses, not contents: the registered resource must point at the very
            // bytes that MetricsHelpBitmapFile returns, so an equal copy would fail.
            EXPECT_EQ(bitmap->bytes, MetricsHelpBitmapFile().data());
            EXPECT_EQ(bitmap->size, MetricsHelpBitmapFile().size());
        }
        // Without this count the test would pass on a dialog with no picture, as the checks in the
        // loop would not run.
        EXPECT_EQ(pictures, 1);
    });
    user.Click(IDOK);
    CDlgHelp help(nullptr);
    EXPECT_EQ(help.DoModal(), IDOK);
    EXPECT_FALSE(user.Failed()) << user.Error();
}

// Stands in for the glyph editor: template IDD_GLYPH_EDITOR, whose Help button opens the
// help dialog with the editor as parent and ignores its result.
class EditorStandIn : public CDialog {
  public:
    EditorStandIn() : CDialog(IDD_GLYPH_EDITOR, nullptr) {}
    // Starts as 0, which is neither IDOK (1) nor IDCANCEL (2), so the final check for IDOK also
    // proves that the Help button reached OnHelp.
    int helpResult = 0;

  protected:
    void OnHelp() {
        CDlgHelp help(this);
        helpResult = static_cast<int>(help.DoModal());
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EditorStandIn, CDialog)
ON_BN_CLICKED(GlyphEditorIds::kHelp, OnHelp)
END_MESSAGE_MAP()

TEST_F(HelpDialogTest, OpeningAndClosingFromTheEditorChangesNothingThere) {
    struct Field {
        int id;
        const char16_t* text;
    };
    const Field fields[] = {{GlyphEditorIds::kFileName, u"/fonts/sample.zsf"},
                            {GlyphEditorIds::kChar, u"A"},
                            {GlyphEditorIds::kScaleX, u"2"},
                            {GlyphEditorIds::kScaleY, u"0.5"},
                            {GlyphEditorIds::kOffsetY, u"-1.25"},
                            {GlyphEditorIds::kLeftSide, u"3"},
                            {GlyphEditorIds::kRightSide, u"0.75"}};
    // The script is only queued here and plays once editor.DoModal runs below. Each step acts on
    // the dialog then on top: the editor, the help dialog after the Help click, and the editor
    // again after OK.
    CScriptedUser user;
    for (const Field& f : fields) user.Type(f.id, f.text);
    // The checkpoints capture this and editorSeen by reference, so both must live until DoModal
    // has returned.
    std::vector<std::pair<int, CString>> before;
    CDialog* editorSeen = nullptr;
    user.Checkpoint([&](CDialog& editor) {
        editorSeen = &editor;
        // Taken after the typing and before Help opens, so any later difference comes from the
        // help dialog.
        for (HWND c : editor.m_hWnd->children) before.emplace_back(c->id, c->text);
    });
    user.Click(GlyphEditorIds::kHelp);
    user.Checkpoint([&](CDialog& help) {
        EXPECT_EQ(help.GetTemplateId(), IDD_METRICS_HELP);
        EXPECT_EQ(help.GetOwner(), editorSeen);
        ASSERT_NE(editorSeen, nullptr);
        EXPECT_FALSE(editorSeen->IsWindowEnabled()) << "modal over the editor";
    });
    user.Click(IDOK);
    user.Checkpoint([&](CDialog& editor) {
        EXPECT_EQ(editor.GetTemplateId(), IDD_GLYPH_EDITOR);
        EXPECT_TRUE(editor.IsWindowEnabled());
        std::vector<std::pair<int, CString>> after;
        for (HWND c : editor.m_hWnd->children) after.emplace_back(c->id, c->text);
        // Covers every child of the editor, including those that are not in fields.
        EXPECT_EQ(after, before);
        // Needed besides the comparison above, which would also hold if the typed texts had never
        // arrived.
        for (const Field& f : fields) EXPECT_EQ(editor.GetDlgItemTextW(f.id), CString(f.text));
    });
    user.Click(IDCANCEL);
    EditorStandIn editor;
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_EQ(editor.helpResult, IDOK);
    EXPECT_FALSE(user.Failed()) << user.Error();
}

}  // namespace
