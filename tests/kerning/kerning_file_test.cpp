// Storing a kerning pair in a font file on disk: what is written, what is
// left alone, and real faults (a file-size limit, a read-only folder, a kill at
// each write, flush and rename), each of which leaves the old font
// byte-identical.
#include "kerning/kerning_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

#include "framework/cfile.h"
#include "tests/kerning/kerning_fixtures.h"
#include "tests/support/safe_file_kill.h"

namespace {

struct Save {
    std::string path;
    std::uint16_t first = 2;
    std::uint16_t second = 1;
    float kerning = 1.5f;
};

KerningSaveResult SaveNow(const Save& save) {
    return SaveKerningToFile(CString::FromUtf8(save.path), save.first, save.second, save.kerning);
}

// The outcome as a child's exit code.
int SaveInChild(void* context) {
    return static_cast<int>(SaveNow(*static_cast<Save*>(context)).outcome);
}

ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class KerningFile : public ::testing::Test {
  protected:
    void SetUp() override {
        m_save.path = m_dir.Path("font.zsf");
        WriteBytes(m_save.path, m_old);
    }
    // Nothing was written: the same bytes in the same file, and nothing else
    // in the folder.
    void ExpectUntouched(ino_t inode) {
        EXPECT_EQ(ReadBytes(m_save.path), m_old);
        EXPECT_EQ(InodeOf(m_save.path), inode);
        EXPECT_EQ(FolderEntries(m_dir.Dir()), std::vector<std::string>{"font.zsf"});
    }

    TempDir m_dir;
    Bytes m_old = WorkedExampleFont().bytes;
    Save m_save;
};

TEST_F(KerningFile, StoresThePairAndKeepsThePermissions) {
    chmod(m_save.path.c_str(), 0640);
    const KerningSaveResult result = SaveNow(m_save);
    EXPECT_EQ(result.outcome, KerningSaveOutcome::Stored);
    EXPECT_TRUE(result.pairStored);
    const Bytes stored = ReadBytes(m_save.path);
    ASSERT_EQ(stored.size(), 373u);
    EXPECT_EQ(GetU16(stored, 367), 2u);
    EXPECT_EQ(GetF32(stored, 369), 1.5f);
    struct stat st {};
    ASSERT_EQ(stat(m_save.path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(m_dir.Dir()), std::vector<std::string>{"font.zsf"});
}

TEST_F(KerningFile, ALinkStaysALinkAndItsTargetGetsThePair) {
    const std::string link = m_dir.Path("link.zsf");
    std::filesystem::create_symlink("font.zsf", link);
    m_save.path = link;
    EXPECT_EQ(SaveNow(m_save).outcome, KerningSaveOutcome::Stored);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(m_dir.Path("font.zsf")).size(), 373u);
}

TEST_F(KerningFile, RightHandCharacterWithoutSizeRecordRewritesTheSameBytes) {
    m_save.second = 2;
    const KerningSaveResult result = SaveNow(m_save);
    EXPECT_EQ(result.outcome, KerningSaveOutcome::Stored);
    EXPECT_FALSE(result.pairStored);
    EXPECT_EQ(ReadBytes(m_save.path), m_old);
}

TEST_F(KerningFile, SavesThatWriteNothingLeaveTheFileAsItWas) {
    const auto changed = [](auto change) {
        Bytes bytes = WorkedExampleFont().bytes;
        change(bytes);
        return bytes;
    };
    FontBytes fullRecord(3);
    fullRecord.AddSize(1, 1, 1, std::vector<std::pair<std::uint16_t, float>>(0xFFFF, {7, 1.0f}));
    const struct {
        const char* name;
        Bytes old;
        std::uint16_t second;
        KerningSaveOutcome outcome;
    } cases[] = {
        {"no table entry for the right-hand code", m_old, 3, KerningSaveOutcome::NoTableEntry},
        {"an empty file", {}, 1, KerningSaveOutcome::EmptyFile},
        {"pairs past the end", changed([](Bytes& b) { PutU16(b, 351, 9); }), 1,
         KerningSaveOutcome::Damaged},
        {"a version 1.0 file", changed([](Bytes& b) { PutU32(b, 150, 256); }), 1,
         KerningSaveOutcome::NotFontFile},
        {"a record with 65535 pairs", fullRecord.bytes, 1, KerningSaveOutcome::PairsFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_old = c.old;
        WriteBytes(m_save.path, m_old);
        m_save.second = c.second;
        const ino_t inode = InodeOf(m_save.path);
        const KerningSaveResult result = SaveNow(m_save);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_FALSE(result.pairStored);
        ExpectUntouched(inode);
    }
}

TEST_F(KerningFile, FileThatCannotBeOpenedForWritingIsNotTouched) {
    // Held open by someone whose share mode denies writers.
    CFile holder;
    ASSERT_TRUE(holder.Open(CString::FromUtf8(m_save.path),
                            CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary));
    const ino_t inode = InodeOf(m_save.path);
    EXPECT_EQ(SaveNow(m_save).outcome, KerningSaveOutcome::NotOpened);
    holder.Close();
    ExpectUntouched(inode);

    std::filesystem::remove(m_save.path);
    EXPECT_EQ(SaveNow(m_save).outcome, KerningSaveOutcome::NotOpened);
    EXPECT_TRUE(FolderEntries(m_dir.Dir()).empty()) << "a missing file is not created";
}

TEST_F(KerningFile, FileTooLargeForTheLimitLeavesTheOldFile) {
    const int status = RunInChild(
        [](void* context) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{300, 300};  // the new file needs 373 bytes
            setrlimit(RLIMIT_FSIZE, &limit);
            return SaveInChild(context);
        },
        &m_save);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(KerningSaveOutcome::WriteFailed));
    EXPECT_EQ(ReadBytes(m_save.path), m_old);
    EXPECT_EQ(FolderEntries(m_dir.Dir()), std::vector<std::string>{"font.zsf"});
}

