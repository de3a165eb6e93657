// Opening the editor: its fields, its preview and its buttons.
#include "fontfile/font_head.h"
#include "host/t3_sysparam.h"
#include "tests/editor/editor_session.h"
#include "tests/preview/preview_pixels.h"

namespace {

using OpeningEditor = EditorSession;

// Checks the texts in the controls, not the members behind them: whole numbers appear without a
// decimal point.
TEST_F(OpeningEditor, FieldsShowTheInitialValuesWithTheFocusOnTheFileField) {
    CScriptedUser user;
    // Only queued here; the body runs inside RunEditor, while the editor is open.
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        const struct {
            int id;
            const char16_t* text;
        } fields[] = {{GlyphEditorIds::kFileName, u""},  {GlyphEditorIds::kChar, u""},
                      {GlyphEditorIds::kOffsetY, u"0"},  {GlyphEditorIds::kScaleX, u"1"},
                      {GlyphEditorIds::kScaleY, u"1"},   {GlyphEditorIds::kLeftSide, u"0"},
                      {GlyphEditorIds::kRightSide, u"0"}};
        for (const auto& field : fields) {
            SCOPED_TRACE(field.id);
            EXPECT_EQ(editor.GetDlgItemTextW(field.id), field.text);
        }
        // Asserted first because the next line reads through the pointer.
        ASSERT_NE(::GetFocus(), nullptr);
        EXPECT_EQ(::GetFocus()->id, static_cast<UINT>(GlyphEditorIds::kFileName));
        EXPECT_EQ(editor.m_pEntChar, nullptr);
    });
    user.Click(IDCANCEL);
    RunEditor(user);
}

// Before a font file is chosen the header copy holds what a new font file
// gets, so that everything that derives a cell from it sees sound values.
TEST_F(OpeningEditor, HeaderCopyHoldsTheDefaultsOfANewFontFile) {
    CScriptedUser user;
    user.Checkpoint([](CDialog& dialog) {
        // A copy of the plug-in's header data, so the checks below work on a local value.
        const FontHead head = EditorOf(dialog).m_FontHead;
        EXPECT_TRUE(HasFontMagic(head));
        EXPECT_EQ(FontNameOf(head), "User Defined");
        // The unary plus turns the field into a plain value; EXPECT_EQ takes its arguments by
        // reference and would otherwise bind to the header's field itself.
        EXPECT_EQ(+head.nVersion, 512u);
        EXPECT_EQ(+head.nFlags, 1u);
        EXPECT_EQ(+head.fDoubleWidth, 20.0f);
        EXPECT_EQ(+head.fDoubleHeight, 20.0f);
        EXPECT_EQ(+head.fSingleWidth, 10.0f);
        EXPECT_EQ(+head.fSingleHeight, 20.0f);
        EXPECT_EQ(+head.fAscentRatio, 70.0f);
        EXPECT_EQ(+head.fDescentRatio, 30.0f);
        EXPECT_EQ(+head.fDefLeftSide, 2.0f);
        EXPECT_EQ(+head.fDefRightSide, 2.0f);
        EXPECT_EQ(+head.nCharCount, 0u);
        EXPECT_EQ(+head.nCurveTablePos, 282u);
        EXPECT_EQ(+head.nSizeTablePos, 0u);
    });
    user.Click(IDCANCEL);
    RunEditor(user);
}

// A captured glyph alone does not enable the two buttons. The remaining fields and buttons listed
// below are usable from the start, in both rounds.
TEST_F(OpeningEditor, UpdateFontAndAdjustKerningStartDisabled) {
    for (const bool withSelection : {false, true}) {
        SCOPED_TRACE(withSelection ? "with a selection" : "without a selection");
        Drawing().Clear();
        if (withSelection) Draw(Outline({1, 1}, {4, 6}), true);
        CScriptedUser user;
        // Capturing the loop's locals by reference is sound because RunEditor plays the script
        // before this round ends.
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            EXPECT_EQ(editor.m_pEntChar != nullptr, withSelection);
            EXPECT_FALSE(editor.GetDlgItem(GlyphEditorIds::kUpdateFont)->IsWindowEnabled());
            EXPECT_FALSE(editor.GetDlgItem(GlyphEditorIds::kAdjustKerning)->IsWindowEnabled());
            for (int id :
                 {GlyphEditorIds::kFileName, GlyphEditorIds::kBrowseFontFile, GlyphEditorIds::kChar,
                  GlyphEditorIds::kLoadChar, GlyphEditorIds::kSaveChar, GlyphEditorIds::kHelp,
                  GlyphEditorIds::kOffsetY, GlyphEditorIds::kScaleX, GlyphEditorIds::kScaleY,
                  GlyphEditorIds::kLeftSide, GlyphEditorIds::kRightSide})
                EXPECT_TRUE(editor.GetDlgItem(id)->IsWindowEnabled()) << id;
        });
        user.Click(IDOK);
        RunEditor(user);
    }
}

