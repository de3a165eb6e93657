// Help (7045): the metrics help runs modally over the editor and leaves it as
// it was.
#include "tests/editor/editor_session.h"

namespace {

using HelpButton = EditorSession;

TEST_F(HelpButton, OpensTheMetricsHelpOverTheEditorAndChangesNothing) {
    Draw(Outline({3, 3}, {8, 11}), true);
    CScriptedUser user;
    CAddZSFont* editor = nullptr;
    void* glyph = nullptr;
    user.Type(7015, u"2").Type(7002, u"A");
    user.Checkpoint([&](CDialog& dialog) {
        editor = &EditorOf(dialog);
        glyph = editor->m_pEntChar;
    });
    user.Click(7045);
    user.Checkpoint([&](CDialog& help) {
        EXPECT_EQ(help.GetTemplateId(), 7003u);
        EXPECT_EQ(help.GetOwner(), editor) << "the editor is its parent";
        EXPECT_FALSE(editor->IsWindowEnabled()) << "modal over the editor";
        EXPECT_EQ(help.GetWindowTextW(), u"Help");
    });
    user.Click(IDOK);  // closes the help
    user.Checkpoint([&](CDialog& dialog) {
        EXPECT_EQ(&dialog, editor);
        EXPECT_TRUE(editor->IsWindowEnabled());
        EXPECT_EQ(editor->m_pEntChar, glyph);
        EXPECT_EQ(editor->m_fScaleX, 2.0f);
        EXPECT_EQ(editor->GetDlgItemTextW(7015), u"2");
        EXPECT_EQ(editor->GetDlgItemTextW(7002), u"A");
        EXPECT_EQ(editor->m_wndShowFont.m_fScaleX, 2.0f);
    });
    user.Click(IDCANCEL);
    RunEditor(user);
    EXPECT_TRUE(user.MessageBoxes().empty());
}

}  // namespace
