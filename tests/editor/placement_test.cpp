// The five placement fields and their spins, as the user types and clicks.
#include <bit>

#include "tests/editor/editor_session.h"

namespace {

using PlacingEditor = EditorSession;

using EditorValue = float CAddZSFont::*;
using PreviewValue = float CShowFontWnd::*;

// Ties one placement value to the ids of its field and its spin and to the float that holds it in
// the editor and in the preview. The pointers to members let one loop body check any of the
// values, as in editor.*p.member.
struct Placement {
    int field;
    int spin;
    EditorValue member;
    PreviewValue preview;
};
const Placement kOffsetY{GlyphEditorIds::kOffsetY, GlyphEditorIds::kOffsetYSpin,
                         &CAddZSFont::m_fOffsetY, &CShowFontWnd::m_fOffsetY};
const Placement kScaleX{GlyphEditorIds::kScaleX, GlyphEditorIds::kScaleXSpin,
                        &CAddZSFont::m_fScaleX, &CShowFontWnd::m_fScaleX};
const Placement kScaleY{GlyphEditorIds::kScaleY, GlyphEditorIds::kScaleYSpin,
                        &CAddZSFont::m_fScaleY, &CShowFontWnd::m_fScaleY};
const Placement kLeftSide{GlyphEditorIds::kLeftSide, GlyphEditorIds::kLeftSideSpin,
                          &CAddZSFont::m_fLeftSide, &CShowFontWnd::m_fLeftSide};
const Placement kRightSide{GlyphEditorIds::kRightSide, GlyphEditorIds::kRightSideSpin,
                           &CAddZSFont::m_fRightSide, &CShowFontWnd::m_fRightSide};
const Placement kAllPlacements[] = {kOffsetY, kScaleX, kScaleY, kLeftSide, kRightSide};

// Ten steps of 0.1 in single precision, without rounding in between.
float TenSteps() {
    float v = 0.0f;
    // The bit pattern is the float nearest to 0.1. Its error adds up over the ten additions, so
    // the sum ends just above 1, at about 1.0000001, and an exact comparison with 1.0f would fail.
    for (int i = 0; i < 10; ++i) v += std::bit_cast<float>(0x3DCCCCCDu);
    return v;
}

// Scales step by a factor and the other values by a fixed amount. Two ups take a scale from 1 to
// 1.1 and then 1.21, and one down takes 1.1 to 0.99, which is 1.1 * 0.9, so a down does not undo
// an up. Offset Y and the bearings move by 0.1 per click.
TEST_F(PlacingEditor, SpinsStepInSinglePrecisionAndShowTheValue) {
    struct Case {
        const char* name;
        Placement placement;
        const char16_t* typedFirst;  // typed into the field before the clicks, or null
        int ups, downs;
        const char16_t* shown;
        float value;  // the member and the preview's value afterwards
    };
    // Rows without typed text start from the values the editor opens with: 1 for the scales, 0 for
    // offset Y and the bearings.
    const Case cases[] = {
        {"scale X 1, up", kScaleX, nullptr, 1, 0, u"1.1", std::bit_cast<float>(0x3F8CCCCDu)},
        {"scale X 1, up, up", kScaleX, nullptr, 2, 0, u"1.21", 1.21f},
        {"scale X 1.1, down", kScaleX, u"1.1", 0, 1, u"0.99", 0.99f},
        {"scale Y 1, up, up", kScaleY, nullptr, 2, 0, u"1.21", 1.21f},
        {"scale Y 1.1, down", kScaleY, u"1.1", 0, 1, u"0.99", 0.99f},
        {"offset Y 0, down", kOffsetY, nullptr, 0, 1, u"-0.1", -0.1f},
        {"offset Y 0, three ups", kOffsetY, u"0", 3, 0, u"0.3", 0.3f},
        // Read back from the field after every step: ten steps land on 1 exactly.
        {"offset Y, ten ups", kOffsetY, nullptr, 10, 0, u"1", 1.0f},
        {"left side 0, up", kLeftSide, nullptr, 1, 0, u"0.1", 0.1f},
        {"right side 0, down", kRightSide, nullptr, 0, 1, u"-0.1", -0.1f},
        // The bearings step the member itself: ten steps carry the float's error.
        {"left side, ten ups", kLeftSide, nullptr, 10, 0, u"1", TenSteps()},
        {"right side, ten ups", kRightSide, nullptr, 10, 0, u"1", TenSteps()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedUser user;
        if (c.typedFirst) user.Type(c.placement.field, c.typedFirst);
        for (int i = 0; i < c.ups; ++i) user.SpinUp(c.placement.spin);
        for (int i = 0; i < c.downs; ++i) user.SpinDown(c.placement.spin);
        // The steps are queued here and played by RunEditor. The lambda holds c and user by
        // reference, so the run has to take place within the same pass of the loop.
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            // Text and float are checked separately because they can differ: after ten ups a
            // bearing shows 1 while its member holds the sum from TenSteps.
            EXPECT_EQ(editor.GetDlgItemTextW(c.placement.field), c.shown);
            EXPECT_EQ(editor.*c.placement.member, c.value);
            EXPECT_EQ(editor.m_wndShowFont.*c.placement.preview, c.value);
            EXPECT_TRUE(user.MessageBoxes().empty());
        });
        user.Click(IDOK);
        RunEditor(user);
    }
}

