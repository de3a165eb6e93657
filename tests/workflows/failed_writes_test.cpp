// Writes that really fail, run through the editor in a forked child: a file
// size limit (as a full disk does) and a read-only folder, for every workflow
// that writes a font file, and a kill at every write, flush and rename of a
// header update. The old file stays byte-identical and the user is told.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "tests/support/safe_file_kill.h"
#include "tests/workflows/workflow_session.h"

namespace {

enum class Fault { FileSizeLimit, ReadOnlyFolder };

const char16_t kWriteFailed[] = u"The font file could not be written:\n";
const char16_t kVersion1[] =
    u"current font file version is 1.0 convert to 2.0!\nYou must restart tarvo2";
const char16_t kVersion1Failed[] =
    u"The font file could not be converted to version 2.0; it is left as it was.";
const char16_t kCreate[] = u"File does not exist, Create New one?";

struct FailedWrite {
    const char* name;
    const char* file;                // in the font folder
    std::function<Bytes()> content;  // null: the file does not exist
    std::function<void(CScriptedUser&)> script;
    std::vector<const char16_t*> messages;  // texts shown, in order; a text ending in a line feed
                                            // is a beginning
};

std::vector<TestCurve> Letter() {
    return {{0, {{2, 0}, {5, 14}, {8, 0}}}};
}

Bytes FontWithA() {
    FontBytes font = SampleFont();
    font.AddCurves(65, Letter());
    font.AddSize(65, 2.0f, 1.0f, {{86, -1.0f}});
    return font.bytes;
}

const FailedWrite kFailedWrites[] = {
    {"Save Char",
     "font.zsf",
     FontWithA,
     [](CScriptedUser& u) {
         u.Type(GlyphEditorIds::kChar, u"B").Click(GlyphEditorIds::kSaveChar).Answer(IDOK);
     },
     {kWriteFailed}},
    {"Save Char into a new file",
     "new.zsf",
     nullptr,
     [](CScriptedUser& u) {
         u.Type(GlyphEditorIds::kChar, u"B")
             .Click(GlyphEditorIds::kSaveChar)
             .Answer(IDYES)
             .Click(IDOK)
             .Answer(IDOK);
     },
     {kCreate, kWriteFailed}},
    {"Update Font",
     "font.zsf",
     FontWithA,
     [](CScriptedUser& u) {
         u.Click(GlyphEditorIds::kUpdateFont)
             .Type(FontPropertiesIds::kDescentRatio, u"40")
             .Click(IDOK)
             .Answer(IDOK);
     },
     {kWriteFailed}},
    {"creating with ...",
     "new.zsf",
     nullptr,
     [](CScriptedUser& u) {
         u.Click(GlyphEditorIds::kBrowseFontFile)
             .ChooseFile(u"new.zsf")
             .Answer(IDYES)
             .Click(IDOK)
             .Answer(IDOK);
     },
     {kCreate, kWriteFailed}},
    {"upgrading with ...",
     "old.zsf",
     [] {
         return Version1Font(128, {{65, 2.0f, 1.0f, Letter()}});
     },
     [](CScriptedUser& u) {
         u.Click(GlyphEditorIds::kBrowseFontFile).ChooseFile(u"old.zsf").Answer(IDOK).Answer(IDOK);
     },
     {kVersion1, kVersion1Failed}},
};

class FailedWrites : public WorkflowSession {
  protected:
    // Runs the editor in a child under the fault: the script, then a look at
    // the editor (still open, the buttons as the failure left them), then
    // Cancel. Returns what was not as expected.
    std::string RunUnderFault(const FailedWrite& w, Fault fault, std::uint64_t limit) {
        const ChildRun run = RunInChildProcess([&]() -> std::string {
            if (fault == Fault::FileSizeLimit) {
                signal(SIGXFSZ, SIG_IGN);
                const rlimit rl{limit, limit};
                if (setrlimit(RLIMIT_FSIZE, &rl) != 0) return "no limit";
            } else if (!DropToNobody()) {
                return "could not drop privileges";
            }
            CScriptedUser user;
            std::string report;
            // Update Font needs a chosen font; the others start from the file field.
            if (std::string(w.name) == "Update Font")
                user.Click(GlyphEditorIds::kBrowseFontFile).ChooseFile(u"font.zsf");
            user.Type(GlyphEditorIds::kFileName, WideFontPath(w.file));
            w.script(user);
            user.Checkpoint([&](CDialog& dialog) {
                CAddZSFont& editor = EditorOf(dialog);
                if (editor.GetDlgItemTextW(GlyphEditorIds::kFileName) != WideFontPath(w.file))
                    report += "path not shown; ";
                const bool chosen = std::string(w.name) == "Update Font";
                if ((editor.GetDlgItem(GlyphEditorIds::kUpdateFont)->IsWindowEnabled() != FALSE) !=
                    chosen)
                    report += "Update Font enabled state changed; ";
                if (chosen && editor.m_FontHead.fDescentRatio != 25.0f)
                    report += "header copy is not the file's; ";
                // What the user worked on stays, so that they can retry.
                if (!editor.m_pEntChar) report += "glyph under edit lost; ";
            });
            user.Click(IDCANCEL);
            std::int32_t item = 1;
            PlugCmdRecord record{20, kUntouchedResult, &item};
            if (s_plugin->Call(&record) != 0) report += "entry did not return 0; ";
            if (user.Failed()) report += "script: " + user.Error() + "; ";
            if (user.ActionsLeft() != 0) report += "actions left; ";
            const auto& shown = user.MessageBoxes();
            if (shown.size() != w.messages.size()) {
                report += std::to_string(shown.size()) + " messages shown; ";
            } else {
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    const CString expected(w.messages[i]);
                    const bool beginning = expected.str().back() == u'\n';
                    const CString text =
                        beginning ? shown[i].text.Left(expected.GetLength()) : shown[i].text;
                    if (text != expected) report += "message " + shown[i].text.ToUtf8() + "; ";
                    if (beginning && shown[i].text.GetLength() <= expected.GetLength())
                        report += "no reason given; ";
                }
            }
            return report;
        });
        if (!WIFEXITED(run.status)) return "child ended by signal " + std::to_string(run.status);
        return run.report;
    }
};

