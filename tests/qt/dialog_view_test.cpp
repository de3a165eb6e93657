// Dialog templates as Qt windows: every control stands where the model puts
// it, in the dialog's font.
#include "framework/qt/dialog_view.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/qt/dialog_font.h"
#include "framework/qt/qt_event_driver.h"
#include "framework/qt/qt_user.h"
#include "resources/dialog_templates.h"
#include "resources/glyph_editor_ids.h"
#include "resources/resource.h"
#include "tests/framework/test_dialog.h"

namespace {

QRect ModelRect(HWND window) {
    return QRect(window->rect.left, window->rect.top, window->rect.Width(), window->rect.Height());
}

// Runs dialog's modal loop with one checkpoint that looks at its view, then Esc.
void LookAtView(CDialog& dialog, const std::function<void(CDialog&, DialogView&)>& look) {
    CQtUser user;
    QtEventDriver driver(user, {script::Checkpoint([&](CDialog& active) {
                                    ASSERT_NE(user.TopView(), nullptr);
                                    look(active, *user.TopView());
                                }),
                                script::Escape()});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(driver.Error(), "");
    EXPECT_EQ(driver.ActionsLeft(), 0u);
}

TEST(DialogViewTest, EveryTemplateControlStandsAtTheModelsPixels) {
    RegisterDialogTemplates(*AfxGetModuleState());
    for (UINT id : {IDD_GLYPH_EDITOR, IDD_FONT_PROPERTIES, IDD_KERNING, IDD_METRICS_HELP}) {
        SCOPED_TRACE(id);
        CDialog dialog(id);
        LookAtView(dialog, [](CDialog& active, DialogView& view) {
            const CRect client = afx::ClientRect(active.m_hWnd);
            EXPECT_EQ(view.size(), QSize(client.Width(), client.Height()));
            EXPECT_EQ(view.windowTitle().toStdString(), active.m_hWnd->text.ToUtf8());
            for (HWND control : active.m_hWnd->children) {
                QWidget* widget = view.WidgetOf(control);
                ASSERT_NE(widget, nullptr) << control->id;
                if (qobject_cast<QLabel*>(widget)) {
                    // A one-line label may grow sideways to show all its text.
                    EXPECT_TRUE(widget->geometry().contains(ModelRect(control))) << control->id;
                    EXPECT_EQ(widget->geometry().top(), ModelRect(control).top()) << control->id;
                    EXPECT_EQ(widget->geometry().height(), ModelRect(control).height());
                } else {
                    EXPECT_EQ(widget->geometry(), ModelRect(control)) << control->id;
                }
                EXPECT_EQ(widget->isEnabled(), control->enabled) << control->id;
            }
        });
    }
}

TEST(DialogViewTest, GlyphEditorMapsDialogUnitsWithSongBaseUnits) {
    RegisterDialogTemplates(*AfxGetModuleState());
    CDialog dialog(IDD_GLYPH_EDITOR);
    LookAtView(dialog, [](CDialog&, DialogView& view) {
        // 348 x 252 dialog units at 6 x 12 pixels per 4 x 8 units.
        EXPECT_EQ(view.size(), QSize(522, 378));
        // "..." at (244, 23) 17 x 15 units.
        EXPECT_EQ(view.WidgetOfControl(GlyphEditorIds::kBrowseFontFile)->geometry(),
                  QRect(366, 35, 26, 22));
        EXPECT_EQ(qobject_cast<QPushButton*>(view.WidgetOfControl(GlyphEditorIds::kBrowseFontFile))
                      ->text(),
                  "...");
        EXPECT_NE(qobject_cast<QLineEdit*>(view.WidgetOfControl(GlyphEditorIds::kFileName)),
                  nullptr);
        EXPECT_EQ(qobject_cast<QLabel*>(view.WidgetOfControl(GlyphEditorIds::kCharLabel))->text(),
                  "Input the Character:");
    });
}

TEST(DialogViewTest, SongFontFallsBackToAnInstalledCjkFontOfTheBaseUnitHeight) {
    const QFont font = DialogFont(u"宋体", 9, 0);
    EXPECT_EQ(font.pixelSize(), 12);
    const QFontInfo info(font);
    // The fallback draws Chinese: its family is one of the Song/CJK ones.
    EXPECT_TRUE(info.family().contains("CJK") || info.family().contains("AR PL") ||
                info.family().contains("WenQuanYi") || info.family() == "SimSun")
        << info.family().toStdString();
}

TEST(DialogViewTest, CodeChangesToTheModelShowAfterTheInput) {
    RegisterTestTemplate();
    TestDialog dialog;
    CQtUser user;
    QtEventDriver driver(
        user, {script::Click(test_ids::kSetName), script::Checkpoint([&](CDialog&) {
                   auto* edit =
                       qobject_cast<QLineEdit*>(user.TopView()->WidgetOfControl(test_ids::kName));
                   ASSERT_NE(edit, nullptr);
                   EXPECT_EQ(edit->text(), "set by code");
                   EXPECT_TRUE(user.TopView()->WidgetOfControl(test_ids::kSetName)->hasFocus());
               }),
               script::Checkpoint([&](CDialog& active) {
                   active.GetDlgItem(test_ids::kFlag)->EnableWindow(FALSE);
               }),
               script::Click(test_ids::kFlag)});
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(driver.Error(), "action 3 (Click 103) on \"Test dialog\": control 103 is disabled");
}

}  // namespace
