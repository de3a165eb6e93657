// The host script language: every line an action, checked before anything runs.
#include "tarvo3/script/host_script.h"

#include <gtest/gtest.h>

#include "framework/afxtypes.h"

namespace {

using Kind = ScriptActionKind;
using Expect = HostScriptStep::Expect;

// Parses one line at a time, so a failure points at a single action. This test covers the action
// half of a step and the kind of expectation; what an expectation compares with is checked in the
// next test.
TEST(HostScript, EachActionReadsAsTheScriptedUsersAction) {
    struct Case {
        const char* line;
        Kind kind;
        int id;
        std::u16string text;
        int answer;
        Expect expect;
    };
    // The columns are the line, then the kind, control id, text, answer and expectation it must
    // give. Fields an action does not use stay at 0 or empty, so a value put into the wrong field
    // is caught too. "ok" and "cancel" stand for IDOK and IDCANCEL as control ids, and quotes let
    // a text hold blanks or be empty. The three expect lines share the kind Checkpoint with id 0
    // and an empty text in the action: their 7001 or 1.1 belongs to the step, not to the action.
    const Case cases[] = {
        {"type 7002 A", Kind::Type, 7002, u"A", 0, Expect::Nothing},
        {"type 7006 \"My letters\"", Kind::Type, 7006, u"My letters", 0, Expect::Nothing},
        {"type 7014 \"\"", Kind::Type, 7014, u"", 0, Expect::Nothing},
        {"type 7002 中", Kind::Type, 7002, u"中", 0, Expect::Nothing},
        {"type-keys 7002 AB", Kind::TypeChars, 7002, u"AB", 0, Expect::Nothing},
        {"click 7001", Kind::Click, 7001, u"", 0, Expect::Nothing},
        {"click ok", Kind::Click, IDOK, u"", 0, Expect::Nothing},
        {"click cancel", Kind::Click, IDCANCEL, u"", 0, Expect::Nothing},
        {"spin-up 7019", Kind::SpinUp, 7019, u"", 0, Expect::Nothing},
        {"spin-down 7019", Kind::SpinDown, 7019, u"", 0, Expect::Nothing},
        {"leave 7012", Kind::Leave, 7012, u"", 0, Expect::Nothing},
        {"enter", Kind::Enter, 0, u"", 0, Expect::Nothing},
        {"esc", Kind::Escape, 0, u"", 0, Expect::Nothing},
        {"close", Kind::CloseBox, 0, u"", 0, Expect::Nothing},
        {"answer yes", Kind::AnswerMessageBox, 0, u"", IDYES, Expect::Nothing},
        {"answer no", Kind::AnswerMessageBox, 0, u"", IDNO, Expect::Nothing},
        {"answer retry", Kind::AnswerMessageBox, 0, u"", IDRETRY, Expect::Nothing},
        {"choose-file \"my fonts/a.zsf\"", Kind::ChooseFile, 0, u"my fonts/a.zsf", 0,
         Expect::Nothing},
        {"cancel-file", Kind::CancelFileDialog, 0, u"", 0, Expect::Nothing},
        {"expect-message \"line 1\\nline \\\"2\\\"\"", Kind::Checkpoint, 0, u"", 0,
         Expect::Message},
        {"expect-dialog 7001", Kind::Checkpoint, 0, u"", 0, Expect::Dialog},
        {"expect-text 7015 1.1", Kind::Checkpoint, 0, u"", 0, Expect::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        HostScript script;
        std::string error;
        ASSERT_TRUE(ParseHostScript(c.line, "s.txt", &script, &error)) << error;
        // One line must give exactly one step; the checks below index it.
        ASSERT_EQ(script.steps.size(), 1u);
        const HostScriptStep& step = script.steps[0];
        EXPECT_EQ(step.action.kind, c.kind);
        EXPECT_EQ(step.action.controlId, c.id);
        EXPECT_EQ(step.action.text, CString(c.text.c_str()));
        EXPECT_EQ(step.action.answer, c.answer);
        EXPECT_EQ(step.expect, c.expect);
        // The step keeps the line as written, quotes and escapes included, not the decoded text.
        EXPECT_EQ(step.source, c.line);
    }
}

// Within quotes the script has its own escapes, which C++ escapes once more here: \\n in this
// source is a backslash and an n in the script, and must come out as a line break. The same goes
// for \", \t and \\.
TEST(HostScript, ExpectationsKeepWhatTheyCheck) {
    HostScript script;
    std::string error;
    ASSERT_TRUE(
        ParseHostScript("expect-message \"line 1\\nline \\\"2\\\"\\t\\\\\"\n"
                        "expect-text 7015 1.1\nexpect-dialog 7001\n",
                        "s.txt", &script, &error))
        << error;
    // The steps stand in the order of the lines; the indexes below rely on it.
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].expectText, CString(u"line 1\nline \"2\"\t\\"));
    EXPECT_EQ(script.steps[1].expectId, 7015);
    EXPECT_EQ(script.steps[1].expectText, CString(u"1.1"));
    EXPECT_EQ(script.steps[2].expectId, 7001);
}

