// A font that fails to read on the file system (an I/O error at any read of
// the font, injected from outside with strace) is "cannot read", exit 2: never
// taken for a damaged or short file, never shown as if complete.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/zsf_tool/tool_test_support.h"

namespace {

constexpr const char* kStrace = "/usr/bin/strace";

TEST(ReadError, AnIoErrorAtAnyReadOfTheFontIsCannotRead) {
    if (access(kStrace, X_OK) != 0) GTEST_SKIP() << "strace is not installed";
    TempDir dir;
    const BuiltFont font = BuildFont(
        {{65, {{0, {{0, 0}, {1, 2}}}}, 1, 2, {{66, 0.5f}}}, {66, {{1, {{3, 4}}}}, 0, 0, {}}}, 70);
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, font.bytes);
    const std::string zsf = std::string(ZYR_TEST_BIN_DIR) + "/zsf";
    const ToolRun plain = RunProgram(kStrace, {"-f", "-o", "/dev/null", zsf, "info", path}, dir);
    if (plain.status != 0) GTEST_SKIP() << "strace cannot trace here: " << plain.err;

    // The n-th pread64 of the process fails; the first ones load libraries.
    int cannotRead = 0;
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE("pread64 number " + std::to_string(n));
        const std::string inject = "inject=pread64:error=EIO:when=" + std::to_string(n);
        const ToolRun run =
            RunProgram(kStrace, {"-f", "-o", "/dev/null", "-e", inject, zsf, "info", path}, dir);
        if (run.status == 127) continue;  // the dynamic loader's read failed
        if (run.status == 0) {
            EXPECT_EQ(run.out, plain.out) << "a read failed and the output changed";
            continue;
        }
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("cannot read the file: input/output error"), std::string::npos)
            << run.err;
        ++cannotRead;
    }
    EXPECT_GE(cannotRead, 3) << "the header, a table entry and a record each failed once";
}

}  // namespace