// Offset Y and both scales reach the preview together from any of their three
// spins; a bearing spin moves only its own bearing. Each spin repaints.
TEST_F(PlacingEditor, SpinsPushTheirGroupOfValuesIntoThePreview) {
    // No value reached by a single click equals 42, so a preview value that is still 42 afterwards
    // was not written.
    constexpr float kSentinel = 42.0f;
    const Placement vertical[] = {kOffsetY, kScaleX, kScaleY};
    struct Case {
        const char* name;
        int spin;
        std::vector<Placement> pushed;
    };
    const Case cases[] = {
        {"offset Y", GlyphEditorIds::kOffsetYSpin, {std::begin(vertical), std::end(vertical)}},
        {"scale X", GlyphEditorIds::kScaleXSpin, {std::begin(vertical), std::end(vertical)}},
        {"scale Y", GlyphEditorIds::kScaleYSpin, {std::begin(vertical), std::end(vertical)}},
        {"left side", GlyphEditorIds::kLeftSideSpin, {kLeftSide}},
        {"right side", GlyphEditorIds::kRightSideSpin, {kRightSide}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedUser user;
        int paintsBefore = 0;
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            // Only the preview's copies are overwritten. The editor's members keep their real
            // values, so a push shows up as 42 being replaced by the member.
            for (const Placement& p : kAllPlacements) editor.m_wndShowFont.*p.preview = kSentinel;
            paintsBefore = editor.m_wndShowFont.GetPaintCount();
        });
        user.SpinDown(c.spin);
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            for (const Placement& p : kAllPlacements) {
                SCOPED_TRACE(p.field);
                bool pushed = false;
                // Membership is decided by field id, as Placement has no comparison of its own.
                for (const Placement& q : c.pushed) pushed = pushed || q.field == p.field;
                // For the left side spin this expects -0.1 in the left bearing and 42 in the other
                // four. For the scale X spin, offset Y and both scales must match the editor, and
                // the two bearings must stay at 42.
                EXPECT_EQ(editor.m_wndShowFont.*p.preview, pushed ? editor.*p.member : kSentinel);
            }
            // One click gives one repaint, even when three values were pushed.
            EXPECT_EQ(editor.m_wndShowFont.GetPaintCount(), paintsBefore + 1);
        });
        user.Click(IDCANCEL);
        RunEditor(user);
    }
}

// Every spin handler answers 0: the up-down control takes its own new position.
TEST_F(PlacingEditor, SpinsAcceptTheirOwnChangeOfPosition) {
    for (const Placement& p : kAllPlacements) {
        SCOPED_TRACE(p.spin);
        CScriptedUser user;
        user.SpinDown(p.spin).SpinDown(p.spin);
        user.Checkpoint([&](CDialog& dialog) {
            // Two clicks down end at 2 because the control's position rises while the value falls.
            // A nonzero answer to the up-down notification would make the control refuse the move
            // and keep its old position.
            EXPECT_EQ(::GetDlgItem(dialog.GetSafeHwnd(), p.spin)->spinPos, 2);
        });
        user.Click(IDCANCEL);
        RunEditor(user);
    }
}

