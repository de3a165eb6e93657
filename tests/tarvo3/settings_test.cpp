// The host's settings: stored with QSettings, overridden by the command line
// for one run, stored again by --save-settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tarvo3/host_program.h"

namespace {

// An empty text stands for a missing line, so a run that printed no settings fails the comparison
// instead of reading past the end of the list.
std::string SettingsLine(const ProgramRun& run) {
    const auto lines = LinesStartingWith(run.out, "Settings: ");
    return lines.empty() ? std::string() : lines[0];
}

std::string MenuLine(const ProgramRun& run) {
    const auto lines = LinesStartingWith(run.out, "Plug-in ZyrFont plug");
    return lines.empty() ? std::string() : lines[0];
}

// A run that stops after the drawing: only the settings and plug-ins matter.
ProgramRun Describe(const HostProgram& host, std::vector<std::string> args) {
    // The drawing goes in front of the test's own options. With a drawing and no script the host
    // reports and ends, so no dialog opens and no demo font is made.
    args.insert(args.begin(), {"--drawing", HostFixture("letter_a.svg")});
    return host.Run(args);
}

TEST(HostSettings, WithoutSettingsTheDefaultsHold) {
    HostProgram host;
    const ProgramRun run = Describe(host, {});
    ASSERT_EQ(run.status, 0) << run.err;
    // The font folder lies under the test's own data folder, and the plug-in folder is the one
    // that holds the built libraries.
    EXPECT_EQ(SettingsLine(run), "Settings: language en, font folder " +
                                     host.File("data/tarvo3/fonts") +
                                     ", code page 936, plug-in folder " + ZYR_TEST_BIN_DIR);
}

TEST(HostSettings, TheUsersSettingsAreReadAndTheCommandLineOverridesThem) {
    HostProgram host;
    // The font folders must exist before the runs: a missing one would be replaced by the default
    // or refused, and the settings under test would not show.
    std::filesystem::create_directories(host.File("config/Tarvo"));
    std::filesystem::create_directories(host.File("my fonts"));
    std::filesystem::create_directories(host.File("other"));
    host.Write("config/Tarvo/tarvo3.conf", "[General]\nlanguage=zh_CN\nfontFolder=" +
                                               host.File("my fonts") + "\ncodePage=1252\n");
    const ProgramRun stored = Describe(host, {});
    ASSERT_EQ(stored.status, 0) << stored.err;
    // The file does not mention a plug-in folder, so that value keeps its default while the other
    // three come from the file.
    EXPECT_EQ(SettingsLine(stored), "Settings: language zh_CN, font folder " +
                                        host.File("my fonts") +
                                        ", code page 1252, plug-in folder " + ZYR_TEST_BIN_DIR);
    // The menu text comes from the plug-in, so this shows that the stored language was set before
    // the plug-in was asked for its menu.
    EXPECT_EQ(MenuLine(stored),
              "Plug-in ZyrFont plug (libzyrfont.so), number 300: menu Zsf字体 > "
              "修改(M)");

    const ProgramRun overridden =
        Describe(host, {"--language", "en", "--font-folder", "other", "--code-page", "936"});
    ASSERT_EQ(overridden.status, 0) << overridden.err;
    // The relative name other is reported as a full path. All three options win over the stored
    // values, though the file is the same as in the run before.
    EXPECT_EQ(SettingsLine(overridden), "Settings: language en, font folder " + host.File("other") +
                                            ", code page 936, plug-in folder " + ZYR_TEST_BIN_DIR);
    EXPECT_EQ(MenuLine(overridden),
              "Plug-in ZyrFont plug (libzyrfont.so), number 300: menu Zsf font > Modify");
}

TEST(HostSettings, UnusableValuesAreErrorsOnTheCommandLineAndWarningsInTheFile) {
    HostProgram host;
    // On the command line a language the host lacks ends the run with status 2. The same value in
    // a settings file, tried further down, costs a warning and the default is used, so a bad file
    // does not lock the user out.
    const ProgramRun language = Describe(host, {"--language", "fr"});
    EXPECT_EQ(language.status, 2);
    EXPECT_EQ(LinesStartingWith(language.err, "tarvo3: language \"fr\" cannot be used (").size(),
              1u)
        << language.err;
    EXPECT_NE(language.err.find("the host has en zh_CN"), std::string::npos) << language.err;

    // This is a proper number, but one that no conversion exists for; the file below holds abc,
    // which is no number at all and gets a different message.
    const ProgramRun codePage = Describe(host, {"--code-page", "4242"});
    EXPECT_EQ(codePage.status, 2);
    EXPECT_EQ(codePage.err, "tarvo3: code page 4242 cannot be converted here\n");

    host.Write("bad.ini", "[General]\nlanguage=fr\ncodePage=abc\n");
    const ProgramRun stored = Describe(host, {"--settings", "bad.ini"});
    EXPECT_EQ(stored.status, 0) << stored.err;
    const auto warnings = LinesStartingWith(stored.err, "tarvo3: warning: ");
    // Both bad values are reported in one run, the code page before the language; the indices
    // below rely on that order.
    ASSERT_EQ(warnings.size(), 2u) << stored.err;
    EXPECT_NE(warnings[0].find("codePage \"abc\" is no code page number; 936 is used"),
              std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("language \"fr\" cannot be used"), std::string::npos);
    EXPECT_NE(warnings[1].find("; en is used"), std::string::npos);
    EXPECT_EQ(SettingsLine(stored).rfind("Settings: language en,", 0), 0u);
}

TEST(HostSettings, MissingFontFolderIsRefusedOnTheCommandLineAndReplacedFromTheFile) {
    HostProgram host;
    // A typo: the folder is named, never created behind the user's back.
    const ProgramRun typed = Describe(host, {"--font-folder", "fnots/mine"});
    EXPECT_EQ(typed.status, 2);
    EXPECT_EQ(typed.err, "tarvo3: --font-folder: " + host.File("fnots/mine") +
                             " does not exist; create it first or name an existing folder\n");
    // Not even the parent folder may appear: a refused path leaves nothing on the disk.
    EXPECT_FALSE(std::filesystem::exists(host.File("fnots")));

    // A name that exists but belongs to a file needs its own message, since telling the user to
    // create it would not help.
    host.Write("a file", "");
    const ProgramRun notFolder = Describe(host, {"--font-folder", "a file"});
    EXPECT_EQ(notFolder.status, 2);
    EXPECT_NE(notFolder.err.find(host.File("a file") + " is not a folder"), std::string::npos);

    host.Write("typo.ini", "[General]\nfontFolder=" + host.File("fnots") + "\n");
    const ProgramRun stored = Describe(host, {"--settings", "typo.ini"});
    ASSERT_EQ(stored.status, 0) << stored.err;
    // The warning names both the folder that is missing and the one used in its place. As the
    // whole error output is compared, it must appear once and alone.
    EXPECT_EQ(stored.err, "tarvo3: warning: the settings' font folder " + host.File("fnots") +
                              " does not exist; the default " + host.File("data/tarvo3/fonts") +
                              " is used\n");
    EXPECT_NE(SettingsLine(stored).find("font folder " + host.File("data/tarvo3/fonts")),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(host.File("fnots")));
}

TEST(HostSettings, SaveSettingsStoresWhatTheCommandLineGives) {
    HostProgram host;
    const ProgramRun save = host.Run({"--settings", "mine.ini", "--language", "zh_CN",
                                      "--plugin-folder", "plugins", "--save-settings"});
    ASSERT_EQ(save.status, 0) << save.err;
    // Nothing but this line is printed, so saving ends the run: no drawing is described and no
    // demo follows.
    EXPECT_EQ(save.out, "Settings stored in " + host.File("mine.ini") + "\n");
    const std::string stored = host.Home().Read("mine.ini");
    EXPECT_NE(stored.find("language=zh_CN"), std::string::npos) << stored;
    // The relative name is stored as a full path, so the setting does not depend on where a later
    // run is started. The folder does not exist yet, which is no obstacle to storing it.
    EXPECT_NE(stored.find("pluginFolder=" + host.File("plugins")), std::string::npos) << stored;
    // The code page was not given; the value in force is written as well, so the file holds the
    // default too.
    EXPECT_NE(stored.find("codePage=936"), std::string::npos) << stored;

    // The folder is created only now and stays empty, so the later run finds no plug-in there.
    // That is why only its settings line is checked and not its status.
    std::filesystem::create_directory(host.File("plugins"));
    const ProgramRun later = Describe(host, {"--settings", "mine.ini"});
    EXPECT_EQ(SettingsLine(later).rfind("Settings: language zh_CN, font folder ", 0), 0u);
    EXPECT_NE(SettingsLine(later).find("plug-in folder " + host.File("plugins")),
              std::string::npos);

    // Without --settings, the user's own file.
    const ProgramRun user = host.Run({"--code-page", "1252", "--save-settings"});
    ASSERT_EQ(user.status, 0) << user.err;
    EXPECT_EQ(user.out, "Settings stored in " + host.File("config/Tarvo/tarvo3.conf") + "\n");
    // A plain run afterwards picks up 1252, which shows that the file written is the one read by
    // default.
    EXPECT_NE(SettingsLine(Describe(host, {})).find("code page 1252"), std::string::npos);
}

}  // namespace