TEST_F(KerningFile, ReadOnlyFolderLeavesTheOldFile) {
    // Root ignores a folder's mode: the child drops to an unprivileged user.
    chmod(m_save.path.c_str(), 0666);  // the file itself is writable; its folder is not
    chmod(m_dir.Dir().c_str(), 0555);
    const int status = RunInChild(
        [](void* context) { return DropToNobody() ? SaveInChild(context) : 100; }, &m_save);
    chmod(m_dir.Dir().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(KerningSaveOutcome::WriteFailed));
    EXPECT_EQ(ReadBytes(m_save.path), m_old);
    EXPECT_EQ(FolderEntries(m_dir.Dir()), std::vector<std::string>{"font.zsf"});
}

// Killed at the n-th write, flush or rename: the file is the old font or the
// new one, never a mix; the next save clears what the killed one left.
TEST_F(KerningFile, KilledAtAnyStepLosesNothing) {
    const Bytes rebuilt = [&] {
        TempDir other;
        Save clean = m_save;
        clean.path = other.Path("font.zsf");
        WriteBytes(clean.path, m_old);
        EXPECT_EQ(SaveNow(clean).outcome, KerningSaveOutcome::Stored);
        return ReadBytes(clean.path);
    }();
    ASSERT_NE(rebuilt, m_old);

    static int killAt = 0;
    bool completed = false;
    for (killAt = 1; killAt < 20 && !completed; ++killAt) {
        SCOPED_TRACE(killAt);
        WriteBytes(m_save.path, m_old);
        const int status = RunInChild(
            [](void* context) {
                KillAtSafeFileCall(killAt);
                return SaveInChild(context);
            },
            &m_save);
        const Bytes now = ReadBytes(m_save.path);
        EXPECT_TRUE(now == m_old || now == rebuilt);
        completed = WIFEXITED(status);
        if (completed) {
            EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(KerningSaveOutcome::Stored));
            EXPECT_EQ(now, rebuilt);
        } else {
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
        }
    }
    EXPECT_TRUE(completed);
    EXPECT_GT(killAt, 3) << "write, flush and rename were each a kill point";

    // A save killed before its rename, then a clean one: no temporary file stays.
    WriteBytes(m_save.path, m_old);
    killAt = 1;
    RunInChild(
        [](void* context) {
            KillAtSafeFileCall(killAt);
            return SaveInChild(context);
        },
        &m_save);
    EXPECT_EQ(FolderEntries(m_dir.Dir()).size(), 2u) << "the killed save left its temporary file";
    EXPECT_EQ(SaveNow(m_save).outcome, KerningSaveOutcome::Stored);
    EXPECT_EQ(FolderEntries(m_dir.Dir()), std::vector<std::string>{"font.zsf"});
}

}  // namespace

namespace {

// A font that the user may not write, and a pipe in its place: the kerning is
// refused with the reason, which the dialog then shows; nothing blocks.
TEST(KerningUnusableFile, AnUnwritableFontAndAPipeAreRefusedWithTheirReason) {
    TempDir dir;
    chmod(dir.Dir().c_str(), 0777);  // a shared folder
    Save save{dir.Path("font.zsf")};
    WriteBytes(save.path, WorkedExampleFont().bytes);
    chmod(save.path.c_str(), 0444);
    ASSERT_EQ(mkfifo(dir.Path("pipe.zsf").c_str(), 0666), 0);
    Save pipe{dir.Path("pipe.zsf")};
    struct Case {
        const char* name;
        Save* save;
        bool asNobody;
        FileResult::Step step;
        int error;
    };
    const Case cases[] = {
        {"write-protected", &save, true, FileResult::Step::NotWritable, EACCES},
        {"pipe", &pipe, false, FileResult::Step::Inspect, EINVAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asNobody && geteuid() != 0) continue;
        static const Case* current;
        current = &c;
        const int status = RunInChild(
            [](void*) {
                alarm(20);
                if (current->asNobody && !DropToNobody()) return 10;
                const KerningSaveResult r = SaveNow(*current->save);
                return r.outcome == KerningSaveOutcome::WriteFailed &&
                               r.write.failedStep == current->step &&
                               r.write.error == current->error
                           ? 0
                           : 1;
            },
            nullptr);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(ReadBytes(save.path), WorkedExampleFont().bytes);
}

}  // namespace
