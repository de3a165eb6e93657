// Every save keeps the font and the file it is: who may write it, its owner,
// group, mode, ACL and attributes, its hard links; two processes saving into
// one font both land; a pipe chosen as the font is refused without blocking.
// The cases that need other users run as root (as CI does) and are skipped
// otherwise.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "fontfile/font_file_io.h"
#include "framework/cfile.h"
#include "framework/file_lock.h"
#include "framework/safe_file.h"
#include "tests/support/safe_file_kill.h"
#include "zsf_test_support.h"

namespace {

namespace fs = std::filesystem;

Bytes Pattern(std::size_t size, std::uint8_t seed) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 29);
    return b;
}

struct stat StatOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st;
}

Bytes Attribute(const std::string& path, const char* name) {
    Bytes value(4096);
    const ssize_t n = getxattr(path.c_str(), name, value.data(), value.size());
    value.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return value;
}

// A POSIX access ACL as the kernel stores it: version 2, then (tag, perm, id)
// entries in tag order.
Bytes AccessAcl(std::initializer_list<std::array<std::uint32_t, 3>> entries) {
    Bytes blob = {2, 0, 0, 0};
    for (const auto& [tag, perm, id] : entries) {
        for (int i = 0; i < 2; ++i) blob.push_back(static_cast<std::uint8_t>(tag >> (8 * i)));
        for (int i = 0; i < 2; ++i) blob.push_back(static_cast<std::uint8_t>(perm >> (8 * i)));
        for (int i = 0; i < 4; ++i) blob.push_back(static_cast<std::uint8_t>(id >> (8 * i)));
    }
    return blob;
}
constexpr std::uint32_t kUserObj = 1, kUser = 2, kGroupObj = 4, kMask = 0x10, kOther = 0x20;
constexpr std::uint32_t kAnyId = 0xFFFFFFFF;

struct User {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

bool BecomeUser(const User& user) {
    return setgroups(user.groups.size(), user.groups.data()) == 0 && setgid(user.gid) == 0 &&
           setuid(user.uid) == 0;
}

struct SaveAs {
    User user;
    std::string path;
    Bytes content;
    FileResult::Step expectedStep;
    int expectedError;
};

// The save as that user in a child; 0 when it ended as expected.
int SaveAsUser(SaveAs& save) {
    return RunInChild(
        [](void* context) {
            auto& s = *static_cast<SaveAs*>(context);
            if (!BecomeUser(s.user)) return 10;
            const FileResult r = SafeReplaceFile(s.path, s.content);
            return r.failedStep == s.expectedStep && r.error == s.expectedError ? 0 : 1;
        },
        &save);
}

class SaveTable : public ::testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
        fs::permissions(dir.Dir(), fs::perms::all);  // a shared, writable font folder
    }
    TempDir dir;
};

TEST_F(SaveTable, AFontTheUserMayNotWriteIsRefusedAndKeepsItsOwner) {
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, Pattern(500, 1));
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    SaveAs save{{65534, 65534, {}}, path, Pattern(600, 2), FileResult::Step::NotWritable, EACCES};
    const int status = SaveAsUser(save);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "expected the save to be refused as not writable";
    EXPECT_EQ(ReadBytes(path), Pattern(500, 1));
    EXPECT_EQ(StatOf(path).st_uid, 0u);
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
    EXPECT_EQ((FileResult{FileResult::Step::NotWritable, EACCES}.Describe()),
              "the file may not be written: Permission denied");
}

TEST_F(SaveTable, AGroupMembersSaveKeepsOwnerGroupAndModeSoTheOwnerMayStillSave) {
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, Pattern(500, 1));
    ASSERT_EQ(chown(path.c_str(), 1000, 2000), 0);
    ASSERT_EQ(chmod(path.c_str(), 0664), 0);
    SaveAs member{{1001, 1001, {2000}}, path, Pattern(700, 3), FileResult::Step::None, 0};
    int status = SaveAsUser(member);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(path), Pattern(700, 3));
    EXPECT_EQ(StatOf(path).st_uid, 1000u);
    EXPECT_EQ(StatOf(path).st_gid, 2000u);
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0664u);

    SaveAs owner{{1000, 1000, {2000}}, path, Pattern(800, 4), FileResult::Step::None, 0};
    status = SaveAsUser(owner);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the owner was refused after the member's save";
    EXPECT_EQ(ReadBytes(path), Pattern(800, 4));
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
}