TEST_F(FailedWrites, OldFileStaysAndTheUserIsTold) {
    for (const Fault fault : {Fault::FileSizeLimit, Fault::ReadOnlyFolder}) {
        for (const FailedWrite& w : kFailedWrites) {
            SCOPED_TRACE(std::string(w.name) + (fault == Fault::FileSizeLimit
                                                    ? ", file size limit"
                                                    : ", read-only folder"));
            Drawing().Clear();
            DrawUnitSquare();
            for (const std::string& name : FontFolderEntries()) std::remove(FontPath(name).c_str());
            const Bytes old = w.content ? w.content() : Bytes{};
            if (w.content) {
                PutFont(w.file, old);
                chmod(FontPath(w.file).c_str(),
                      0666);  // the file is writable, its folder may not be
            }
            // Below what every write needs: the old size, or a header's.
            const std::uint64_t limit = w.content ? old.size() / 2 : 100;
            if (fault == Fault::ReadOnlyFolder) chmod(m_fonts.Dir().c_str(), 0555);
            const std::string report = RunUnderFault(w, fault, limit);
            chmod(m_fonts.Dir().c_str(), 0700);
            EXPECT_EQ(report, "");
            if (w.content) {
                EXPECT_EQ(FontFile(w.file), old);
                EXPECT_EQ(FontFolderEntries(), std::vector<std::string>{w.file});
            } else {
                EXPECT_TRUE(FontFolderEntries().empty()) << "no file and no temporary file left";
            }
        }
    }
}

int g_killAt = 0;

// A header update killed at any write, flush or rename leaves the old font or
// the updated one, and no temporary file once the next write ran.
TEST_F(FailedWrites, KilledHeaderUpdateLeavesTheOldOrTheNewFont) {
    auto update = [this](bool kill) {
        return RunInChildProcess([&]() -> std::string {
            if (kill) KillAtSafeFileCall(g_killAt);
            CScriptedUser user;
            user.Click(GlyphEditorIds::kBrowseFontFile).ChooseFile(u"font.zsf");
            user.Click(GlyphEditorIds::kUpdateFont)
                .Type(FontPropertiesIds::kDescentRatio, u"40")
                .Type(FontPropertiesIds::kFontName, u"Renamed")
                .Click(IDOK);
            user.Click(IDCANCEL);
            std::int32_t item = 1;
            PlugCmdRecord record{20, kUntouchedResult, &item};
            s_plugin->Call(&record);
            return user.Failed() ? user.Error() : std::string();
        });
    };
    const Bytes old = FontWithA();
    PutFont("font.zsf", old);
    ASSERT_EQ(update(false).report, "");
    const Bytes updated = FontFile("font.zsf");
    ASSERT_NE(updated, old);

    bool finished = false;
    int killed = 0;
    for (g_killAt = 1; g_killAt < 20 && !finished; ++g_killAt) {
        SCOPED_TRACE(g_killAt);
        PutFont("font.zsf", old);
        const ChildRun run = update(true);
        const Bytes now = FontFile("font.zsf");
        EXPECT_TRUE(now == old || now == updated);
        if (WIFSIGNALED(run.status)) {
            ++killed;
            continue;
        }
        EXPECT_EQ(run.report, "");
        EXPECT_EQ(now, updated);
        finished = true;
    }
    EXPECT_TRUE(finished);
    EXPECT_GE(killed, 3) << "killed at the write, the flush and the rename at least";
    EXPECT_EQ(FontFolderEntries(), std::vector<std::string>{"font.zsf"});
}

}  // namespace
