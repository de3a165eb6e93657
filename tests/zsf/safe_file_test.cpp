/*
 * Checks that replacing a file leaves either the old or the new content, keeps mode and links, and
 * clears away its temporary files. Most tests write a known pattern into a fresh folder, replace
 * the file and then compare content, mode and folder listing. Failures that need process-wide
 * changes (a size limit, another user, a SIGKILL) run in a child, which answers through its exit
 * status while the parent inspects the files. The last test walks through the kill points until a
 * replacement runs to its end.
 */
#include "framework/safe_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "tests/support/safe_file_kill.h"
#include "zsf_test_support.h"

namespace {

namespace fs = std::filesystem;

// Byte i is seed + 31 * i modulo 256, so seed 1 gives 1, 32, 63. Two different seeds differ at
// every position, and because 31 is odd the pattern repeats only after 256 bytes, so shifted or
// mixed content shows.
Bytes Pattern(std::size_t size, std::uint8_t seed) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 31);
    return b;
}

// Follows symbolic links and drops the file type bits. If stat fails, the zeroed struct gives mode
// 0, which matches none of the expected modes.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(SafeReplaceFile, ReplacesTheContentKeepsPermissionsAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, Pattern(1000, 1));
    // Set outright, so the expected mode does not depend on the umask the tests run under.
    chmod(path.c_str(), 0640);
    const Bytes content = Pattern(5000, 2);
    const FileResult result = SafeReplaceFile(path, content);
    ASSERT_TRUE(result) << result.Describe();
    EXPECT_EQ(ReadBytes(path), content);
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
}

TEST(SafeReplaceFile, PiecesAreWrittenInOrderBeyondOneBatch) {
    TempDir dir;
    const std::string path = dir.Path("font.zsf");
    const Bytes source = Pattern(30000, 5);
    std::vector<std::span<const std::uint8_t>> pieces;
    Bytes expected;
    // Gives 4285 pieces, of which 1429 are empty and 2856 hold seven bytes, 19992 bytes in all.
    // The pieces only point into source, which must stay unchanged until the write is done.
    for (std::size_t at = 0, n = 0; at + 7 <= source.size(); at += 7, ++n) {
        const std::size_t length = n % 3 == 0 ? 0 : 7;  // empty pieces too
        pieces.push_back(std::span(source).subspan(at, length));
        expected.insert(expected.end(), source.begin() + at, source.begin() + at + length);
    }
    ASSERT_GT(pieces.size(), 2000u);  // more than one writev batch (IOV_MAX 1024)
    ASSERT_TRUE(SafeReplaceFile(path, pieces));
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST(SafeReplaceFile, CreatesAMissingFileWithTheUmaskMode) {
    TempDir dir;
    const std::string path = dir.Path("new.zsf");
    // 0666 without the bits of 027 is 0640. The umask belongs to the whole process, so it is put
    // back before an assertion can leave the test.
    const mode_t old = umask(027);
    const FileResult result = SafeReplaceFile(path, Pattern(10, 3));
    umask(old);
    ASSERT_TRUE(result) << result.Describe();
    EXPECT_EQ(ReadBytes(path), Pattern(10, 3));
    EXPECT_EQ(ModeOf(path), 0640u);
}

TEST(SafeReplaceFile, SymbolicLinkStaysALinkAndItsTargetGetsTheContent) {
    TempDir dir;
    fs::create_directory(dir.Dir() / "fonts");
    const std::string target = dir.Path("fonts/real.zsf");
    WriteBytes(target, Pattern(100, 4));
    // An unusual mode that a newly created file would hardly get by chance, so it must have been
    // carried over from the target.
    chmod(target.c_str(), 0604);
    // Relative to the folder of the link, not to the working directory of the process.
    fs::create_symlink("fonts/real.zsf", dir.Dir() / "link1.zsf");       // relative
    fs::create_symlink(dir.Path("link1.zsf"), dir.Dir() / "link2.zsf");  // absolute, a chain

    const FileResult result = SafeReplaceFile(dir.Path("link2.zsf"), Pattern(200, 5));
    ASSERT_TRUE(result) << result.Describe();
    EXPECT_TRUE(fs::is_symlink(dir.Dir() / "link1.zsf"));
    EXPECT_TRUE(fs::is_symlink(dir.Dir() / "link2.zsf"));
    EXPECT_EQ(fs::read_symlink(dir.Dir() / "link1.zsf"), "fonts/real.zsf");
    EXPECT_EQ(ReadBytes(target), Pattern(200, 5));
    EXPECT_EQ(ModeOf(target), 0604u);
    // Looks in the target's own folder, where a leftover would show that the clean-up missed the
    // place the link leads to.
    EXPECT_EQ(FolderEntries(dir.Dir() / "fonts"), std::vector<std::string>{"real.zsf"});
}

TEST(SafeReplaceFile, LinkLoopIsRefused) {
    TempDir dir;
    // a leads to b and b back to a, so resolving never reaches a file and must end with ELOOP.
    fs::create_symlink("b.zsf", dir.Dir() / "a.zsf");
    fs::create_symlink("a.zsf", dir.Dir() / "b.zsf");
    const FileResult result = SafeReplaceFile(dir.Path("a.zsf"), Pattern(10, 6));
    EXPECT_EQ(result.failedStep, FileResult::Step::ResolvePath);
    EXPECT_EQ(result.error, ELOOP);
}

// A file with other hard links is written in place (through a journal), so
// every name shows the new font and the links stay joined.
TEST(SafeReplaceFile, HardLinksStayJoinedAndEveryNameShowsTheNewFont) {
    TempDir dir;
    const std::string a = dir.Path("a.zsf");
    const std::string b = dir.Path("b.zsf");
    WriteBytes(a, Pattern(300, 7));
    fs::create_hard_link(a, b);
    // Renaming a new file over a would leave b with the old content and a link count of 1; the
    // checks below catch both.
    ASSERT_TRUE(SafeReplaceFile(a, Pattern(400, 8)));
    EXPECT_EQ(ReadBytes(a), Pattern(400, 8));
    EXPECT_EQ(ReadBytes(b), Pattern(400, 8));
    EXPECT_EQ(fs::hard_link_count(b), 2u);
    EXPECT_EQ(FolderEntries(dir.Dir()), (std::vector<std::string>{"a.zsf", "b.zsf"}));
}

TEST(SafeReplaceFile, StaleTemporaryFilesOfTheSameFileAreRemoved) {
    TempDir dir;
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, Pattern(10, 9));
    // Only this one belongs to font.zsf and has a six-character ending. The next belongs to
    // another file, whose save may still be running, and the last has a longer ending; both must
    // stay.
    WriteBytes(dir.Path(".font.zsf.zyrsave-Ab12Cd"), Pattern(5, 1));
    WriteBytes(dir.Path(".other.zsf.zyrsave-Ab12Cd"), Pattern(5, 1));
    WriteBytes(dir.Path(".font.zsf.zyrsave-long-name"), Pattern(5, 1));
    ASSERT_TRUE(SafeReplaceFile(path, Pattern(20, 10)));
    EXPECT_EQ(FolderEntries(dir.Dir()),
              (std::vector<std::string>{".font.zsf.zyrsave-long-name", ".other.zsf.zyrsave-Ab12Cd",
                                        "font.zsf"}));
}