// Scale Y (sequence B) and the bearings (sequence C) write the members into the
// fields without reading them first; scale X and offset Y (sequence A) read
// the fields first and so keep text typed since the last exchange.
TEST_F(PlacingEditor, SpinsThatDoNotReadTheFieldsFirstPutBackTheLastExchangedText) {
    struct Case {
        const char* name;
        int spin;
        // True where the handler runs an exchange from the fields into the members before it
        // steps.
        bool keepsTypedText;
    };
    const Case cases[] = {
        {"offset Y", GlyphEditorIds::kOffsetYSpin, true},
        {"scale X", GlyphEditorIds::kScaleXSpin, true},
        {"scale Y", GlyphEditorIds::kScaleYSpin, false},
        {"left side", GlyphEditorIds::kLeftSideSpin, false},
        {"right side", GlyphEditorIds::kRightSideSpin, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedUser user;
        // "A" reaches m_strChar through the exchange that typing 1 runs, "B"
        // and the path stay in the fields only.
        user.Type(GlyphEditorIds::kChar, u"A")
            .Type(GlyphEditorIds::kScaleX, u"1")
            .Type(GlyphEditorIds::kChar, u"B")
            .Type(GlyphEditorIds::kFileName, u"/fonts/new.zsf");
        user.SpinUp(c.spin);
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            if (c.keepsTypedText) {
                // Reading first brings B and the path into the members, and the write after the
                // step puts the same text back, so field and member agree.
                EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kChar), u"B");
                EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kFileName), u"/fonts/new.zsf");
                EXPECT_EQ(editor.m_strChar, u"B");
                EXPECT_EQ(editor.m_strFileName, u"/fonts/new.zsf");
            } else {
                // Here the write comes from members that last saw A and an empty path. The typed B
                // and the path are therefore replaced in the fields and never reach the members.
                EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kChar), u"A");
                EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kFileName), u"");
                EXPECT_EQ(editor.m_strChar, u"A");
                EXPECT_EQ(editor.m_strFileName, u"");
            }
        });
        user.Click(IDCANCEL);
        RunEditor(user);
    }
}

// A bearing spin steps from the member, not from the field: a field that the
// exchange refused still holds its text, and the step starts from the member.
TEST_F(PlacingEditor, BearingSpinsStepFromTheMemberAndShowIt) {
    for (const Placement& p : {kLeftSide, kRightSide}) {
        SCOPED_TRACE(p.field);
        CScriptedUser user;
        // The 3 reaches the member. The text abc is then refused with a message box, which the
        // answer closes, leaving 3 in the member and abc in the field.
        user.Type(p.field, u"3").Type(p.field, u"abc").Answer(IDOK);
        user.SpinUp(p.spin);
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            // The expected sum is formed in single precision from the same step as the spin's, so
            // it can be compared exactly.
            EXPECT_EQ(editor.*p.member, 3.0f + std::bit_cast<float>(0x3DCCCCCDu));
            EXPECT_EQ(editor.m_wndShowFont.*p.preview, editor.*p.member);
            EXPECT_EQ(editor.GetDlgItemTextW(p.field), u"3.1");
            // The one box comes from typing abc. A second would mean that the spin had tried to
            // read the field again.
            EXPECT_EQ(user.MessageBoxes().size(), 1u) << "the spin read no field";
        });
        user.Click(IDCANCEL);
        RunEditor(user);
    }
}

// Unlike a spin, which pushes offset Y and both scales together, typing in one of these fields
// leaves the other two alone in the preview.
TEST_F(PlacingEditor, TypingPushesOnlyThatValueIntoThePreviewAndRepaintsIt) {
    Draw(Outline({0, 0}, {5, 5}), true);
    constexpr float kSentinel = 42.0f;
    for (const Placement& p : kAllPlacements) {
        SCOPED_TRACE(p.field);
        CScriptedUser user;
        int paintsBefore = 0, showsBefore = 0;
        double scaleBefore = 0;
        Pt2d centreBefore;
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            for (const Placement& other : kAllPlacements)
                editor.m_wndShowFont.*other.preview = kSentinel;
            // Counts, scale and centre are noted once the editor is open, so later differences
            // come from the typing alone.
            paintsBefore = editor.m_wndShowFont.GetPaintCount();
            showsBefore = PreviewDc(editor).ShowCount();
            scaleBefore = PreviewDc(editor).Scale();
            centreBefore = PreviewDc(editor).Center();
        });
        // The 2 differs from the opening values 0 and 1 and from the 42 in the preview, so finding
        // it proves that the typed text arrived.
        user.Type(p.field, u"2");
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            for (const Placement& other : kAllPlacements) {
                SCOPED_TRACE(other.field);
                EXPECT_EQ(editor.m_wndShowFont.*other.preview,
                          other.field == p.field ? 2.0f : kSentinel);
            }
            EXPECT_EQ(editor.*p.member, 2.0f);
            EXPECT_EQ(editor.m_wndShowFont.GetPaintCount(), paintsBefore + 1);
            EXPECT_EQ(PreviewDc(editor).ShowCount(), showsBefore + 1);
            EXPECT_EQ(PreviewDc(editor).Scale(), scaleBefore) << "no refit";
            // Only the vertical centre is held fixed here; the horizontal one is left unchecked.
            EXPECT_EQ(PreviewDc(editor).Center().y, centreBefore.y);
        });
        user.Click(IDCANCEL);
        RunEditor(user);
    }
}

