// The host program as a user runs it: its command line, its messages and its
// exit status, and scripted sessions that fail naming the script's line.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tarvo3/host_program.h"

namespace {

// The host's own messages (the scripted user adds lines of its own).
std::vector<std::string> HostMessages(const ProgramRun& run) {
    // The prefix stays on the lines returned, so expected texts start with it too. Callers compare
    // the whole list where they can, which also catches a second, unwanted message.
    return LinesStartingWith(run.err, "tarvo3: ");
}

// Help goes to standard output with status 0. A mistake on the command line goes to standard error
// with status 2, which sets it apart from the status 1 of a run that fails later.
TEST(HostProgram, HelpAndMistakesOnTheCommandLine) {
    HostProgram host;
    const ProgramRun help = host.Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tarvo3 [options]", 0), 0u) << help.out;

    const ProgramRun wrong = host.Run({"--bogus"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err, "tarvo3: unknown option --bogus\nTry tarvo3 --help.\n");

    // The text 0,3 is a well-formed selection; it fails only against the drawing. No --drawing is
    // given, so the sample drawing with its 3 entities counts, and 3 is the first index past its
    // end. The mistake still counts as one of the command line, hence status 2.
    const ProgramRun beyond = host.Run({"--select", "0,3"});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(HostMessages(beyond),
              std::vector<std::string>{"tarvo3: --select: entity 3 does not exist (the drawing "
                                       "has 3 entities, 0 to 2)"});
}

TEST(HostProgram, ADrawingIsImportedAndDescribed) {
    HostProgram host;
    // With a drawing but no script the host describes what it loaded and stops with status 0; the
    // hint to give --script, checked last, shows that no session was started.
    const ProgramRun run = host.Run({"--drawing", HostFixture("shapes.svg")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Comparing the whole list asks for exactly one such line. The two corners span all 6 entities
    // together, so a shape that is lost or misplaced at the edge changes this text.
    EXPECT_EQ(LinesStartingWith(run.out, "Drawing "),
              std::vector<std::string>{"Drawing " + HostFixture("shapes.svg") +
                                       ": 6 entities, from (10, 5) to (185, 90)"});
    // The single expected line also means that no other library in the default plug-in folder is
    // listed as a plug-in. The item shows as Modify because the accelerator mark of its text
    // &Modify is taken out.
    EXPECT_EQ(LinesStartingWith(run.out, "Plug-in "),
              std::vector<std::string>{
                  "Plug-in ZyrFont plug (libzyrfont.so), number 300: menu Zsf font > Modify"});
    EXPECT_NE(run.out.find("give --script FILE"), std::string::npos) << run.out;
}

TEST(HostProgram, ADrawingThatCannotBeReadGivesOneMessage) {
    HostProgram host;
    host.Write("empty.dxf", "");
    struct Case {
        std::string file;
        std::string message;
    };
    // Each way to fail has its own wording: the file is not there, it holds no bytes, or its
    // content breaks off. In the last case the parser's reason and line are passed on.
    const Case cases[] = {
        {host.File("missing.svg"), "tarvo3: " + host.File("missing.svg") + ": no such file\n"},
        {host.File("empty.dxf"), "tarvo3: " + host.File("empty.dxf") + ": the file is empty\n"},
        {HostFixture("damaged.svg"), "tarvo3: " + HostFixture("damaged.svg") +
                                         ": not a readable SVG drawing: Premature end of "
                                         "document. (line 5)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ProgramRun run = host.Run({"--drawing", c.file});
        // The option itself was well formed, so this is status 1 and not 2. The error output is
        // compared as a whole: nothing may follow the one message, such as a complaint about the
        // drawing that was never loaded.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.message);
    }
}

// Scripts that go wrong, each run on the sample drawing; the message names
// the script's line, the action as written, the dialog and the control.
TEST(HostProgram, AFailingScriptNamesItsLine) {
    // One host serves all the cases; each overwrites session.txt, so a case depends on nothing an
    // earlier one wrote.
    HostProgram host;
    struct Case {
        const char* name;
        const char* script;
        // 1 when the session goes wrong while it runs, 2 when the text cannot be read as a script
        // at all.
        int status;
        const char* message;  // after "tarvo3: session.txt:"
    };
    const Case cases[] = {
        {"runs dry with the editor open", "expect-dialog 7005\ntype 7002 A\n", 1,
         "2: type 7002 A: the script ran dry after this line, its last: an action is needed "
         "while dialog 7005 \"Zsf font\" is open"},
        {"names a control the dialog does not have", "expect-dialog 7005\n\nclick 7099\nclick ok\n",
         1, "3: click 7099: on dialog 7005 \"Zsf font\": control 7099 does not exist"},
        {"types into a button", "type 7001 x\n", 1,
         "1: type 7001 x: on dialog 7005 \"Zsf font\": control 7001 is not an edit"},
        {"clicks a disabled button", "click 7021\n", 1,
         "1: click 7021: on dialog 7005 \"Zsf font\": control 7021 is disabled"},
        {"answers while no box is shown", "answer yes\n", 1,
         "1: answer yes: on dialog 7005 \"Zsf font\": no message box or file dialog is shown"},
        {"expects the wrong dialog", "expect-dialog 7001\nclick ok\n", 1,
         "1: expect-dialog 7001: the active dialog is dialog 7005 \"Zsf font\", not dialog 7001"},
        {"expects a message while none is shown", "expect-message hello\nclick ok\n", 1,
         "1: expect-message hello: no message box is shown (dialog 7005 \"Zsf font\" is open)"},
        {"expects the wrong message",
         "type 7015 abc\nexpect-message \"Please enter a number!\"\nanswer ok\nclick cancel\n", 1,
         "2: expect-message \"Please enter a number!\": the message box says \"Please enter a "
         "number.\", not \"Please enter a number!\""},
        {"expects the wrong text", "type 7015 2\nexpect-text 7015 3\nclick cancel\n", 1,
         "2: expect-text 7015 3: control 7015 of dialog 7005 \"Zsf font\" shows \"2\", not "
         "\"3\""},
        {"runs dry while a message box waits", "type 7015 abc\n", 1,
         "1: type 7015 abc: the script ran dry after this line, its last: an action is needed "
         "to answer message box \"Please enter a number.\""},
        {"answers a box with a button it lacks", "type 7015 abc\nanswer yes\nclick cancel\n", 1,
         "2: answer yes: is no button of message box \"Please enter a number.\""},
        {"clicks while a box waits", "type 7015 abc\nclick ok\n", 1,
         "2: click ok: does not answer message box \"Please enter a number.\""},
        {"clicks while the file dialog waits", "click 7001\nclick ok\n", 1,
         "2: click ok: does not answer the file dialog"},
        {"goes on after the editor closed", "click cancel\nclick ok\n", 1,
         "2: click ok: the session ended before this action: the plug-in's dialogs are closed"},
        {"is no script", "click 7001\nclik 7001\n", 2, "2: unknown action \"clik\""},
        {"is empty", "# nothing\n", 1,
         " the script has no actions, but one is needed while dialog 7005 \"Zsf font\" is open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script is named without a folder in both calls: the host finds it in the folder that
        // Write fills, and the messages repeat the name as it was given, which keeps the expected
        // texts short.
        host.Write("session.txt", c.script);
        const ProgramRun run = host.Run({"--script", "session.txt"});
        EXPECT_EQ(run.status, c.status);
        // The list must hold this one message and no other, so closing the dialogs after a failure
        // must not raise a second one. The message of the empty script begins with a blank where
        // the others have a line number, since it has no line to name.
        EXPECT_EQ(HostMessages(run),
                  std::vector<std::string>{std::string("tarvo3: session.txt:") + c.message})
            << run.err;
    }
}

TEST(HostProgram, AScriptThatAnswersWhatItExpectsSucceeds) {
    HostProgram host;
    // The message box must be answered before the next type action can reach the dialog. The spin
    // button then raises 1.5 by 0.15 to 1.65. Control 7045 opens dialog 7003 on top; click ok
    // closes that one, and esc closes the editor, so the script ends with nothing left open.
    host.Write("session.txt",
               "# A bad number is reported by a message box, which the script reads.\n"
               "expect-dialog 7005\n"
               "type 7015 abc\n"
               "expect-message \"Please enter a number.\"\n"
               "answer ok\n"
               "type 7015 1.5\n"
               "expect-text 7015 1.5\n"
               "spin-up 7019\n"
               "expect-text 7015 1.65\n"
               "click 7045\n"
               "expect-dialog 7003\n"
               "click ok\n"
               "esc\n");
    const ProgramRun run = host.Run({"--script", "session.txt", "--select", "none"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Stricter than looking for host messages: a session that succeeds writes nothing at all to
    // standard error.
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("0 of 3 entities selected; opening ZyrFont plug > Modify"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("every action ran and the dialogs are closed"), std::string::npos);
}

TEST(HostProgram, PluginFoldersReportWhatIsNoPluginAndTheHostGoesOn) {
    HostProgram host;
    const std::string folder = host.File("plugins");
    std::filesystem::create_directory(folder);
    std::filesystem::create_symlink(std::string(ZYR_TEST_BIN_DIR) + "/libzyrfont.so",
                                    folder + "/libzyrfont.so");
    std::filesystem::create_symlink(std::string(ZYR_TEST_PLUGIN_DIR) + "/libno_entry_library.so",
                                    folder + "/libno_entry_library.so");
    host.Write("plugins/libdamaged.so", "not a library");
    // The editor opens as soon as the session starts, so even a script that is only about plug-in
    // loading needs one action to close it.
    host.Write("session.txt", "click cancel\n");

    const ProgramRun run = host.Run({"--script", "session.txt", "--plugin-folder", "plugins"});
    EXPECT_EQ(run.status, 0) << run.err;
    const auto messages = HostMessages(run);
    // The assertion stops the test here if a message is missing, before the list is indexed. The
    // order is that of the file names: libdamaged.so comes before libno_entry_library.so.
    ASSERT_EQ(messages.size(), 2u) << run.err;
    // Only the beginning is compared, because the reason after it is the dynamic loader's own
    // wording and can differ between systems.
    EXPECT_EQ(messages[0].rfind("tarvo3: skipped plug-in libdamaged.so: ", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1],
              "tarvo3: skipped plug-in libno_entry_library.so: it has no entry Tarvo3PlugMain");

    // A folder that can be read but holds no plug-in is an error for the program, unlike a single
    // bad library, which is skipped while another plug-in remains. The message gives the full path
    // although the option named it relative to the host's folder.
    std::filesystem::create_directory(host.File("empty"));
    const ProgramRun none = host.Run({"--plugin-folder", "empty"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(HostMessages(none), std::vector<std::string>{"tarvo3: no plug-in offers a menu "
                                                           "item in " +
                                                           host.File("empty")});
    // Without --plugin-folder the default folder is searched, which does hold a plug-in. The name
    // asked for must match, and the host does not fall back on the one it found.
    const ProgramRun named = host.Run({"--script", "session.txt", "--plugin", "Other plug"});
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(HostMessages(named).size(), 1u);
    EXPECT_NE(named.err.find("no plug-in is called Other plug in "), std::string::npos);
}

}  // namespace
