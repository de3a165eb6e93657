// The host program with windows: when it opens them, and a session run at
// them whose pictures show what a user sees.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "tarvo3/command_line.h"
#include "tests/tarvo3/host_program.h"

namespace {

// Sets (or, with nullopt, removes) an environment variable for the scope.
class EnvironmentVariable {
  public:
    // The old value is copied into a string because the pointer from getenv may not survive the
    // setenv or unsetenv that follows. An empty m_old means that the variable was not set, and the
    // destructor then removes it again.
    EnvironmentVariable(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

  private:
    // Only the pointer is kept, so the name has to outlive the object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(WindowsChoice, WindowsWhenAskedOrByDefaultOnADisplay) {
    struct Case {
        std::vector<std::string> args;
        bool display;
        bool windows;
    };
    // The expected rule: --gui and --screenshot ask for windows even without a display. Otherwise
    // windows need a display and none of the options that do their work without them. So --script
    // alone gives false on a display, while --gui with --script gives true.
    const Case cases[] = {
        {{}, true, true},
        {{}, false, false},
        {{"--drawing", "a.svg"}, true, true},
        {{"--drawing", "a.svg"}, false, false},
        {{"--script", "s.txt"}, true, false},
        {{"--demo"}, true, false},
        {{"--help"}, true, false},
        {{"--save-settings"}, true, false},
        {{"--gui"}, false, true},
        {{"--screenshot", "shots"}, false, true},
        {{"--gui", "--script", "s.txt"}, true, true},
    };
    for (const Case& c : cases) {
        CommandLine line;
        std::string error;
        ASSERT_TRUE(ParseCommandLine(c.args, &line, &error)) << error;
        EXPECT_EQ(UsesWindows(line, c.display), c.windows)
            << testing::PrintToString(c.args) << " display " << c.display;
    }
    CommandLine line;
    std::string error;
    // This contradiction is refused while parsing, so it never gets as far as the choice of
    // windows.
    EXPECT_FALSE(ParseCommandLine({"--demo", "--gui"}, &line, &error));
    EXPECT_EQ(error, "--demo runs without windows and without a script");
}

TEST(WindowsProgram, WithoutADisplayTheHostRunsItsDemoAsBefore) {
    HostProgram host;
    // All three variables have to be gone before the host runs, since each could give it a display
    // or a Qt platform. The objects need names: an unnamed temporary would put its variable back
    // at the end of its own statement.
    const EnvironmentVariable display("DISPLAY", std::nullopt);
    const EnvironmentVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    const EnvironmentVariable platform("QT_QPA_PLATFORM", std::nullopt);
    const ProgramRun demo = host.Run({});
    EXPECT_EQ(demo.status, 0) << demo.err;
    EXPECT_EQ(LinesStartingWith(demo.out, "Demo: ").size(), 1u) << demo.out;

    // In the same environment, windows that are asked for by name are an error with status 2, not
    // a silent return to the demo.
    const ProgramRun gui = host.Run({"--gui"});
    EXPECT_EQ(gui.status, 2);
    EXPECT_EQ(gui.err,
              "tarvo3: no display to open windows on (DISPLAY is not set); run it on one, or set "
              "QT_QPA_PLATFORM=offscreen\n");
}

// Pixels in rect of image that are not white (nor the dialog's grey).
int Ink(const QImage& image, const QRect& rect) {
    // Gray values run from 0 to 255 and only those below 100 count, so pale edges of smoothed
    // strokes are left out. QRect's bottom and right are the last pixels inside it, hence the <=
    // in both loops.
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++ink;
    return ink;
}

TEST(WindowsProgram, ScriptAtTheWindowsMakesTheFontAndPicturesOfEachStep) {
    HostProgram host;
    std::filesystem::create_directory(host.File("fonts"));
    const ProgramRun run = host.Run(
        {"--select", "0", "--font-folder", host.File("fonts"), "--settings", host.File("s.ini"),
         "--script", std::string(ZYR_SOURCE_DIR) + "/tests/qt/fixtures/editor_tour.txt",
         "--screenshot", host.File("shots")});
    // The run has to succeed before anything else is looked at, because the font and the pictures
    // below are its results.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("every action ran at the windows and the dialogs are closed"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(std::filesystem::exists(host.File("fonts/tour.zsf")));

    // Before "click 7031" (save the glyph): the editor, the Z in its preview.
    const QImage editor(QString::fromStdString(host.File("shots/10-zsf-font.png")));
    // QImage is null when the file is missing or cannot be decoded. The names are fixed here with
    // their numbers, so a change to the tour script that renumbers its pictures has to be followed
    // in these paths.
    ASSERT_FALSE(editor.isNull()) << run.out;
    EXPECT_EQ(editor.size(), QSize(522, 378));
    // Ink does not clip its rectangle, so it has to lie inside the picture: 12 + 383 = 395 of 522
    // across, and 116 + 250 = 366 of 378 down.
    EXPECT_GT(Ink(editor, QRect(12, 116, 383, 250)), 100);

    // The help dialog shows its picture; the kerning dialog its two letters.
    const QImage help(QString::fromStdString(host.File("shots/11-help.png")));
    ASSERT_FALSE(help.isNull());
    EXPECT_GT(Ink(help, QRect(59, 29, 202, 202)), 500);
    const QImage kerning(QString::fromStdString(host.File("shots/14-char-kerning.png")));
    ASSERT_FALSE(kerning.isNull());
    EXPECT_GT(Ink(kerning, QRect(11, 67, 365, 177)), 100);

    const QImage main(QString::fromStdString(host.File("shots/00-main-window.png")));
    ASSERT_FALSE(main.isNull());
    EXPECT_GT(Ink(main, main.rect()), 200);
}

// Expectations hold or fail alike at the windows and without them: the same
// exit status and the same line naming the script's line.
TEST(WindowsProgram, ExpectationsFailAtTheWindowsAsTheyDoHeadless) {
    struct Case {
        const char* name;
        std::string script;
        int status;
        std::string message;  // the first "tarvo3:" line, empty when none
    };
    const std::string open = "click 7001\nchoose-file \"x.zsf\"\n";
    const Case cases[] = {
        {"all hold",
         "expect-dialog 7005\n" + open +
             "expect-message \"File does not exist, Create New one?\"\nanswer no\n"
             "expect-text 7002 \"\"\nclick cancel\n",
         0, ""},
        {"wrong dialog", "expect-dialog 7001\nclick cancel\n", 1,
         "tarvo3: s.txt:1: expect-dialog 7001: the active dialog is dialog 7005 \"Zsf font\", "
         "not dialog 7001"},
        {"wrong message", open + "expect-message \"Something else\"\nanswer no\nclick cancel\n", 1,
         "tarvo3: s.txt:3: expect-message \"Something else\": the message box says \"File does "
         "not exist, Create New one?\", not \"Something else\""},
        {"no message", "expect-message \"File does not exist, Create New one?\"\nclick cancel\n", 1,
         "tarvo3: s.txt:1: expect-message \"File does not exist, Create New one?\": no message "
         "box is shown (dialog 7005 \"Zsf font\" is open)"},
        {"wrong text", "type 7002 A\nexpect-text 7002 B\nclick cancel\n", 1,
         "tarvo3: s.txt:2: expect-text 7002 B: control 7002 of dialog 7005 \"Zsf font\" shows "
         "\"A\", not \"B\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new host, but its two runs share it. The scripts that choose x.zsf
        // answer no to creating it, so the second run still meets a missing file and the same
        // question.
        HostProgram host;
        host.Write("s.txt", c.script);
        // Status and message are the same for both passes; a difference between the two ways of
        // running shows up as a failure in one of them.
        for (const bool windows : {false, true}) {
            SCOPED_TRACE(windows ? "at the windows" : "headless");
            std::vector<std::string> args = {"--select",         "0",          "--font-folder",
                                             host.File("fonts"), "--settings", host.File("s.ini"),
                                             "--script",         "s.txt"};
            // A script alone runs without windows, even on a display, so they have to be asked
            // for.
            if (windows) args.push_back("--gui");
            const ProgramRun run = host.Run(args);
            EXPECT_EQ(run.status, c.status) << run.err;
            const auto lines = LinesStartingWith(run.err, "tarvo3:");
            // Only the first "tarvo3:" line is compared. With no such line the result is an empty
            // string, so the case where all hold also fails if the program complains about
            // anything.
            EXPECT_EQ(lines.empty() ? std::string() : lines.front(), c.message) << run.err;
        }
    }
}

TEST(WindowsProgram, ScreenshotWithoutAScriptSavesTheMainWindow) {
    HostProgram host;
    // With no script to end the session, the run still has to finish by itself with status 0 and
    // leave the picture behind.
    const ProgramRun run =
        host.Run({"--settings", host.File("s.ini"), "--screenshot", host.File("shots")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage main(QString::fromStdString(host.File("shots/00-main-window.png")));
    ASSERT_FALSE(main.isNull()) << run.out;
    EXPECT_GT(Ink(main, main.rect()), 200);
}

}  // namespace