TEST(SafeReplaceFile, TemporaryNamesAreRecognisable) {
    struct Case {
        const char* name;
        bool temp;
    };
    // A temporary name needs the leading dot, a file name and the marker with its ending; each of
    // the other names lacks at least one of these.
    const Case cases[] = {{".font.zsf.zyrsave-Ab12Cd", true},
                          {"font.zsf", false},
                          {".font.zsf", false},
                          {"font.zsf.zyrsave-Ab12Cd", false},
                          {".zyrsave-Ab12Cd", false}};
    for (const Case& c : cases) EXPECT_EQ(IsSafeFileTempName(c.name), c.temp) << c.name;
}

TEST(SafeReplaceFile, VeryLongNameGetsAShortenedTemporaryThatIsCleanedToo) {
    TempDir dir;
    // 254 bytes, one under the usual limit of 255. The dot in front and the 15 bytes of marker and
    // ending would make 270, so the name has to be cut to fit.
    const std::string name = std::string(250, 'n') + ".zsf";
    const std::string path = dir.Path(name);
    WriteBytes(path, Pattern(10, 1));
    ASSERT_TRUE(SafeReplaceFile(path, Pattern(11, 2)));
    EXPECT_EQ(ReadBytes(path), Pattern(11, 2));
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{name});
}

TEST(SafeReplaceFile, DirectoryIsRefused) {
    TempDir dir;
    fs::create_directory(dir.Dir() / "folder.zsf");
    const FileResult result = SafeReplaceFile(dir.Path("folder.zsf"), Pattern(10, 1));
    // Refused on inspection, before a temporary file is created.
    EXPECT_EQ(result.failedStep, FileResult::Step::Inspect);
    EXPECT_EQ(result.error, EISDIR);
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"folder.zsf"});
}

// What a child needs for a replacement that must fail; it travels through the untyped context
// pointer of RunInChild.
struct FaultCase {
    std::string path;
    Bytes content;
    FileResult::Step expectedStep;
    int expectedError;
};

// Returns 0 when the replacement fails at the expected step with the expected error, otherwise 1.
// The result becomes the child's exit status, since a failed EXPECT in the child would not reach
// the parent's test.
int ReplaceExpectingFailure(void* context) {
    const auto& c = *static_cast<FaultCase*>(context);
    const FileResult result = SafeReplaceFile(c.path, c.content);
    return result.failedStep == c.expectedStep && result.error == c.expectedError ? 0 : 1;
}

