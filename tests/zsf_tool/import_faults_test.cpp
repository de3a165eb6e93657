// An import under faults: killed at its one write, flush or rename, or stopped
// by a full disk, it never leaves a font under FONT's name that is not
// complete, and the next import cleans up what was left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fontfile/font_head.h"
#include "format/zsf_new_font.h"
#include "tool_test_support.h"
#include "tools/zsf/new_font_file.h"

namespace {

std::vector<std::uint8_t> ThreeGlyphs() {
    FontProperties properties;
    properties.ansiName = "three";
    std::vector<zsf::NewGlyph> glyphs;
    for (std::uint16_t code : {'A', 'B', 'C'}) {
        zsf::NewGlyph& glyph = glyphs.emplace_back();
        glyph.code = code;
        glyph.glyph.curves.push_back({0, {{1, 0}, {5, 10}, {9, 0}}});
        glyph.left = glyph.right = 1;
    }
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(zsf::BuildNewFont(MakeNewFontHead(properties), glyphs, bytes));
    return bytes;
}

void KillAtNewFontCall(int n) {
    static int killAt = 0;
    killAt = n;
    SetNewFontHookForTests([](SafeFileCall, int call) {
        if (call == killAt) raise(SIGKILL);
    });
}

// Runs the import in a child process, which the hook may kill; its wait status.
int g_killAt = 0;
int ImportInChild(const std::string& fontPath) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (g_killAt > 0) KillAtNewFontCall(g_killAt);
        std::string error;
        _exit(CreateFontFile(ThreeGlyphs(), fontPath, error) == CreateResult::Created ? 0 : 1);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return status;
}

TEST(ImportFaults, KilledAtAnyCallLeavesNoFontAndTheNextImportCleansUp) {
    TempDir reference, dir;
    std::string error;
    ASSERT_EQ(CreateFontFile(ThreeGlyphs(), reference.Path("three.zsf"), error),
              CreateResult::Created)
        << error;
    const Bytes clean = ReadBytes(reference.Path("three.zsf"));
    const std::string font = dir.Path("three.zsf");

    bool finished = false;
    int kills = 0;
    for (g_killAt = 1; g_killAt < 40 && !finished; ++g_killAt) {
        SCOPED_TRACE(g_killAt);
        const int status = ImportInChild(font);
        if (WIFSIGNALED(status)) {
            ++kills;
            EXPECT_FALSE(std::filesystem::exists(font));     // only complete fonts get the name
            EXPECT_GE(FolderEntries(dir.Dir()).size(), 1u);  // the killed build's leftovers
            ASSERT_EQ(CreateFontFile(ThreeGlyphs(), font, error), CreateResult::Created) << error;
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0);
            finished = true;
        }
        EXPECT_EQ(ReadBytes(font), clean);
        EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"three.zsf"});
        std::filesystem::remove(font);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(kills, 3);  // the write, the flush and the rename: the file is written once
}

TEST(ImportFaults, FullDiskLeavesNothingAndSaysSo) {
    TempDir dir;
    const std::string font = dir.Path("three.zsf");
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{300, 300};  // room for the header, not for the glyphs
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const CreateResult result = CreateFontFile(ThreeGlyphs(), font, error);
        _exit(result == CreateResult::CannotWrite && error.find('\n') == std::string::npos ? 0 : 1);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the import must report that it could not write";
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{});
}

TEST(ImportFaults, TemporariesOfAKilledStoreAreKnownAsTheImports) {
    EXPECT_TRUE(IsImportTempName(".a.zsf.zsfimport-Ab12Cd", "a.zsf"));
    EXPECT_TRUE(IsImportTempName("..a.zsf.zsfimport-Ab12Cd.zyrsave-x1Y2z3", "a.zsf"));
    EXPECT_FALSE(IsImportTempName("a.zsf", "a.zsf"));
    EXPECT_FALSE(IsImportTempName(".b.zsf.zsfimport-Ab12Cd", "a.zsf"));
    EXPECT_FALSE(IsImportTempName("..b.zsf.zsfimport-Ab12Cd.zyrsave-x1Y2z3", "a.zsf"));
    EXPECT_FALSE(IsImportTempName(".a.zsf.zyrsave-x1Y2z3", "a.zsf"));  // the font's own save
    EXPECT_FALSE(IsImportTempName(".a.zsf.zsfimport-Ab12Cd7", "a.zsf"));
}

}  // namespace