TEST(HostScript, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    HostScript script;
    std::string error;
    ASSERT_TRUE(ParseHostScript("\xEF\xBB\xBF# a session\n\n  click 7001  \r\n\t# more\nenter\n",
                                "s.txt", &script, &error))
        << error;
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[0].source, "click 7001");
    EXPECT_EQ(script.steps[1].line, 5);
}

TEST(HostScript, ALineThatIsNoActionIsNamedWithItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"click 7001\nclik 7001", "s.txt:2: unknown action \"clik\""},
        {"type 7002", "s.txt:1: type takes a control id and a text"},
        {"type 7002 two words", "s.txt:1: type takes a control id and a text"},
        {"click", "s.txt:1: click takes a control id"},
        {"enter now", "s.txt:1: enter takes no arguments"},
        {"click seven", "s.txt:1: \"seven\" is no control id (a number, ok or cancel)"},
        {"click 70000", "s.txt:1: \"70000\" is no control id (a number, ok or cancel)"},
        {"answer maybe",
         "s.txt:1: \"maybe\" is no answer: give one of ok, cancel, yes, no, abort, retry, ignore"},
        {"type 7002 \"open", "s.txt:1: a quoted text is not closed"},
        {"type 7002 \"a\"b", "s.txt:1: a blank must follow a quoted text"},
        {"expect-message \"\\q\"", "s.txt:1: unknown escape \\q in a quoted text"},
        // What the terminal is shown of binary bytes: their codes, never the bytes.
        {"cl\x01ick\x1b[2J 7001", "s.txt:1: unknown action \"cl\\x01ick\\x1B[2J\""},
        {"\xff\xfe 1", "s.txt:1: unknown action \"\\xFF\\xFE\""},
        {"\"a\\nb\"", "s.txt:1: unknown action \"a\\x0Ab\""},
        {"cl\xc3\xa4"
         "ck 1",
         "s.txt:1: unknown action \"cl\xc3\xa4"
         "ck\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HostScript script;
        std::string error;
        EXPECT_FALSE(ParseHostScript(c.text, "s.txt", &script, &error));
        EXPECT_EQ(error, c.error);
    }
    HostScript script;
    std::string error;
    // The length of 11 is given because a plain C string would end at the NUL and read as "click"
    // alone. That is also why this case stands outside the table, whose texts are C strings.
    EXPECT_FALSE(ParseHostScript(std::string("click\0 7001", 11), "s.txt", &script, &error));
    EXPECT_EQ(error, "s.txt:1: unknown action \"click\\x00\"");
}

// With no file there is no line to name, so the message has the path alone.
TEST(HostScript, AMissingScriptFileIsNamed) {
    HostScript script;
    std::string error;
    EXPECT_FALSE(ReadHostScript("/nonexistent/s.txt", &script, &error));
    EXPECT_EQ(error, "/nonexistent/s.txt: no such file");
}

}  // namespace