TEST(SafeReplaceFile, FileTooLargeLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    FaultCase c{dir.Path("font.zsf"), Pattern(50000, 2), FileResult::Step::Write, EFBIG};
    WriteBytes(c.path, Pattern(1000, 1));
    const int status = RunInChild(
        [](void* context) {
            // By default SIGXFSZ ends the process when a write passes the limit; ignored, it lets
            // write return EFBIG instead.
            signal(SIGXFSZ, SIG_IGN);
            // Lies between the old 1000 bytes and the new 50000, so the write breaks off partway.
            // Limit and signal setting stay in the child.
            const rlimit limit{20000, 20000};
            setrlimit(RLIMIT_FSIZE, &limit);
            return ReplaceExpectingFailure(context);
        },
        &c);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "expected a failed write with EFBIG";
    EXPECT_EQ(ReadBytes(c.path), Pattern(1000, 1));
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
}

TEST(SafeReplaceFile, ReadOnlyFolderLeavesTheOldFile) {
    TempDir dir;
    FaultCase c{dir.Path("font.zsf"), Pattern(500, 2), FileResult::Step::CreateTemp, EACCES};
    WriteBytes(c.path, Pattern(1000, 1));
    // The file itself may be written by anyone, so the refusal can come only from the folder,
    // where no temporary file can be created.
    chmod(c.path.c_str(), 0666);
    chmod(dir.Dir().c_str(), 0555);
    // Root passes over permission bits, so the child gives up its rights first; exit status 2
    // tells a failure to do that from a wrong result.
    const int status = RunInChild(
        [](void* context) { return DropToNobody() ? ReplaceExpectingFailure(context) : 2; }, &c);
    // Done before the first assertion that can leave the test, so that the folder can be emptied
    // and removed in any case.
    chmod(dir.Dir().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "expected a failed create with EACCES";
    EXPECT_EQ(ReadBytes(c.path), Pattern(1000, 1));
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
}

TEST(SafeReplaceFile, ReadFileContentReportsItsFailures) {
    TempDir dir;
    Bytes content;
    WriteBytes(dir.Path("f"), Pattern(70000, 3));
    ASSERT_TRUE(ReadFileContent(dir.Path("f"), content));
    EXPECT_EQ(content, Pattern(70000, 3));
    EXPECT_EQ(ReadFileContent(dir.Path("missing"), content).error, ENOENT);
    EXPECT_EQ(ReadFileContent(dir.Path("."), content).error, EISDIR);
    // A FIFO with no writer would block an ordinary open for ever.
    ASSERT_EQ(mkfifo(dir.Path("fifo").c_str(), 0600), 0);
    EXPECT_EQ(ReadFileContent(dir.Path("fifo"), content).error, EINVAL);
}

// Kill points: the replacement is stopped by SIGKILL at each of its write,
// fsync and rename calls in turn; after each the file holds the old or the new
// content exactly, and the next write removes what the killed one left.
int g_killAt = 0;
// Context for the child. The call to stop at is not part of it but read from g_killAt, which the
// child takes over from the parent.
struct KillCase {
    std::string path;
    Bytes content;
};

TEST(SafeReplaceFile, KilledAtAnyCallLeavesTheOldOrTheNewContent) {
    TempDir dir;
    KillCase c{dir.Path("font.zsf"), Pattern(300000, 2)};
    const Bytes old = Pattern(1000, 1);
    bool finished = false;
    int killsBeforeRename = 0;
    // Each round kills one call later, until a replacement has fewer calls than the number asked
    // for and runs to its end. The bound of 20 stops the loop if that never happens, and the check
    // of finished then fails.
    for (g_killAt = 1; g_killAt < 20 && !finished; ++g_killAt) {
        SCOPED_TRACE(g_killAt);
        // Puts back the old content only; what a killed round left in the folder stays there for
        // the next replacement to clear away.
        WriteBytes(c.path, old);
        const int status = RunInChild(
            [](void* context) {
                KillAtSafeFileCall(g_killAt);
                const auto& kc = *static_cast<KillCase*>(context);
                return SafeReplaceFile(kc.path, kc.content) ? 0 : 1;
            },
            &c);
        const Bytes now = ReadBytes(c.path);
        EXPECT_TRUE(now == old || now == c.content);
        if (WIFSIGNALED(status)) {
            // A kill that finds the new content in place came after the rename and does not count
            // here.
            if (now == old) {
                ++killsBeforeRename;
                // What the killed write left is recognisable as temporary.
                for (const std::string& name : FolderEntries(dir.Dir()))
                    EXPECT_TRUE(name == "font.zsf" || IsSafeFileTempName(name)) << name;
            }
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(now, c.content);
        finished = true;
    }
    EXPECT_TRUE(finished);
    EXPECT_GE(killsBeforeRename, 3);  // write, fsync, rename
    // The last round was not killed, so it must have cleared its own temporary file and what the
    // rounds before it left.
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
}

}  // namespace