// Checks the preview after opening with nothing selected: its window, its owner, the size of its
// drawing context, and the view fitted to a cell 10 wide and 10 high.
TEST_F(OpeningEditor, PreviewIsPreparedAndFittedToANewCell) {
    CScriptedUser user;
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        CShowFontWnd& preview = editor.m_wndShowFont;
        EXPECT_EQ(preview.GetSafeHwnd(), editor.GetDlgItem(GlyphEditorIds::kPreview)->GetSafeHwnd())
            << "the preview took over its frame";
        EXPECT_EQ(preview.GetOwner(), &editor);
        EXPECT_EQ(static_cast<CEntShowWnd&>(preview).GetEntMgr(), nullptr);
        EXPECT_FALSE(preview.IsRulerShown());

        CRect client;
        preview.GetClientRect(&client);
        const DrawContext& dc = PreviewDc(editor);
        EXPECT_EQ(dc.Width(), client.Width());
        EXPECT_EQ(dc.Height(), client.Height());
        // Held as doubles: with integers, 10 / h would be cut to 0 for a client area higher than
        // 10 pixels.
        const double w = client.Width(), h = client.Height();
        // Drawing units per pixel. The larger ratio wins so that both sides of the cell fit, and
        // 1.3 adds a margin. A client area of 200 x 100 gives max(0.1, 0.05) * 1.3 = 0.13, so its
        // height spans 13 units.
        EXPECT_DOUBLE_EQ(dc.Scale(), std::max(10 / h, 10 / w) * 1.3);
        // The view is centred on the cell's left edge, x = 0, and halfway between descent 0 and
        // ascent 10.
        EXPECT_EQ(dc.Center().x, 0.0);
        EXPECT_EQ(dc.Center().y, 5.0);
        // The preview's own starting cell, not one derived from the header copy: a single-byte
        // height of 20 at 70 / 30 would give ascent 14 and descent 6.
        EXPECT_EQ(preview.m_fCharWidth, 10.0f);
        EXPECT_EQ(preview.m_fAscent, 10.0f);
        EXPECT_EQ(preview.m_fDescent, 0.0f);
        EXPECT_GT(dc.ShowCount(), 0) << "the preview was painted when the editor showed";
    });
    user.Click(IDOK);
    RunEditor(user);
}

// Sets both parameters before the editor opens and expects the same values after the first paint
// and after a further redraw.
TEST_F(OpeningEditor, Parameters134And135HoldAroundEveryBackgroundClear) {
    // The host's parameter object, which the test keeps using while the editor is open and after
    // it has closed.
    CSysParam* params = gf_GetSysParam();
    // A value other than the 0 restored at the end, so that a parameter overwritten and not put
    // back would show.
    params->SetParamInt(134, 7);
    params->SetParamInt(135, 0);
    CScriptedUser user;
    user.Checkpoint([&](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_EQ(params->GetParamInt(134), 7);
        EXPECT_EQ(params->GetParamInt(135), 0);
        // The background is white: neither the host's grid nor its axes.
        const QImage& background = PreviewDc(editor).Buffer(2);
        // The white pixels must number width times height, so a single pixel of another colour
        // fails.
        EXPECT_EQ(preview_pixels::CountOf(background, preview_pixels::kWhite),
                  background.width() * background.height());

        // Through the view part's table, as FitView and the base view call it.
        auto* view = dynamic_cast<CEntShowWnd*>(CWnd::FromHandle(editor.m_wndShowFont.m_hWnd));
        ASSERT_NE(view, nullptr);
        // Asks for another redraw directly, so the parameters are checked a second time after a
        // known call.
        view->RedrawView(0);
        EXPECT_EQ(params->GetParamInt(134), 7);
        EXPECT_EQ(params->GetParamInt(135), 0);
    });
    user.Click(IDCANCEL);
    RunEditor(user);
    // Put back for the tests that follow; 135 was set to 0 above and is expected to have stayed
    // so.
    params->SetParamInt(134, 0);
}

}  // namespace
