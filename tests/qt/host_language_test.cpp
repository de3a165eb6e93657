// The host's windows in Chinese: its own menus and status line from its
// texts, and Qt's own texts (standard buttons, the file dialog) from Qt's
// translations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "framework/msgbox.h"
#include "framework/qt/qt_user.h"
#include "kernel/document.h"
#include "kernel/host_settings.h"
#include "tarvo3/gui/main_window.h"
#include "tarvo3/plugin_set.h"
#include "tarvo3/texts/host_texts.h"
#include "tests/framework/temp_folder.h"

namespace {

class HostLanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The language is set before Qt's translations are installed and before a test builds its
        // windows, as both take their texts from the current setting.
        ASSERT_TRUE(HostSettings::SetLanguage("zh_CN"));
        ASSERT_TRUE(InstallQtTranslations()) << "qt6-translations-l10n is not installed";
    }
    // GoogleTest runs this even after a failed ASSERT, so a failing test does not leave Chinese
    // texts to the tests that follow.
    void TearDown() override {
        HostSettings::SetLanguage(HostSettings::kDefaultLanguage);
        InstallQtTranslations();
    }
};

QStringList MenuTitles(const MainWindow& window) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) titles << action->text();
    return titles;
}

TEST_F(HostLanguageTest, MenusAndStatusLineAreChinese) {
    PluginSet none;
    EntityManager document;
    document.Add(std::vector<T3Curve>{{0, {{0, 0}, {1, 1}}}});
    MainWindow window(none, document, 0.01);
    const QStringList titles = MenuTitles(window);
    // Stops the test before titles[0] is read from a list that is too short.
    ASSERT_GE(titles.size(), 2);
    EXPECT_EQ(titles[0], QString::fromUtf8("文件(&F)"));
    EXPECT_TRUE(titles.contains(QString::fromUtf8("视图(&V)")));
    EXPECT_EQ(window.statusBar()->currentMessage(), QString::fromUtf8("已选择 0 / 1 个图元"));
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator()) {
                // An item passes if its first character lies outside ASCII, so even a translated
                // item that starts with a Latin letter would fail. Submenus are checked by their
                // title only.
                EXPECT_GE(item->text().at(0).unicode(), 128)
                    << "untranslated: " << item->text().toStdString();
            }
}

TEST_F(HostLanguageTest, WhatAnExportWroteIsSaidInChinese) {
    PluginSet none;
    EntityManager document;
    // From the origin to the start (3, 4) is a travel of 5, as 9 + 16 = 25. With a single stroke
    // no order is better than another, so the G-code message gives 5.000 twice.
    document.Add(std::vector<T3Curve>{{0, {{3, 4}, {6, 8}}}});
    MainWindow window(none, document, 0.01);
    TempFolder folder;
    const struct {
        const char* name;
        const char* said;  // after the path
    } cases[] = {
        {"a.svg", "：1 个图元"},
        {"a.dxf", "：1 个图元"},
        {"a.gcode", "：1 笔，激光关闭空行程 5.000 毫米（按图形顺序为 5.000）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QString::fromStdString(folder.File(c.name));
        // The file name's ending picks the format. SVG and DXF report entities, G-code reports
        // strokes and travel.
        ASSERT_TRUE(window.ExportTo(path, GCodeSettings{}));
        const QString message = window.statusBar()->currentMessage();
        EXPECT_TRUE(message.startsWith(QString::fromUtf8("已导出"))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(path + QString::fromUtf8(c.said))) << message.toStdString();
    }
}

TEST_F(HostLanguageTest, MessageBoxButtonsAreQtsChineseTexts) {
    CQtUser user;
    QStringList buttons;
    // AfxMessageBox does not return until it is answered, so the answer is queued beforehand and
    // runs inside the box's own event loop. The button texts are read before the click that closes
    // the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(user.TopWindow());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        // The buttons are found by object name, "answer" followed by the id, which does not depend
        // on the language.
        box->findChild<QAbstractButton*>(QStringLiteral("answer%1").arg(IDNO))->click();
    });
    EXPECT_EQ(AfxMessageBox(CString(u"?"), MB_YESNO), IDNO);
    EXPECT_EQ(buttons, (QStringList{QString::fromUtf8("是(&Y)"), QString::fromUtf8("否(&N)")}));
}

}  // namespace
