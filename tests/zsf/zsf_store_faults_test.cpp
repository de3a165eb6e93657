// SetEntToCharCurve under real faults: a file-size limit (a full disk), a
// read-only folder and a kill at every write, flush and rename of the save.
// Each leaves the old font byte-identical (or, once the rename is done, the new
// one) and reports failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "tests/support/safe_file_kill.h"
#include "zsf_test_support.h"

namespace {

struct Save {
    std::string path;
    std::uint16_t code = 0;
};

// In the child: read the font and store a glyph; exit 0 when the store
// reported failure, 1 when it reported success.
int StoreInChild(const Save& save) {
    CZsfFont font;
    if (!font.ReadZsfFile(CString::FromUtf8(save.path))) return 3;
    std::vector<T3Curve> curves = {{0, {}}};
    for (int i = 0; i < 2000; ++i) curves[0].points.push_back({i * 0.5, i * -0.25});
    void* entity = (new T3Entity(std::move(curves)))->Handle();
    const BOOL stored = font.SetEntToCharCurve(save.code, entity, 1.0f, 2.0f);
    T3_SafeDestroyEnt(entity);
    return stored ? 1 : 0;
}

Bytes SmallFont() {
    FontBytes f(70);
    f.AddCurves(65, {{0, {{1, 1}, {2, 2}}}});
    f.AddSize(65, 1.0f, 1.0f, {{66, 0.5f}});
    return f.bytes;
}

TEST(StoreFaults, FullDiskLeavesTheOldFileAndReportsFailure) {
    TempDir dir;
    Save save{dir.Path("font.zsf"), 66};
    const Bytes old = SmallFont();
    WriteBytes(save.path, old);
    const int status = RunInChild(
        [](void* context) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};  // the new file needs about 16 KiB
            setrlimit(RLIMIT_FSIZE, &limit);
            return StoreInChild(*static_cast<Save*>(context));
        },
        &save);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the store must report failure";
    EXPECT_EQ(ReadBytes(save.path), old);
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
}

TEST(StoreFaults, ReadOnlyFolderLeavesTheOldFileAndReportsFailure) {
    TempDir dir;
    Save save{dir.Path("font.zsf"), 66};
    const Bytes old = SmallFont();
    WriteBytes(save.path, old);
    chmod(save.path.c_str(), 0666);  // the file itself is writable; its folder is not
    chmod(dir.Dir().c_str(), 0555);
    const int status = RunInChild(
        [](void* context) {
            return DropToNobody() ? StoreInChild(*static_cast<Save*>(context)) : 2;
        },
        &save);
    chmod(dir.Dir().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the store must report failure";
    EXPECT_EQ(ReadBytes(save.path), old);
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
}

int g_killAt = 0;

TEST(StoreFaults, KilledAtAnyCallLeavesTheOldOrTheNewFont) {
    TempDir dir;
    Save save{dir.Path("font.zsf"), 300};  // also grows the tables
    const Bytes old = SmallFont();
    // The content a clean save produces.
    WriteBytes(save.path, old);
    ASSERT_EQ(WEXITSTATUS(
                  RunInChild([](void* c) { return StoreInChild(*static_cast<Save*>(c)); }, &save)),
              1);
    const Bytes clean = ReadBytes(save.path);
    ASSERT_NE(clean, old);

    bool finished = false;
    for (g_killAt = 1; g_killAt < 20 && !finished; ++g_killAt) {
        SCOPED_TRACE(g_killAt);
        WriteBytes(save.path, old);
        const int status = RunInChild(
            [](void* context) {
                KillAtSafeFileCall(g_killAt);
                return StoreInChild(*static_cast<Save*>(context));
            },
            &save);
        const Bytes now = ReadBytes(save.path);
        EXPECT_TRUE(now == old || now == clean);
        if (WIFSIGNALED(status)) continue;
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(now, clean);
        finished = true;
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
}

}  // namespace
