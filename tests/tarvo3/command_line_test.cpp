// The host's command line.
#include "tarvo3/command_line.h"

#include <gtest/gtest.h>

namespace {

// Both spellings are mixed in one command line. "ZyrFont plug" is a single argument, so the blank
// inside it belongs to the value.
TEST(CommandLine, OptionsTakeTheirValueAfterABlankOrAnEqualsSign) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(
        {"--drawing", "a.svg", "--select=0,2", "--script", "s.txt", "--language=zh_CN",
         "--font-folder", "fonts", "--code-page", "1252", "--plugin-folder=plugins", "--tolerance",
         "0.5", "--plugin", "ZyrFont plug", "--settings", "my.ini"},
        &line, &error))
        << error;
    EXPECT_EQ(line.drawing, "a.svg");
    EXPECT_EQ(line.selection.kind, SelectionRequest::Kind::List);
    EXPECT_EQ(line.selection.indices, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(line.script, "s.txt");
    EXPECT_EQ(line.language, "zh_CN");
    EXPECT_EQ(line.fontFolder, "fonts");
    EXPECT_EQ(line.codePage, 1252);
    EXPECT_EQ(line.pluginFolder, "plugins");
    EXPECT_EQ(line.tolerance, 0.5);
    EXPECT_EQ(line.plugin, "ZyrFont plug");
    EXPECT_EQ(line.settingsFile, "my.ini");
    // Naming a settings file does not ask for the settings to be saved; that has its own option.
    EXPECT_FALSE(line.saveSettings);
}

TEST(CommandLine, FontTextAndExportOptionsTakeTheirValues) {
    CommandLine line;
    std::string error;
    // "-0.25" starts with a dash but follows an option that needs a value, so it has to be read as
    // that value. A power of 0 is accepted, while a feed has to be above 0.
    ASSERT_TRUE(ParseCommandLine(
        {"--font", "f.zsf", "--text", "Hello, 中国", "--height=7.5", "--letter-spacing", "-0.25",
         "--export", "out.gcode", "--power", "0", "--feed", "1200", "--units", "inch"},
        &line, &error))
        << error;
    EXPECT_EQ(line.font, "f.zsf");
    // The comma and the Chinese characters arrive unchanged; only --select splits its value at
    // commas in these tests.
    EXPECT_EQ(line.text, "Hello, 中国");
    EXPECT_EQ(line.textHeight, 7.5);
    EXPECT_EQ(line.letterSpacing, -0.25);
    EXPECT_EQ(line.exportPath, "out.gcode");
    EXPECT_EQ(line.laserPower, 0);
    EXPECT_EQ(line.feed, 1200);
    EXPECT_TRUE(line.inches);
    // Work without windows: no display is needed for text or export.
    EXPECT_FALSE(UsesWindows(line, true));
}

TEST(CommandLine, NothingGivenMeansTheSampleAllSelectedAndStoredSettings) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({}, &line, &error));
    EXPECT_FALSE(line.drawing);
    EXPECT_FALSE(line.script);
    EXPECT_EQ(line.selection.kind, SelectionRequest::Kind::All);
    // These fields stay empty when their option is not given, which keeps "not given" apart from a
    // given value. One of them being set is enough to fail the check.
    EXPECT_FALSE(line.language || line.fontFolder || line.codePage || line.pluginFolder);
    EXPECT_EQ(line.tolerance, 0.01);
}

TEST(CommandLine, MistakesAreNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The messages are compared whole, with the faulty value quoted in them. "nan" is worth its
    // own cases because it can be read as a number, yet every ordering comparison with it is
    // false, so a plain test for "too small" would let it through. "--text A" is well formed by
    // itself and fails only because no font goes with it.
    const Case cases[] = {
        {{"--drawng", "a.svg"}, "unknown option --drawng"},
        {{"a.svg"}, "unknown option a.svg"},
        {{"--script"}, "--script needs a value"},
        {{"--select", "some"}, "--select: \"some\" is no entity index or range (such as 3 or 2-5)"},
        {{"--code-page", "cp936"}, "--code-page: \"cp936\" is no code page number (such as 936)"},
        {{"--code-page=-1"}, "--code-page: \"-1\" is no code page number (such as 936)"},
        {{"--tolerance", "0"}, "--tolerance: \"0\" is no length of at least 0.000001"},
        {{"--tolerance", "nan"}, "--tolerance: \"nan\" is no length of at least 0.000001"},
        {{"--text", "A"}, "--text needs --font FILE, the font to set it with"},
        {{"--font", "f.zsf", "--height", "0"}, "--height: \"0\" is no height above 0"},
        {{"--feed", "-5"}, "--feed: \"-5\" is no feed above 0"},
        {{"--power", "nan"}, "--power: \"nan\" is no laser power of 0 or more"},
        {{"--letter-spacing", "wide"}, "--letter-spacing: \"wide\" is no length"},
        {{"--units", "cm"}, "--units: \"cm\" is neither mm nor inch"},
    };
    for (const Case& c : cases) {
        // The first argument names the case in a failure, so a case needs at least one argument.
        SCOPED_TRACE(c.args[0]);
        // The line and the error are new for each case, so nothing left over from an earlier
        // mistake can make a later one pass.
        CommandLine line;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, &line, &error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
