// Two sessions store different glyphs into one font at once: one is held in
// its save (after it read the font, or just before its rename) while the
// other saves. Both glyphs land, and neither loses its temporary file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fontfile/font_file_io.h"
#include "framework/safe_file.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "zsf_test_support.h"

namespace {

const std::vector<TestCurve> kStroke = {{0, {{0, 0}, {1, 2}}}};

int g_heldAt = 0;  // the safe file call number the first session stops at
int g_reportFd = -1;
int g_resumeFd = -1;

struct Session {
    std::string path;
    std::uint16_t code;
};

int StoreGlyph(void* context) {
    const auto& s = *static_cast<Session*>(context);
    CZsfFont font;
    if (!font.ReadZsfFile(CString::FromUtf8(s.path))) return 2;
    void* glyph = NewEntity(kStroke);
    const BOOL stored = font.SetEntToCharCurve(s.code, glyph, 1, 1);
    T3_SafeDestroyEnt(glyph);
    return stored ? 0 : 1;
}

bool HasGlyph(const std::string& path, std::uint16_t code) {
    CZsfFont font;
    if (!font.ReadZsfFile(CString::FromUtf8(path))) return false;
    void* glyph = font.LoadChar(code);
    if (!glyph) return false;
    T3_SafeDestroyEnt(glyph);
    return true;
}

TEST(ConcurrentStores, BothGlyphsLandWhicheverStepTheFirstIsHeldAt) {
    struct Case {
        const char* step;
        int call;  // 1: the temporary file's write (after the read); 3: its rename
    };
    for (const Case& c : {Case{"after its read", 1}, Case{"before its rename", 3}}) {
        SCOPED_TRACE(c.step);
        TempDir dir;
        const std::string path = dir.Path("font.zsf");
        ASSERT_TRUE(WriteNewFontFile(path, MakeNewFontHead(FontProperties{})));
        int report[2], resume[2];
        ASSERT_EQ(pipe(report), 0);
        ASSERT_EQ(pipe(resume), 0);
        g_heldAt = c.call;
        g_reportFd = report[1];
        g_resumeFd = resume[0];
        const pid_t first = fork();
        if (first == 0) {
            SetSafeFileHookForTests([](SafeFileCall, int call) {
                if (call != g_heldAt) return;
                char byte = 'h';
                if (write(g_reportFd, &byte, 1) != 1 || read(g_resumeFd, &byte, 1) != 1) _exit(9);
            });
            Session a{path, 'A'};
            _exit(StoreGlyph(&a));
        }
        char byte = 0;
        ASSERT_EQ(read(report[0], &byte, 1), 1);  // the first is held
        Session b{path, 'B'};
        const pid_t second = fork();
        if (second == 0) _exit(StoreGlyph(&b));
        ASSERT_EQ(write(resume[1], "r", 1), 1);
        int statusA = 0, statusB = 0;
        waitpid(first, &statusA, 0);
        waitpid(second, &statusB, 0);
        for (int fd : {report[0], report[1], resume[0], resume[1]}) close(fd);
        EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0) << "the held session failed";
        EXPECT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0) << "the other session failed";
        EXPECT_TRUE(HasGlyph(path, 'A'));
        EXPECT_TRUE(HasGlyph(path, 'B'));
        EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"font.zsf"});
    }
}

}  // namespace
