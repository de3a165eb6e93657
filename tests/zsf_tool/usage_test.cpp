// The tool's help, its errors (one line on stderr each, with a non-zero
// status: 2 for wrong usage and for files that cannot be read or written, 1
// for content that does not allow the command), and that no command but
// import-hershey, creating a new file, ever writes to FONT.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tool_test_support.h"
#include "tools/zsf/commands.h"

namespace {

// A and V with one kerning pair, -0.75 for V after A. The codes between them have no records,
// which the dump of B relies on.
BuiltFont SmallFont() {
    return BuildFont({{'A', {{0, {{0, 0}, {4, 10}, {8, 0}}}}, 1, 1, {}},
                      {'V', {{0, {{0, 10}, {4, 0}, {8, 10}}}}, 0.5f, 0.5f, {{'A', -0.75f}}}},
                     'V' + 1);
}

// Read from the system's Hershey fonts, so the package has to be installed.
const std::string kJhf = "/usr/share/hershey-fonts/futural.jhf";

TEST(Usage, HelpForTheToolAndEachCommand) {
    for (const char* asked : {"--help", "-h", "help"}) {
        SCOPED_TRACE(asked);
        const ToolRun tool = RunZsfHere({asked});
        EXPECT_EQ(tool.status, 0);
        EXPECT_EQ(tool.err, "");
        EXPECT_EQ(tool.out.rfind("Usage: zsf COMMAND", 0), 0u) << tool.out;
        // The name is searched with its indent and a space after it, so a command whose name
        // merely begins the same way does not count.
        for (const ToolCommand& command : ToolCommands())
            EXPECT_NE(tool.out.find("  " + std::string(command.name) + " "), std::string::npos)
                << command.name;
    }
    // Walks the tool's own command table, so a new command is tested without a change here.
    for (const ToolCommand& listed : ToolCommands()) {
        const std::string command(listed.name);
        SCOPED_TRACE(command);
        // Help wins over everything else on the line, even arguments that are wrong.
        for (const std::vector<std::string>& args : {std::vector<std::string>{command, "--help"},
                                                     {command, "--bogus", "x", "-h", "y", "z"}}) {
            // The temporary folder lives until the end of this statement, long enough for the run
            // to read back its output.
            const ToolRun help = RunZsfProgram(args, TempDir());
            EXPECT_EQ(help.status, 0);
            EXPECT_EQ(help.err, "");
            // The tool's list may leave options out, but never disagrees.
            EXPECT_EQ(
                help.out.rfind("Usage: zsf " + command + " " + std::string(listed.arguments), 0),
                0u)
                << help.out;
            // Matches both "Exit status" and "exit status".
            EXPECT_NE(help.out.find("xit status"), std::string::npos) << help.out;
        }
    }
}

TEST(Usage, EveryErrorIsOneLineAndANonZeroStatus) {
    TempDir dir;
    const std::string font = dir.Path("f.zsf");
    WriteBytes(font, SmallFont().bytes);
    // 300 bytes are more than the 282 of a header, so the file is not refused merely for being
    // short.
    WriteBytes(dir.Path("not-a-font.zsf"), Bytes(300, 'x'));
    WriteBytes(dir.Path("file"), Bytes{1});
    // Opening a pipe for reading normally waits for a writer. There is none here, so a command
    // that did not check the file type first would hang.
    ASSERT_EQ(mkfifo(dir.Path("fifo").c_str(), 0600), 0);
    BuiltFont damagedHead = SmallFont();
    // Offset 174 holds the character count, and 70000 is above the limit of 65536.
    PutU32(damagedHead.bytes, 174, 70000);
    WriteBytes(dir.Path("damaged-head.zsf"), damagedHead.bytes);

    // says is a part of the expected message, so a case need not repeat the whole line.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // The table only names paths; the pipe and the folder ending in .svg are made after it, before
    // the first case runs. A usage case mostly names a good font, so that nothing but the
    // arguments can be the reason for the refusal.
    const std::vector<Case> cases = {
        // Wrong usage: 2.
        {{}, 2, "zsf: no command given (see zsf --help)"},
        {{"frobnicate"}, 2, "zsf: unknown command \"frobnicate\""},
        {{"info"}, 2, "zsf info: expects one FONT (see zsf info --help)"},
        {{"info", font, font}, 2, "zsf info: expects one FONT"},
        {{"info", font, "--json"}, 2, "zsf info: unknown option --json"},
        {{"dump", font, "--code", "70000"}, 2, "--code 70000 is no code from 0 to 65535"},
        {{"dump", font, "--code", "A"}, 2, "--code A is no code"},
        {{"dump", font, "--code"}, 2, "option --code needs a value"},
        {{"dump", font, "--json=yes"}, 2, "option --json takes no value"},
        {{"dump", font, "--char", "AB"}, 2, "\"AB\" is more than one character"},
        {{"dump", font, "--char", ""}, 2, "the character is empty"},
        {{"dump", font, "--char", "😀"}, 2, "outside the 16-bit range"},
        {{"dump", font, "--char", "A", "--code", "65"}, 2, "--code and --char exclude each other"},
        {{"dump", font, "--json", "--json"}, 2, "option --json is given twice"},
        {{"render", font}, 2, "expects FONT and TEXT"},
        {{"render", font, "A"}, 2, "-o OUT.svg or -o OUT.png is missing"},
        {{"render", font, "A", "-o", dir.Path("a.jpg")}, 2, "OUT must end in .svg or .png"},
        {{"render", font, "A", "-o", dir.Path("a.png"), "--size", "0"}, 2, "--size 0 is no number"},
        {{"render", font, "A", "-o", dir.Path("a.png"), "--size", "nan"}, 2, "--size nan"},
        {{"render", font, "A", "-o", dir.Path("a.png"), "--size", "5000"}, 2, "--size 5000"},
        {{"render", font, "", "-o", dir.Path("a.png")}, 2, "TEXT is empty"},
        {{"export", font}, 2, "expects FONT and DIR"},
        {{"import-hershey", kJhf}, 2, "expects JHF and FONT"},
        {{"import-hershey", kJhf, dir.Path("n.zsf"), "--name"}, 2, "option --name needs a value"},
        // A file that cannot be read or written: 2.
        {{"info", dir.Path("none.zsf")}, 2, "none.zsf: cannot open the file: No such file"},
        {{"info", dir.Path("")}, 2, "is a folder, not a file"},
        {{"dump", dir.Path("fifo")}, 2, "fifo: is no regular file"},
        {{"check", dir.Path("fifo")}, 2, "fifo: is no regular file"},
        {{"render", dir.Path("fifo"), "A", "-o", dir.Path("a.svg")}, 2, "is no regular file"},
        {{"export", dir.Path("fifo"), dir.Path("out")}, 2, "is no regular file"},
        {{"import-hershey", dir.Path("fifo"), dir.Path("n.zsf")}, 2, "is no regular file"},
        {{"info", dir.Path("file/f.zsf")}, 2, "cannot open the file: Not a directory"},
        {{"info", std::string("\xff.zsf")}, 2, "the path is not valid UTF-8"},
        {{"render", font, "A", "-o", dir.Path("none/a.png")}, 2, "creating the temporary file"},
        {{"render", font, "A", "-o", dir.Path("fifo.svg")}, 2, "fifo.svg: is no regular file"},
        {{"render", font, "A", "-o", dir.Path("dir.svg")}, 2, "dir.svg: is a folder, not a file"},
        {{"export", font, dir.Path("file")}, 2, "file: cannot be made a folder"},
        {{"export", font, dir.Path("file/sub")}, 2, "cannot be made a folder"},
        {{"import-hershey", kJhf, dir.Path("none/n.zsf")}, 2, "cannot create a file in the folder"},
        // Content that does not allow the command: 1.
        {{"info", dir.Path("not-a-font.zsf")}, 1, "the file is not a font file"},
        {{"dump", dir.Path("damaged-head.zsf")}, 1, "more than 65536 characters"},
        {{"render", dir.Path("not-a-font.zsf"), "A", "-o", dir.Path("a.svg")}, 1, "not a font"},
        {{"export", dir.Path("not-a-font.zsf"), dir.Path("out")}, 1, "not a font file"},
        {{"dump", font, "--char", "B"}, 1, "code 66 'B' has neither a glyph nor a size record"},
        {{"import-hershey", font, dir.Path("n.zsf")}, 1, "f.zsf: not a Hershey font"},
        {{"import-hershey", kJhf, font}, 1, "already exists"},
    };
    // As an output name with an accepted ending, the pipe gets past the check of the extension and
    // reaches the check of the file type.
    ASSERT_EQ(mkfifo(dir.Path("fifo.svg").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.Path("dir.svg"));
    for (const Case& c : cases) {
        std::string name;
        // The joined arguments name the failing case in the test log.
        for (const std::string& arg : c.args) name += arg + " ";
        SCOPED_TRACE(name);
        // Runs the built program in the folder that is listed at the end, so a file left over from
        // any case would show there.
        const ToolRun run = RunZsfProgram(c.args, dir);
        EXPECT_EQ(run.status, c.status);
        // An error must not leave partial output on stdout, where a script would take it for a
        // result.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.ErrLines(), 1) << run.err;
        EXPECT_EQ(run.err.rfind("zsf", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // Nothing was left behind by the failures.
    EXPECT_EQ(FolderEntries(dir.Dir()),
              (std::vector<std::string>{"damaged-head.zsf", "dir.svg", "f.zsf", "fifo", "fifo.svg",
                                        "file", "not-a-font.zsf"}));
}

TEST(Usage, FailingStandardOutputIsAnError) {
    TempDir dir;
    WriteBytes(dir.Path("f.zsf"), SmallFont().bytes);
    // A shell does the redirection, because RunProgram sends stdout to a regular file. Each write
    // to /dev/full fails as on a full disk, so the command does its work but cannot deliver it.
    const std::string command = std::string(ZYR_TEST_BIN_DIR) + "/zsf dump " + dir.Path("f.zsf") +
                                " >/dev/full 2>" + dir.Path("err");
    const int status = std::system(command.c_str());
    // system returns a wait status, which has to be taken apart before the exit status can be
    // compared.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const Bytes err = ReadBytes(dir.Path("err"));
    // The whole of stderr is compared, so a second message would fail the test as well.
    EXPECT_EQ(std::string(err.begin(), err.end()), "zsf: cannot write the output\n");
}

// The word struct is needed in the member because stat is also the name of a function.
struct FileState {
    struct stat st {};
    Bytes bytes;
};

// Follows links, so it describes the file and not a link to it. Reading the bytes can change only
// the access time, which ExpectUnchanged does not compare.
FileState StateOf(const std::string& path) {
    FileState state;
    EXPECT_EQ(stat(path.c_str(), &state.st), 0);
    state.bytes = ReadBytes(path);
    return state;
}

void ExpectUnchanged(const FileState& before, const std::string& path) {
    const FileState after = StateOf(path);
    EXPECT_EQ(after.bytes, before.bytes);
    // A new file renamed over the old one can have the same bytes and mode, but not the same inode
    // while the old file still has another name.
    EXPECT_EQ(after.st.st_ino, before.st.st_ino);
    EXPECT_EQ(after.st.st_mode, before.st.st_mode);
    EXPECT_EQ(after.st.st_nlink, before.st.st_nlink);
    EXPECT_EQ(after.st.st_mtim.tv_sec, before.st.st_mtim.tv_sec);
    EXPECT_EQ(after.st.st_mtim.tv_nsec, before.st.st_mtim.tv_nsec);
    // Any write, truncation, chmod or new link would have changed the ctime.
    EXPECT_EQ(after.st.st_ctim.tv_sec, before.st.st_ctim.tv_sec);
    EXPECT_EQ(after.st.st_ctim.tv_nsec, before.st.st_ctim.tv_nsec);
}

// The font has a folder to itself, and outputs go to a second one. Anything that appears beside
// the font is then the work of a command.
TEST(Usage, NoCommandEverWritesToTheFont) {
    TempDir dir, out;
    const std::string font = dir.Path("f.zsf");
    WriteBytes(font, SmallFont().bytes);
    // Read-only mode does not settle the matter: a rename over the font needs rights on the folder
    // only, and root may write regardless.
    ASSERT_EQ(chmod(font.c_str(), 0444), 0);
    // Output names that lead back to the font: a link to it, another name of
    // it, and a glyph file of export that is the font.
    ASSERT_EQ(symlink(font.c_str(), out.Path("link.png").c_str()), 0);
    // A hard link has no target path to compare, so the tool can only recognise the font by its
    // identity as a file.
    ASSERT_EQ(link(font.c_str(), out.Path("hard.svg").c_str()), 0);
    std::filesystem::create_directory(out.Path("glyphs-onto-font"));
    // Export names its files by code, so 65.svg is where the glyph A would go.
    ASSERT_EQ(symlink(font.c_str(), out.Path("glyphs-onto-font/65.svg").c_str()), 0);
    ASSERT_EQ(symlink(font.c_str(), out.Path("font-link.zsf").c_str()), 0);
    // Taken after the chmod and the hard link, since both change the ctime and the link also
    // raises the link count.
    const FileState before = StateOf(font);

    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // The accepted commands must leave the font alone while they do their work, the refused ones
    // while they fail. An import onto an existing file gives 1, while the other refused outputs
    // give 2.
    const std::vector<Case> cases = {
        {{"info", font}, 0},
        {{"check", font}, 0},
        {{"dump", font}, 0},
        {{"dump", font, "--json", "--char", "A"}, 0},
        {{"render", font, "AV\nVA", "-o", out.Path("r.svg")}, 0},
        {{"render", font, "AV", "-o", out.Path("r.png"), "--no-kerning"}, 0},
        {{"export", font, out.Path("glyphs")}, 0},
        {{"info", out.Path("font-link.zsf")}, 0},
        {{"render", font, "A", "-o", font + ".png"}, 0},  // a new file beside it
        // Refused: each output would replace the font.
        {{"render", font, "A", "-o", out.Path("link.png")}, 2},
        {{"render", font, "A", "-o", out.Path("hard.svg")}, 2},
        {{"export", font, out.Path("glyphs-onto-font")}, 2},
        {{"import-hershey", kJhf, font}, 1},
        {{"import-hershey", kJhf, out.Path("font-link.zsf")}, 1},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& arg : c.args) name += arg + " ";
        SCOPED_TRACE(name);
        // The capture files go to out, so that the font's own folder stays as the commands leave
        // it.
        const ToolRun run = RunZsfProgram(c.args, out);
        EXPECT_EQ(run.status, c.status) << run.err;
        // Compared after each command and not once at the end, so that the trace names the one
        // that touched the font.
        ExpectUnchanged(before, font);
    }
    // No temporary file was left beside the font.
    EXPECT_EQ(FolderEntries(dir.Dir()), (std::vector<std::string>{"f.zsf", "f.zsf.png"}));
    // The links must still be links: a refused command may not replace them with a regular file
    // either.
    EXPECT_TRUE(std::filesystem::is_symlink(out.Path("link.png")));
    EXPECT_TRUE(std::filesystem::is_symlink(out.Path("glyphs-onto-font/65.svg")));
}

}  // namespace
