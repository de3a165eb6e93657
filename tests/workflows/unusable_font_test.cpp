// A font the user may not write, a pipe and a symbolic link loop chosen as the
// font: each path says why it cannot use the file, never blocks, never offers
// to create what exists, and leaves the file as it was.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/workflows/workflow_session.h"

namespace {

const char kPipe[] = "The font file cannot be used:\nthe path names no regular file";
const char kLoop[] =
    "The font file cannot be used:\ncannot follow the symbolic link: too many levels of symbolic "
    "links";
const char kNotWritable[] =
    "The font file cannot be used:\nthe file may not be written: permission denied";
const char kSaveRefused[] =
    "The font file could not be written:\nthe file may not be written: permission denied";

std::vector<TestCurve> Letter() {
    return {{0, {{2, 0}, {5, 14}, {8, 0}}}};
}

class UnusableFont : public WorkflowSession {
  protected:
    // The messages the script's session shows, joined by " | ", run in a
    // child (as nobody when asked) that an alarm ends if anything blocks.
    std::string Messages(const std::function<void(CScriptedUser&)>& script, bool asNobody) {
        const ChildRun run = RunInChildProcess([&]() -> std::string {
            alarm(20);
            if (asNobody && !DropToNobody()) return "could not drop privileges";
            CScriptedUser user;
            script(user);
            return MessagesOfSession(user);
        });
        if (!WIFEXITED(run.status))
            return "ended by signal " + std::to_string(WTERMSIG(run.status));
        return run.report;
    }
};

TEST_F(UnusableFont, EachPathSaysWhyAndLeavesTheFile) {
    Drawing().Clear();
    DrawUnitSquare();
    FontBytes font = SampleFont();
    font.AddCurves(65, Letter());
    font.AddSize(65, 2.0f, 1.0f);
    PutFont("locked.zsf", font.bytes);
    chmod(FontPath("locked.zsf").c_str(), 0444);
    chmod(m_fonts.Dir().c_str(), 0777);  // a shared folder: others may rename in it
    ASSERT_EQ(mkfifo(FontPath("pipe.zsf").c_str(), 0666), 0);
    std::filesystem::create_symlink("loop2.zsf", FontPath("loop1.zsf"));
    std::filesystem::create_symlink("loop1.zsf", FontPath("loop2.zsf"));

    struct Case {
        const char* name;
        bool asNobody;
        std::function<void(CScriptedUser&)> script;
        std::string messages;
    };
    const Case cases[] = {
        {"pipe chosen in the file dialog", false,
         [](CScriptedUser& u) { u.Click(7001).ChooseFile(u"pipe.zsf").Answer(IDOK); }, kPipe},
        {"link loop chosen in the file dialog", false,
         [](CScriptedUser& u) { u.Click(7001).ChooseFile(u"loop1.zsf").Answer(IDOK); }, kLoop},
        {"write-protected font chosen in the file dialog", true,
         [](CScriptedUser& u) { u.Click(7001).ChooseFile(u"locked.zsf").Answer(IDOK); },
         kNotWritable},
        {"Save Char into a write-protected font", true,
         [this](CScriptedUser& u) {
             u.Type(7000, WideFontPath("locked.zsf")).Type(7002, u"B").Click(7031).Answer(IDOK);
         },
         kSaveRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asNobody && geteuid() != 0) continue;  // root is needed to be someone else
        EXPECT_EQ(Messages(c.script, c.asNobody), c.messages);
        EXPECT_EQ(FontFile("locked.zsf"), font.bytes);
    }
    chmod(m_fonts.Dir().c_str(), 0700);
}

}  // namespace
