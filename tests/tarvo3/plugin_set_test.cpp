// The plug-in protocol as the host sees it: each library of the plug-in
// folder is loaded, asked for its name, number and menu, and asked whether an
// item is available before it runs; the ones that are no plug-in are reported
// in one line each and skipped.
#include "tarvo3/plugin_set.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "kernel/host_settings.h"
#include "tarvo3/script/script_session.h"
#include "tests/framework/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A plug-in folder of links to the built libraries, and a file that only
// looks like one.
class PluginFolder {
  public:
    PluginFolder() {
        Link(std::string(ZYR_TEST_BIN_DIR) + "/libzyrfont.so", "libzyrfont.so");
        Link(std::string(ZYR_TEST_BIN_DIR) + "/libtarvo3kernel.so", "libtarvo3kernel.so");
        for (const char* name : {"fake_plugin", "silent_plugin", "no_entry_library"})
            Link(std::string(ZYR_TEST_PLUGIN_DIR) + "/lib" + name + ".so",
                 std::string("lib") + name + ".so");
        m_folder.Write("libbroken.so", "not a library\n");
        m_folder.Write("README.txt", "no library at all\n");
    }
    const std::string& Path() const { return m_folder.Path(); }

  private:
    void Link(const std::string& target, const std::string& name) {
        fs::create_symlink(target, m_folder.File(name));
    }
    TempFolder m_folder;
};

class PluginSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HostSettings::SetLanguage("en");
        m_plugins.LoadFolder(m_folder.Path(), &m_problems);
    }
    PluginFolder m_folder;
    PluginSet m_plugins;
    std::vector<std::string> m_problems;
};

TEST_F(PluginSetTest, ThePluginAnswersWithItsNameNumberAndMenu) {
    const Plugin* plugin = m_plugins.Find("ZyrFont plug");
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->File(), "libzyrfont.so");
    EXPECT_EQ(plugin->Number(), 300);
    EXPECT_EQ(plugin->MenuText(), "Zsf font");
    EXPECT_EQ(plugin->ItemText(), "&Modify");
    EXPECT_EQ(WithoutAccelerator(plugin->ItemText()), "Modify");
    EXPECT_EQ(plugin->ItemCount(), 1);
    EXPECT_TRUE(plugin->IsItemAvailable(1));
    EXPECT_FALSE(plugin->IsItemAvailable(2));
    EXPECT_FALSE(plugin->IsItemAvailable(0));
}

TEST_F(PluginSetTest, TheMenuFollowsTheHostsLanguage) {
    HostSettings::SetLanguage("zh_CN");
    PluginSet chinese;
    std::vector<std::string> problems;
    chinese.LoadFolder(m_folder.Path(), &problems);
    const Plugin* plugin = chinese.Find("ZyrFont plug");
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->MenuText(), "Zsf字体");
    HostSettings::SetLanguage("en");
}

TEST_F(PluginSetTest, LibrariesThatAreNoPluginAreReportedInOneLineEachAndSkipped) {
    std::vector<std::string> names;
    for (const auto& plugin : m_plugins.Plugins()) names.push_back(plugin->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Fake plug", "ZyrFont plug"}));  // by file name

    ASSERT_EQ(m_problems.size(), 3u);
    EXPECT_EQ(m_problems[0].rfind("skipped plug-in libbroken.so: ", 0), 0u) << m_problems[0];
    EXPECT_EQ(m_problems[1],
              "skipped plug-in libno_entry_library.so: it has no entry Tarvo3PlugMain");
    EXPECT_EQ(m_problems[2],
              "skipped plug-in libsilent_plugin.so: it does not answer command 1 (its name)");
    for (const std::string& problem : m_problems)
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    // The host's own kernel lies beside the plug-ins; it is neither loaded as
    // one nor reported.
}

TEST_F(PluginSetTest, TextsAreReadWithinTheirFieldsAndAnUnavailableItemDoesNotRun) {
    const Plugin* fake = m_plugins.Find("Fake plug");
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->Number(), 7);
    EXPECT_EQ(fake->MenuText(), std::string(100, 'M')) << "no terminator: the field's end";
    EXPECT_EQ(WithoutAccelerator(fake->ItemText()), "Never & nowhere");
    EXPECT_FALSE(fake->IsItemAvailable(1));
    // The first plug-in that offers an item, in file order.
    EXPECT_EQ(m_plugins.Find(""), fake);

    HostScript script;
    std::string error;
    ASSERT_TRUE(ParseHostScript("click ok\n", "s.txt", &script, &error));
    const SessionOutcome outcome = RunScriptSession(script, *fake, 1);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "s.txt: the plug-in Fake plug says its item 1 is not available");
    void* library =
        dlopen((m_folder.Path() + "/libfake_plugin.so").c_str(), RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto runs = reinterpret_cast<int (*)()>(dlsym(library, "FakePluginRunCount"));
    ASSERT_NE(runs, nullptr);
    EXPECT_EQ(runs(), 0) << "command 20 was sent";
    dlclose(library);
}

TEST(PluginSet, AFolderThatCannotBeReadIsOneProblem) {
    PluginSet plugins;
    std::vector<std::string> problems;
    plugins.LoadFolder("/nonexistent/plugins", &problems);
    EXPECT_TRUE(plugins.Plugins().empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("plug-in folder /nonexistent/plugins: ", 0), 0u) << problems[0];
}

}  // namespace
