// The plug-in's dialog templates as the framework lays them out.
#include <gtest/gtest.h>

#include <set>

#include "framework/afxwin.h"
#include "framework/scripted/scripted_user.h"
#include "resources/dialog_templates.h"
#include "resources/glyph_editor_ids.h"
#include "resources/kerning_ids.h"

namespace {

// Each test gets its templates registered in the module state first, because the tests create
// dialogs by id and look the templates up there.
class Templates : public ::testing::Test {
  protected:
    void SetUp() override { RegisterDialogTemplates(*AfxGetModuleState()); }
};

TEST_F(Templates, ControlsHaveDistinctIdsAndLieInsideTheirDialog) {
    for (const AfxDialogTemplate* t : {&GlyphEditorTemplate(), &FontPropertiesTemplate(),
                                       &KerningTemplate(), &MetricsHelpTemplate()}) {
        SCOPED_TRACE(t->id);
        // Compares addresses, so the lookup has to return the very object the accessor gives, not
        // an equal copy or another template registered under the same id.
        EXPECT_EQ(AfxGetModuleState()->FindDialogTemplate(t->id), t);
        std::set<int> ids;
        for (const AfxControlTemplate& c : t->controls) {
            SCOPED_TRACE(c.id);
            // IDC_STATIC is the shared id of labels that code does not address, so it may repeat.
            // For other ids, insert reports false on the second use.
            if (c.id != IDC_STATIC) {
                EXPECT_TRUE(ids.insert(c.id).second);
            }
            // Positions and sizes are in dialog units here. A control may touch the right or
            // bottom edge, so equality passes.
            EXPECT_LE(c.x + c.cx, t->cx);
            EXPECT_LE(c.y + c.cy, t->cy);
        }
    }
}

TEST_F(Templates, FirstTabStopAndSpinBuddies) {
    struct Case {
        UINT id;
        int firstFocus;
    };
    for (const Case c :
         {Case{IDD_GLYPH_EDITOR, GlyphEditorIds::kFileName}, Case{IDD_FONT_PROPERTIES, IDOK},
          Case{IDD_KERNING, KerningIds::kTwoChars}, Case{IDD_METRICS_HELP, IDOK}}) {
        SCOPED_TRACE(c.id);
        CDialog dialog(c.id);
        ASSERT_TRUE(dialog.Create(c.id));
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(c.firstFocus));
        // Each spin sits at the right edge of the edit before it, as tall as it.
        HWND previous = nullptr;
        // The loop relies on children being in template order: a spin's buddy is the sibling just
        // before it. The null assertion comes first because the next checks read through previous.
        for (HWND w : dialog.m_hWnd->children) {
            if (w->kind == AfxWindowKind::Spin) {
                ASSERT_NE(previous, nullptr);
                EXPECT_EQ(previous->kind, AfxWindowKind::Edit);
                EXPECT_EQ(w->rect.left, previous->rect.right);
                EXPECT_EQ(w->rect.top, previous->rect.top);
                EXPECT_EQ(w->rect.bottom, previous->rect.bottom);
            }
            previous = w;
        }
        dialog.DestroyWindow();
    }
}

TEST_F(Templates, PreviewFramesHaveTheirPixelSize) {
    // 9-point Song gives 6 x 12 pixel base units: x * 1.5 and y * 1.5 per edge,
    // rounded, less the frame's one-pixel sunken edge.
    struct Case {
        UINT id;
        int preview;
        CRect client;
    };
    // Adding the one-pixel edge on both sides gives outer frames of 387 x 254 and 369 x 181
    // pixels.
    for (const Case c : {Case{IDD_GLYPH_EDITOR, GlyphEditorIds::kPreview, CRect{0, 0, 385, 252}},
                         Case{IDD_KERNING, KerningIds::kPreview, CRect{0, 0, 367, 179}}}) {
        SCOPED_TRACE(c.id);
        CDialog dialog(c.id);
        ASSERT_TRUE(dialog.Create(c.id));
        CRect client;
        dialog.GetDlgItem(c.preview)->GetClientRect(&client);
        EXPECT_EQ(client, c.client);
        dialog.DestroyWindow();
    }
}

}  // namespace
