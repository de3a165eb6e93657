// Dialog templates as Qt windows: every control stands where the model puts
// it, in the dialog's font.
#include "framework/qt/dialog_view.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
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

// Built from width and height because the model's right and bottom edges are exclusive, while a
// QRect made from two corner points includes the second one.
QRect ModelRect(HWND window) {
    return QRect(window->rect.left, window->rect.top, window->rect.Width(), window->rect.Height());
}

// Runs dialog's modal loop with one checkpoint that looks at its view, then Esc.
void LookAtView(CDialog& dialog, const std::function<void(CDialog&, DialogView&)>& look) {
    // DoModal blocks until the script ends the dialog, so look has to run from inside it as a
    // checkpoint. The user object comes before the driver, which works on it and is destroyed
    // first.
    CQtUser user;
    QtEventDriver driver(user, {script::Checkpoint([&](CDialog& active) {
                                    ASSERT_NE(user.TopView(), nullptr);
                                    look(active, *user.TopView());
                                }),
                                script::Escape()});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(driver.Error(), "");
    // Shows that the whole script ran. A dialog that closed early would otherwise leave look
    // uncalled without any failure.
    EXPECT_EQ(driver.ActionsLeft(), 0u);
}

TEST(DialogViewTest, EveryTemplateControlStandsAtTheModelsPixels) {
    RegisterDialogTemplates(*AfxGetModuleState());
    for (UINT id : {IDD_GLYPH_EDITOR, IDD_FONT_PROPERTIES, IDD_KERNING, IDD_METRICS_HELP}) {
        SCOPED_TRACE(id);
        CDialog dialog(id);
        LookAtView(dialog, [](CDialog& active, DialogView& view) {
            const CRect client = afx::ClientRect(active.m_hWnd);
            // The view corresponds to the client area, so the model's caption and frame do not
            // count towards its size.
            EXPECT_EQ(view.size(), QSize(client.Width(), client.Height()));
            EXPECT_EQ(view.windowTitle().toStdString(), active.m_hWnd->text.ToUtf8());
            for (HWND control : active.m_hWnd->children) {
                QWidget* widget = view.WidgetOf(control);
                ASSERT_NE(widget, nullptr) << control->id;
                // Compared in pixels against the model's own rectangle, so any difference in
                // rounding between the two shows up as a failure.
                EXPECT_EQ(widget->geometry(), ModelRect(control)) << control->id;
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
    // Nine points at 96 dots per inch are 12 pixels, the height of the base unit.
    EXPECT_EQ(font.pixelSize(), 12);
    // QFont holds the request, while QFontInfo reports the font that was actually matched, so the
    // family is read from here.
    const QFontInfo info(font);
    // The fallback draws Chinese: its family is one of the Song/CJK ones.
    EXPECT_TRUE(info.family().contains("CJK") || info.family().contains("AR PL") ||
                info.family().contains("WenQuanYi") || info.family() == "SimSun")
        << info.family().toStdString();
}

// The font properties' labels with the texts the plug-in gives them, in both
// languages: each stays in its template rectangle and shows its text whole.
TEST(DialogViewTest, StaticTextsShowWholeInsideTheirTemplateRectangles) {
    struct Label {
        int id;
        const char16_t* english;
        const char16_t* chinese;
    };
    const Label labels[] = {{7005, u"Zsf Font Name", u"Zsf字体名称"},
                            {7007, u"Double char Width", u"双字节字符宽度"},
                            {7008, u"Double char Height", u"双字节字符高度"},
                            {7009, u"Single char Width", u"单字节字符宽度"},
                            {7010, u"Single char Height", u"单字节字符高度"},
                            {7037, u"Descent ratio", u"下降比例"}};
    RegisterDialogTemplates(*AfxGetModuleState());
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "zh_CN" : "en");
        CDialog dialog(IDD_FONT_PROPERTIES);
        CQtUser user;
        QtEventDriver driver(
            user,
            {script::Checkpoint([&](CDialog& active) {
                 // Changes the model alone. The labels are read in a second checkpoint because the
                 // view takes over model changes between script actions.
                 for (const Label& label : labels)
                     active.SetDlgItemText(label.id, chinese ? label.chinese : label.english);
             }),
             script::Checkpoint([&](CDialog& active) {
                 for (const Label& label : labels) {
                     SCOPED_TRACE(label.id);
                     auto* shown = qobject_cast<QLabel*>(user.TopView()->WidgetOfControl(label.id));
                     ASSERT_NE(shown, nullptr);
                     EXPECT_EQ(shown->geometry(), ModelRect(active.GetDlgItem(label.id)->m_hWnd));
                     const QFontMetrics metrics(shown->font());
                     // The height of 1000 leaves room for any wrapping, so the result tells how
                     // many lines the text needs at the label's real width.
                     const QRect needed = metrics.boundingRect(
                         QRect(0, 0, shown->width(), 1000),
                         shown->wordWrap() ? Qt::TextWordWrap : 0, shown->text());
                     EXPECT_LE(needed.width(), shown->width()) << shown->text().toStdString();
                     // One line always shows; more must fit the height.
                     if (needed.height() > metrics.lineSpacing()) {
                         EXPECT_LE(needed.height(), shown->height());
                     }
                     // Sets a floor, so that a text cannot meet the checks above by being drawn in
                     // a tiny font.
                     EXPECT_GE(shown->font().pixelSize(), 6);
                 }
             }),
             script::Escape()});
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(driver.Error(), "");
    }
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
                   // Disabling goes through the model too, and has to take effect before the next
                   // action tries to click the control.
                   active.GetDlgItem(test_ids::kFlag)->EnableWindow(FALSE);
               }),
               script::Click(test_ids::kFlag)});
    // The refused click ends the loop with -1 instead of leaving the dialog waiting. The error
    // counts actions from 0, so the fourth one, the click on kFlag, is action 3.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(driver.Error(), "action 3 (Click 103) on \"Test dialog\": control 103 is disabled");
}

}  // namespace
