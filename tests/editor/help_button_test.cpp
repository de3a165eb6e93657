// Help: the metrics help runs modally over the editor and leaves it as
// it was.
#include <QImage>

#include "tests/editor/editor_session.h"

namespace {

using HelpButton = EditorSession;

// What the user sees of the editor and what it holds: every field, the glyph's
// curves, the preview's values and the image it last presented.
struct EditorState {
    // The texts as the controls show them, in the order of the ids listed in Of.
    std::vector<CString> fields;
    void* glyph = nullptr;
    // Copied by value: an unchanged handle alone would not reveal a glyph edited in place.
    std::vector<T3Curve> curves;
    std::vector<float> previewValues;
    QImage presented;

    // Reads the live editor, so it must be called from a checkpoint while the editor is open. The
    // result holds copies and can be compared later.
    static EditorState Of(CAddZSFont& editor) {
        EditorState s;
        for (int id : {GlyphEditorIds::kFileName, GlyphEditorIds::kChar, GlyphEditorIds::kOffsetY,
                       GlyphEditorIds::kScaleX, GlyphEditorIds::kScaleY, GlyphEditorIds::kLeftSide,
                       GlyphEditorIds::kRightSide})
            s.fields.push_back(editor.GetDlgItemTextW(id));
        s.glyph = editor.m_pEntChar;
        if (s.glyph) s.curves = T3Entity::FromHandle(s.glyph)->Curves();
        const CShowFontWnd& p = editor.m_wndShowFont;
        s.previewValues = {p.m_fCharWidth, p.m_fAscent, p.m_fDescent,  p.m_fOffsetY,
                           p.m_fScaleX,    p.m_fScaleY, p.m_fLeftSide, p.m_fRightSide};
        // The preview and the editor must share one glyph, or both be without one.
        EXPECT_EQ(p.m_pEntChar, s.glyph);
        // A deep copy, so the snapshot shares no pixels with the image the preview goes on
        // presenting.
        s.presented = PreviewDc(editor).Presented().copy();
        return s;
    }
};

// Compares for exact equality, floating-point values included, since help should cause nothing to
// be recomputed. The sizes are asserted before indexing; a failed assertion leaves this function,
// not the calling test.
void ExpectSame(const EditorState& after, const EditorState& before) {
    EXPECT_EQ(after.fields, before.fields);
    EXPECT_EQ(after.glyph, before.glyph);
    ASSERT_EQ(after.curves.size(), before.curves.size());
    for (std::size_t c = 0; c < after.curves.size(); ++c) {
        ASSERT_EQ(after.curves[c].points.size(), before.curves[c].points.size());
        for (std::size_t i = 0; i < after.curves[c].points.size(); ++i) {
            EXPECT_EQ(after.curves[c].points[i].x, before.curves[c].points[i].x);
            EXPECT_EQ(after.curves[c].points[i].y, before.curves[c].points[i].y);
        }
    }
    EXPECT_EQ(after.previewValues, before.previewValues);
    EXPECT_EQ(after.presented, before.presented);
}

// Takes a snapshot before help opens and another after it closes, both from checkpoints in the
// same run of the editor.
TEST_F(HelpButton, OpensTheMetricsHelpOverTheEditorAndChangesNothing) {
    Draw(Outline({3, 3}, {8, 11}), true);
    CScriptedUser user;
    // Filled by the first checkpoint and used by the later ones, so their order in the queue
    // matters.
    CAddZSFont* editor = nullptr;
    EditorState before;
    // Values that differ from the initial ones, such as scale X 2 instead of 1, so that a reset of
    // the fields would show.
    user.Type(GlyphEditorIds::kScaleX, u"2")
        .Type(GlyphEditorIds::kChar, u"A")
        .Type(GlyphEditorIds::kOffsetY, u"-0.5")
        .SpinUp(GlyphEditorIds::kLeftSideSpin);
    user.Checkpoint([&](CDialog& dialog) {
        editor = &EditorOf(dialog);
        ASSERT_NE(editor->m_pEntChar, nullptr);
        before = EditorState::Of(*editor);
    });
    user.Click(GlyphEditorIds::kHelp);
    // While help is open it is the dialog a checkpoint receives; the editor is reached through the
    // saved pointer.
    user.Checkpoint([&](CDialog& help) {
        EXPECT_EQ(help.GetTemplateId(), IDD_METRICS_HELP);
        EXPECT_EQ(help.GetOwner(), editor) << "the editor is its parent";
        EXPECT_FALSE(editor->IsWindowEnabled()) << "modal over the editor";
        EXPECT_EQ(help.GetWindowTextW(), u"Help");
    });
    user.Click(IDOK);  // closes the help
    user.Checkpoint([&](CDialog& dialog) {
        EXPECT_EQ(&dialog, editor);
        EXPECT_TRUE(editor->IsWindowEnabled());
        ExpectSame(EditorState::Of(*editor), before);
        // The snapshot covers the field texts and the preview; these two look at the editor's own
        // members.
        EXPECT_EQ(editor->m_fScaleX, 2.0f);
        EXPECT_EQ(editor->m_strChar, u"A");
    });
    // With help closed, the click goes to the editor again and ends the run.
    user.Click(IDCANCEL);
    RunEditor(user);
    EXPECT_TRUE(user.MessageBoxes().empty());
}

}  // namespace
