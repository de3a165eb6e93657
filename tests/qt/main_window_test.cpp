// The host's main window: plug-in menus that ask before they offer an item,
// drawings opened from the File menu, and the fit of the drawing (View > Fit
// drawing, key F).
#include "tarvo3/gui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "kernel/document.h"
#include "tarvo3/gui/drawing_view.h"
#include "tarvo3/import/sample_drawing.h"
#include "tarvo3/plugin_set.h"

namespace {

// The pointer is borrowed from the set and is good only while the set lives. It is null when no
// plug-in's File() equals the whole name, so callers assert it before use.
const Plugin* Named(const PluginSet& plugins, const std::string& file) {
    for (const auto& plugin : plugins.Plugins())
        if (plugin->File() == file) return plugin.get();
    return nullptr;
}

TEST(MainWindowTest, PluginItemIsOfferedOnlyWhenThePluginSaysItIsAvailable) {
    PluginSet editor, fakes;
    std::vector<std::string> problems;
    editor.LoadFolder(ZYR_TEST_BIN_DIR, &problems);
    fakes.LoadFolder(ZYR_TEST_PLUGIN_DIR, &problems);
    EntityManager document;
    for (const PluginSet* plugins : {&editor, &fakes}) {
        MainWindow window(*plugins, document, 0.01);
        for (const auto& plugin : plugins->Plugins()) {
            // A plug-in without items gets no menu at all. The rest of the body works on the menu,
            // so it is skipped.
            if (plugin->ItemCount() < 1) {
                EXPECT_EQ(window.PluginMenu(*plugin), nullptr);
                continue;
            }
            QMenu* menu = window.PluginMenu(*plugin);
            ASSERT_NE(menu, nullptr) << plugin->File();
            EXPECT_EQ(menu->title().toStdString(), plugin->MenuText());
            // Qt emits aboutToShow just before a menu opens. Emitting it by hand runs what is
            // connected to it without popping anything up, so the action's state is compared with
            // the plug-in's answer only afterwards.
            emit menu->aboutToShow();
            EXPECT_EQ(window.ItemAction(*plugin)->isEnabled(), plugin->IsItemAvailable(1))
                << plugin->File();
        }
    }
    // The loop would also pass with empty folders or with plug-ins that all give the same answer.
    // These checks make sure that both a true and a false answer were among those compared.
    const Plugin* zyr = Named(editor, "libzyrfont.so");
    ASSERT_NE(zyr, nullptr);
    const Plugin* fake = Named(fakes, "libfake_plugin.so");
    ASSERT_NE(fake, nullptr);
    EXPECT_TRUE(zyr->IsItemAvailable(1));
    EXPECT_FALSE(fake->IsItemAvailable(1));
}

TEST(MainWindowTest, OpenedDrawingReplacesTheDocumentAndAFailureKeepsIt) {
    PluginSet none;
    EntityManager document;
    for (Shape& shape : SampleDrawing().shapes) document.Add(std::move(shape));
    MainWindow window(none, document, 0.01);

    EXPECT_TRUE(window.OpenDrawing(QString(ZYR_SOURCE_DIR) + "/tests/tarvo3/fixtures/shapes.svg"));
    EXPECT_EQ(document.Count(), 6u);
    EXPECT_EQ(document.SelectedCount(), 0u);

    // The warning is answered once it is shown.
    QString warning;
    // The warning blocks inside OpenDrawing, so its answer has to be queued before the call; the
    // zero timer fires once the box's event loop runs. If no message box is up, the text stays
    // empty and the check below fails.
    QTimer::singleShot(0, [&warning] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->text();
            box->accept();
        }
    });
    EXPECT_FALSE(window.OpenDrawing(QString(ZYR_SOURCE_DIR) + "/tests/qt/fixtures/missing.svg"));
    EXPECT_FALSE(warning.isEmpty());
    EXPECT_EQ(document.Count(), 6u);
}

// Sends the wheel event straight to the view, so it is handled before this returns and the caller
// can check the zoom at once. The angle delta of 360 is three usual wheel steps of 120.
void ZoomIn(DrawingView& view, QPointF at) {
    QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
}

TEST(MainWindowTest, KeyFOrViewFitDrawingFitsTheDrawingAgain) {
    PluginSet none;
    EntityManager document;
    for (Shape& shape : SampleDrawing().shapes) document.Add(std::move(shape));
    MainWindow window(none, document, 0.01);
    window.show();
    QApplication::setActiveWindow(&window);
    DrawingView& view = *window.View();
    ASSERT_EQ(QApplication::focusWidget(), &view) << "Space and F work without a click first";
    // Where one drawing point lands in the widget is kept from the first fit. Getting the same
    // place again later shows that the mapping itself came back, not just the IsFitted flag.
    const QPointF fitted = view.ToWidget({13, 5});

    EXPECT_EQ(window.FitAction()->shortcut(), QKeySequence(Qt::Key_F));
    ZoomIn(view, {100, 100});
    // Without this check, a key F that does nothing would pass, because the view would still be
    // fitted from the start.
    ASSERT_FALSE(view.IsFitted());
    QTest::keyClick(&view, Qt::Key_F);
    EXPECT_TRUE(view.IsFitted());
    EXPECT_EQ(view.ToWidget({13, 5}), fitted);

    ZoomIn(view, {100, 100});
    window.FitAction()->trigger();
    EXPECT_TRUE(view.IsFitted());

    // A drawing opened from the menu is shown whole, whatever the zoom was.
    ZoomIn(view, {100, 100});
    ASSERT_TRUE(window.OpenDrawing(QString(ZYR_SOURCE_DIR) + "/tests/tarvo3/fixtures/shapes.svg"));
    EXPECT_TRUE(view.IsFitted());
}

}  // namespace
