// A save whose content is in place but whose folder could not be flushed (a
// disk error) says the same true thing on every path: written, but perhaps not
// yet on the disk. The file holds the new content.
#include <cerrno>

#include "framework/safe_file.h"
#include "tests/workflows/workflow_session.h"

namespace {

const char16_t kNotFlushed[] =
    u"The font file was written, but it may not have reached the disk yet:\n"
    u"the folder could not be flushed: input/output error";

std::vector<TestCurve> Letter() {
    return {{0, {{2, 0}, {5, 14}, {8, 0}}}};
}

class FolderFlushFails : public WorkflowSession {
  protected:
    // Runs the script in a child whose second flush (the folder's, after the
    // new file's own) fails with EIO; the messages shown, joined by " | ".
    std::string MessagesUnderFault(const std::function<void(CScriptedUser&)>& script) {
        const ChildRun run = RunInChildProcess([&]() -> std::string {
            SetSafeFileFailureForTests(SafeFileCall::Sync, 2, EIO);
            CScriptedUser user;
            user.Type(7000, WideFontPath("font.zsf"));
            script(user);
            return MessagesOfSession(user);
        });
        return run.report;
    }
};

TEST_F(FolderFlushFails, SaveCharAndUpdateFontSayTheFontWasWritten) {
    struct Case {
        const char* name;
        std::function<void(CScriptedUser&)> script;
    };
    const Case cases[] = {
        {"Save Char", [](CScriptedUser& u) { u.Type(7002, u"B").Click(7031).Answer(IDOK); }},
        {"Update Font",
         [](CScriptedUser& u) {
             u.Click(7001).ChooseFile(u"font.zsf");
             u.Click(7021).Type(7036, u"40").Click(IDOK).Answer(IDOK);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing().Clear();
        DrawUnitSquare();
        FontBytes font = SampleFont();
        font.AddCurves(65, Letter());
        font.AddSize(65, 2.0f, 1.0f);
        PutFont("font.zsf", font.bytes);
        EXPECT_EQ(MessagesUnderFault(c.script), CString(kNotFlushed).ToUtf8());
        EXPECT_NE(FontFile("font.zsf"), font.bytes) << "the new content is in place";
    }
}

}  // namespace