TEST_F(SaveTable, AclAndExtendedAttributesAreKeptAndTheAclGroupIsNotWidened) {
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, Pattern(500, 1));
    // group::r-- with a mask of rw- for the named user: the mode's group bits
    // show the mask, not the group's own entry.
    const Bytes acl = AccessAcl({{kUserObj, 6, kAnyId},
                                 {kUser, 6, 1000},
                                 {kGroupObj, 4, kAnyId},
                                 {kMask, 6, kAnyId},
                                 {kOther, 4, kAnyId}});
    if (setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "no ACLs here: " << std::strerror(errno);
    ASSERT_EQ(setxattr(path.c_str(), "user.origin", "drawn by hand", 13, 0), 0);
    const mode_t mode = StatOf(path).st_mode & 07777;

    struct Case {
        const char* who;
        User user;
    };
    // Root can give a new file everything; the named user (write through the
    // ACL) cannot set an ACL on a file it does not own, so its save is written
    // in place.
    const Case cases[] = {{"root", {0, 0, {}}}, {"user of the ACL", {1000, 1000, {}}}};
    std::uint8_t seed = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        SaveAs save{c.user, path, Pattern(900, ++seed), FileResult::Step::None, 0};
        const int status = SaveAsUser(save);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(ReadBytes(path), save.content);
        EXPECT_EQ(Attribute(path, "system.posix_acl_access"), acl);
        EXPECT_EQ(Attribute(path, "user.origin"),
                  Bytes(std::begin("drawn by hand"), std::end("drawn by hand") - 1));
        EXPECT_EQ(StatOf(path).st_mode & 07777, mode);
        EXPECT_EQ(StatOf(path).st_uid, 0u);
    }
}

// Two processes each read the font, add their own byte and save: with the
// lock held from the read to the replace, the second reads what the first
// wrote, so both additions land. The first is held after its read until the
// second has started its own save.
struct AddByte {
    std::string path;
    std::uint8_t byte;
    int readFd;  // tells the parent "read"
    int goFd;    // waits for the parent's "go"
};

int ReadModifyWrite(void* context) {
    auto& a = *static_cast<AddByte*>(context);
    FileResult locked;
    const FileLock lock = LockFileForRewrite(a.path, locked);
    if (!locked) return 2;
    Bytes content;
    if (!ReadFileContent(a.path, content)) return 3;
    char signal = 'r';
    if (a.readFd >= 0 && write(a.readFd, &signal, 1) != 1) return 4;
    if (a.goFd >= 0 && read(a.goFd, &signal, 1) != 1) return 5;
    content.push_back(a.byte);
    return SafeReplaceFile(a.path, content) ? 0 : 1;
}

TEST(ConcurrentSaves, BothProcessesAdditionsLand) {
    TempDir dir;
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, Bytes{'f'});
    int readPipe[2], goPipe[2];
    ASSERT_EQ(pipe(readPipe), 0);
    ASSERT_EQ(pipe(goPipe), 0);
    AddByte first{path, 'A', readPipe[1], goPipe[0]};
    const pid_t a = fork();
    if (a == 0) _exit(ReadModifyWrite(&first));
    char got = 0;
    ASSERT_EQ(read(readPipe[0], &got, 1), 1);  // the first has read the font
    AddByte second{path, 'B', -1, -1};
    const pid_t b = fork();
    if (b == 0) _exit(ReadModifyWrite(&second));
    // The second now waits for the lock (or has not reached it yet); either
    // way it reads only after the first has saved.
    ASSERT_EQ(write(goPipe[1], "g", 1), 1);
    int statusA = 0, statusB = 0;
    waitpid(a, &statusA, 0);
    waitpid(b, &statusB, 0);
    for (int fd : {readPipe[0], readPipe[1], goPipe[0], goPipe[1]}) close(fd);
    EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0);
    EXPECT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0);
    EXPECT_EQ(ReadBytes(path), (Bytes{'f', 'A', 'B'}));
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
}

TEST(ConcurrentSaves, ATemporaryFileThatALiveWriterHoldsIsNotCleanedUp) {
    TempDir dir;
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, Pattern(10, 1));
    const std::string held = dir.Path(".font.zsf.zyrsave-Held01");
    const std::string left = dir.Path(".font.zsf.zyrsave-Left01");
    WriteBytes(held, Pattern(5, 2));
    WriteBytes(left, Pattern(5, 3));
    // Another writer in the middle of its save holds its temporary file.
    const int writer = open(held.c_str(), O_RDONLY);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    ASSERT_TRUE(SafeReplaceFile(path, Pattern(20, 4)));
    close(writer);
    EXPECT_EQ(FolderEntries(dir.Dir()),
              (std::vector<std::string>{".font.zsf.zyrsave-Held01", "font.zsf"}));
}

// A save that cannot have the lock says so after a moment, and gives up at
// the wait limit instead of hanging.
int g_noticePipe = -1;