// While scale Y holds no number, every exchange stops there: fields before it
// in the exchange's order still reach their members, fields after it do not,
// and the handler goes on with the members as they are.
TEST_F(PlacingEditor, FieldHoldingNoNumberStopsEveryExchangeAtItsPlace) {
    CScriptedUser user;
    // Typing the character runs no exchange by itself. The A reaches m_strChar in the exchange
    // started by typing abc, which reads the character before it stops at scale Y.
    user.Type(GlyphEditorIds::kChar, u"A").Type(GlyphEditorIds::kScaleY, u"abc").Answer(IDOK);
    user.Type(GlyphEditorIds::kLeftSide, u"3").Answer(IDOK);  // after scale Y: not read
    user.Type(GlyphEditorIds::kScaleX, u"2").Answer(IDOK);    // before scale Y: read
    user.Checkpoint([&](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        // Typing into scale Y, left side and scale X each starts an exchange that fails at scale
        // Y, which makes three boxes.
        EXPECT_EQ(user.MessageBoxes().size(), 3u) << "one report per exchange";
        ASSERT_NE(::GetFocus(), nullptr);
        // The focus goes to the field that stopped the exchange, although the last typing was in
        // scale X.
        EXPECT_EQ(::GetFocus()->id, static_cast<UINT>(GlyphEditorIds::kScaleY));
        EXPECT_EQ(editor.m_strChar, u"A");
        EXPECT_EQ(editor.m_fScaleX, 2.0f);
        EXPECT_EQ(editor.m_wndShowFont.m_fScaleX, 2.0f);
        EXPECT_EQ(editor.m_fScaleY, 1.0f);
        EXPECT_EQ(editor.m_fLeftSide, 0.0f);
        // The left side handler still pushes after the failed exchange, but what it pushes is the
        // unchanged member, 0 and not the typed 3.
        EXPECT_EQ(editor.m_wndShowFont.m_fLeftSide, 0.0f);
        EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kLeftSide), u"3")
            << "the typed text stays";
    });
    user.Click(IDCANCEL);
    RunEditor(user);
}

TEST_F(PlacingEditor, ClearingANumberFieldIsReportedAtOnceWithTheFocusOnIt) {
    for (const Placement& p : kAllPlacements) {
        // An empty text, a lone sign and a decimal comma are all refused. The text 1,5 is rejected
        // as a whole and not read as 1.
        for (const char16_t* text : {u"", u"-", u"1,5"}) {
            SCOPED_TRACE(testing::Message() << p.field << " \"" << CString(text).ToUtf8() << "\"");
            CScriptedUser user;
            // A value of 4 differs from every opening value, so the checks below can tell a kept
            // member from one that was reset.
            user.Type(p.field, u"4");
            user.Type(p.field, text).Answer(IDOK);
            user.Checkpoint([&](CDialog& dialog) {
                CAddZSFont& editor = EditorOf(dialog);
                // A failed ASSERT leaves only this lambda, before the index below could reach into
                // an empty list; the queued steps after it are not cancelled by it.
                ASSERT_EQ(user.MessageBoxes().size(), 1u);
                EXPECT_EQ(user.MessageBoxes()[0].text, u"Please enter a number.");
                ASSERT_NE(::GetFocus(), nullptr);
                EXPECT_EQ(::GetFocus()->id, static_cast<UINT>(p.field));
                EXPECT_EQ(editor.GetDlgItemTextW(p.field), text) << "the text stays for retyping";
                EXPECT_EQ(editor.*p.member, 4.0f) << "the member keeps its value";
                EXPECT_EQ(editor.m_wndShowFont.*p.preview, 4.0f);
            });
            user.Type(p.field, u"5");
            user.Checkpoint([&](CDialog& dialog) {
                CAddZSFont& editor = EditorOf(dialog);
                EXPECT_EQ(user.MessageBoxes().size(), 1u) << "a number again: no report";
                // A valid number brings the exchange and the push back without reopening the
                // editor.
                EXPECT_EQ(editor.m_wndShowFont.*p.preview, 5.0f);
            });
            user.Click(IDCANCEL);
            RunEditor(user);
        }
    }
}

}  // namespace
