/*
 * Checks settings that live for the whole process: the font folder, the code page and the numbered
 * parameters. Because a change outlasts the test that makes it, the font folder tests work in a
 * temporary data folder, and the parameter test puts the old values back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "host/qglobal.h"
#include "host/t3_sysparam.h"
#include "kernel/host_settings.h"

namespace fs = std::filesystem;

namespace {

class FontFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and afterwards pattern
        // holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "kernel_fonts_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        const char* xdg = getenv("XDG_DATA_HOME");
        // Kept apart from the value so that TearDown can tell an unset variable from one set to an
        // empty text.
        m_hadXdg = xdg != nullptr;
        if (xdg) m_oldXdg = xdg;
        setenv("XDG_DATA_HOME", m_root.c_str(), 1);
    }
    void TearDown() override {
        HostSettings::SetFontFolder("");
        if (m_hadXdg)
            setenv("XDG_DATA_HOME", m_oldXdg.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        fs::remove_all(m_root);
    }
    fs::path m_root;
    bool m_hadXdg = false;
    std::string m_oldXdg;
};

TEST_F(FontFolderTest, DefaultLiesUnderTheUserDataFolderAndIsCreated) {
    HostSettings::SetFontFolder("");
    const fs::path expected = m_root / "tarvo3" / "fonts";
    // Checked before the path is asked for, because gf_GetFontPath is what creates the default
    // folder.
    EXPECT_FALSE(fs::exists(expected));
    EXPECT_EQ(QGlobal::gf_GetFontPath().ToUtf8(), expected.string());
    EXPECT_TRUE(fs::is_directory(expected));
}

TEST_F(FontFolderTest, SetFolderThatIsMissingIsNamedButNeverCreated) {
    // A typo in the user's folder must not become a tree of new folders.
    const fs::path folder = m_root / "my fonts" / "字体";
    HostSettings::SetFontFolder(folder.string());
    EXPECT_EQ(QGlobal::gf_GetFontPath(), CString::FromUtf8(folder.string()));
    // Looking at the topmost missing folder also catches a tree that was only partly created.
    EXPECT_FALSE(fs::exists(m_root / "my fonts"));
}

TEST(CodePageSettingTest, DefaultsTo936AndRefusesUnknownPages) {
    EXPECT_EQ(HostSettings::CodePage(), 936);
    EXPECT_FALSE(HostSettings::SetCodePage(-1));
    EXPECT_EQ(HostSettings::CodePage(), 936);
}

TEST(SysParamTest, ParametersKeepWhatIsSetUntilRestored) {
    CSysParam* params = gf_GetSysParam();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params, gf_GetSysParam());
    const int old134 = params->GetParamInt(134);
    const int old135 = params->GetParamInt(135);
    params->SetParamInt(134, 1);
    params->SetParamInt(135, 1);
    // Read through a fresh gf_GetSysParam call to show that the values sit in the one shared
    // object.
    EXPECT_EQ(gf_GetSysParam()->GetParamInt(134), 1);
    EXPECT_EQ(gf_GetSysParam()->GetParamInt(135), 1);
    params->SetParamInt(134, old134);
    params->SetParamInt(135, old135);
    EXPECT_EQ(params->GetParamInt(134), old134);
    EXPECT_EQ(params->GetParamInt(135), old135);
    EXPECT_EQ(params->GetParamInt(99999), 0);
}

}  // namespace