TEST(ConcurrentSaves, ASaveThatWaitsSaysSoAndGivesUpAtTheLimit) {
    TempDir dir;
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, Pattern(10, 1));
    int heldPipe[2], noticePipe[2];
    ASSERT_EQ(pipe(heldPipe), 0);
    ASSERT_EQ(pipe(noticePipe), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        FileResult locked;
        const FileLock lock = LockFileForRewrite(path, locked);
        char c = 'h';
        if (write(heldPipe[1], &c, 1) != 1) _exit(2);
        pause();  // until killed
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(heldPipe[0], &c, 1), 1);
    g_noticePipe = noticePipe[1];
    struct Save {
        std::string path;
    } save{path};
    const int status = RunInChild(
        [](void* context) {
            SetLockWaitLimit(2.0);
            SetLockWaitNotice([](const std::string&) {
                if (write(g_noticePipe, "n", 1) != 1) _exit(7);
            });
            const FileResult r = SafeReplaceFile(static_cast<Save*>(context)->path, Pattern(9, 9));
            return r.failedStep == FileResult::Step::Lock && r.error == EWOULDBLOCK ? 0 : 1;
        },
        &save);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(noticePipe[1]);
    std::string notices;
    while (read(noticePipe[0], &c, 1) == 1) notices += c;
    for (int fd : {heldPipe[0], heldPipe[1], noticePipe[0]}) close(fd);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "expected the save to give up waiting for the lock";
    EXPECT_EQ(notices, "n") << "the waiting save says so once";
    EXPECT_EQ(ReadBytes(path), Pattern(10, 1));
    // The holder is gone, and with it its lock: the next save goes through.
    EXPECT_TRUE(SafeReplaceFile(path, Pattern(11, 2)));
}

// Kill points on the journal path (a hard-linked font is written in place):
// after a kill at any write, flush, rename or unlink, an open finds the old or
// the new font under both names.
int g_killAt = 0;
struct KillCase {
    std::string path;
    Bytes content;
};

TEST(JournalledSave, KilledAtAnyCallAnOpenFindsTheOldOrTheNewFont) {
    TempDir dir;
    KillCase c{dir.Path("font.zsf"), Pattern(300000, 2)};
    const std::string other = dir.Path("link.zsf");
    const Bytes old = Pattern(200000, 1);
    bool finished = false;
    int killsWithOld = 0, killsWithNew = 0;
    for (g_killAt = 1; g_killAt < 30 && !finished; ++g_killAt) {
        SCOPED_TRACE(g_killAt);
        fs::remove(other);
        WriteBytes(c.path, old);
        fs::create_hard_link(c.path, other);
        const int status = RunInChild(
            [](void* context) {
                KillAtSafeFileCall(g_killAt);
                const auto& kc = *static_cast<KillCase*>(context);
                return SafeReplaceFile(kc.path, kc.content) ? 0 : 1;
            },
            &c);
        Bytes now;
        ASSERT_TRUE(ReadFileContent(c.path, now));
        EXPECT_TRUE(now == old || now == c.content);
        EXPECT_EQ(ReadBytes(other), now) << "the links stay joined";
        EXPECT_EQ(fs::hard_link_count(c.path), 2u);
        // A killed journal write leaves a hidden temporary that the next save removes.
        for (const std::string& name : FolderEntries(dir.Dir()))
            EXPECT_TRUE(name == "font.zsf" || name == "link.zsf" ||
                        name.starts_with(".font.zsf.zyrjournal-"))
                << name << " was left";
        if (WIFSIGNALED(status)) {
            ++(now == old ? killsWithOld : killsWithNew);
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(now, c.content);
        finished = true;
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(FolderEntries(dir.Dir()), (std::vector<std::string>{"font.zsf", "link.zsf"}));
    // Until the journal is gone an open puts the old font back; after, the new
    // one stays.
    EXPECT_GE(killsWithOld, 6);
    EXPECT_GE(killsWithNew, 1);
}

// Everything that opens the font refuses a FIFO at once; a child ends on an
// alarm if anything blocks.
TEST(PipeAsFont, EveryPathRefusesAFifoWithoutBlocking) {
    TempDir dir;
    const std::string fifo = dir.Path("pipe.zsf");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    struct Paths {
        std::string fifo;
    } paths{fifo};
    const int status = RunInChild(
        [](void* context) {
            alarm(20);
            const std::string& p = static_cast<Paths*>(context)->fifo;
            const FileResult notRegular{FileResult::Step::Inspect, EINVAL};
            auto refused = [&](const FileResult& r) {
                return r.failedStep == notRegular.failedStep && r.error == notRegular.error;
            };
            FileResult locked;
            (void)LockFileForRewrite(p, locked);
            if (!refused(locked)) return 1;
            if (!refused(SafeReplaceFile(p, Pattern(10, 1)))) return 2;
            FontHead head{};
            if (RewriteFontHead(p, head).ok()) return 3;
            if (ReadFontFileHead(p).has_value()) return 4;
            Bytes content;
            if (ReadFileContent(p, content).ok()) return 5;
            CFile file;  // as the file dialog's handler opens the chosen font
            if (file.Open(CString::FromUtf8(p).GetString(),
                          CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate))
                return 6;
            return 0;
        },
        &paths);
    ASSERT_TRUE(WIFEXITED(status)) << "a path blocked on the FIFO";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ((FileResult{FileResult::Step::Inspect, EINVAL}.Describe()),
              "the file is no regular file (a pipe or a device)");
}

}  // namespace
