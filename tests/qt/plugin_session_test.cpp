// The plug-in's editor at real windows: the host's demo session, each action
// sent as Qt input events, makes the same font the scripted demo makes.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "framework/cwnd.h"
#include "framework/qt/control_widgets.h"
#include "framework/qt/dialog_view.h"
#include "framework/qt/qt_event_driver.h"
#include "framework/qt/qt_user.h"
#include "kernel/document.h"
#include "kernel/host_settings.h"
#include "kernel/view_present.h"
#include "resources/glyph_editor_ids.h"
#include "tarvo3/demo/demo_session.h"
#include "tarvo3/demo/font_summary.h"
#include "tarvo3/import/sample_drawing.h"
#include "tarvo3/plugin_set.h"
#include "tarvo3/script/host_script.h"

namespace {

// mkdtemp replaces the six X's in place, so on success the pattern itself is the new folder's
// path. An empty string means that no folder was made.
std::string FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qt-session-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// A script that does not parse fails the test through EXPECT_TRUE but does not stop it; the caller
// still gets the actions of whatever steps were read.
std::vector<ScriptAction> Actions(const std::string& text) {
    HostScript script;
    std::string error;
    EXPECT_TRUE(ParseHostScript(text, "demo", &script, &error)) << error;
    std::vector<ScriptAction> actions;
    for (const HostScriptStep& step : script.steps) actions.push_back(step.action);
    return actions;
}

// Pixels of image that are not white.
int InkedPixels(const QImage& image) {
    // The mask drops the alpha byte, so a pixel counts by its colour alone: 0xFFFFFFFF is no ink,
    // 0xFF000000 is.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++inked;
    return inked;
}

// The document and the font folder belong to the whole process, not to the fixture, so SetUp fills
// and sets them for each test, and TearDown empties the document and removes the folder again.
class QtSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        plugin = Plugin::Open(std::string(ZYR_TEST_BIN_DIR) + "/libzyrfont.so", &why);
        ASSERT_NE(plugin, nullptr) << why;
        folder = FreshFolder();
        ASSERT_FALSE(folder.empty());
        HostSettings::SetFontFolder(folder);
        EntityManager& document = CurrentCommandManager().EntMgr();
        document.Clear();
        for (Shape& shape : SampleDrawing().shapes) document.Add(std::move(shape));
        // Pictures the plug-in presents are passed on to the widget that belongs to the window's
        // handle; a null window has no handle, so its picture is dropped. The hook that was there
        // before is kept for TearDown.
        previousHook = SetViewPresentHook([this](CWnd* window, const QImage& image) {
            if (window) user.Present(window->m_hWnd, image);
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it has to be replaced while the fixture and its user
        // object still exist.
        SetViewPresentHook(previousHook);
        CurrentCommandManager().EntMgr().Clear();
        std::filesystem::remove_all(folder);
    }

    // Members are destroyed in reverse order, so with this one declared first the windows' user
    // object outlives the plug-in.
    CQtUser user;
    std::unique_ptr<Plugin> plugin;
    std::string folder;
    ViewPresentHook previousHook;
};

TEST_F(QtSessionTest, DemoScriptAtRealWindowsStoresTheGlyphAndShowsItsPreview) {
    EntityManager& document = CurrentCommandManager().EntMgr();
    document.SetSelected(0, true);  // the Z
    std::vector<ScriptAction> actions = Actions(DemoScript('Z', true, "qt.zsf"));
    // Stays at -1 when the checkpoint never runs or finds no preview, and the check for more than
    // 50 pixels then fails.
    int previewInk = -1;
    // Look at the preview just before the glyph is saved.
    const auto save = std::find_if(actions.begin(), actions.end(), [](const ScriptAction& a) {
        return a.kind == ScriptActionKind::Click && a.controlId == GlyphEditorIds::kSaveChar;
    });
    ASSERT_NE(save, actions.end());
    // insert puts the checkpoint in front of the click that saves. It also invalidates save, which
    // is not used again. The lambda runs later, during RunItem, so the locals it refers to have to
    // live until then.
    actions.insert(save, script::Checkpoint([&](CDialog&) {
                       auto* preview = dynamic_cast<ImageWidget*>(
                           user.TopView()->WidgetOfControl(GlyphEditorIds::kPreview));
                       // A failed ASSERT here leaves only the lambda, not the test; the session
                       // goes on with the next action.
                       ASSERT_NE(preview, nullptr);
                       previewInk = InkedPixels(preview->Image());
                       EXPECT_EQ(
                           user.TopView()->WidgetOfControl(GlyphEditorIds::kChar)->property("text"),
                           "Z");
                   }));
    // The driver is built before RunItem so that its actions can play while the plug-in's item is
    // running. When RunItem returns, none of them may be left.
    QtEventDriver driver(user, std::move(actions));
    ASSERT_TRUE(plugin->IsItemAvailable(1));
    plugin->RunItem(1);
    EXPECT_EQ(driver.Error(), "");
    EXPECT_EQ(driver.ActionsLeft(), 0u);
    EXPECT_GT(previewInk, 50) << "the preview shows no curves";
    const std::string summary = DescribeFont(folder + "/qt.zsf");
    EXPECT_NE(summary.find("Tarvo demo"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Z"), std::string::npos) << summary;
}

}  // namespace
