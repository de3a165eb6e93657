// A font that fails to read on the file system (an I/O error at any read of
// the font, injected from outside with strace) is "cannot read", exit 2: never
// taken for a damaged or short file, never shown as if complete.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/zsf_tool/tool_test_support.h"

namespace {

constexpr const char* kStrace = "/usr/bin/strace";

// Every command that reads a font through the reader; the n-th pread64 of the
// process fails (the first ones load libraries).
TEST(ReadError, AnIoErrorAtAnyReadOfTheFontIsCannotRead) {
    if (access(kStrace, X_OK) != 0) GTEST_SKIP() << "strace is not installed";
    TempDir dir;
    const BuiltFont font = BuildFont(
        {{65, {{0, {{0, 0}, {1, 2}}}}, 1, 2, {{66, 0.5f}}}, {66, {{1, {{3, 4}}}}, 0, 0, {}}}, 70);
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, font.bytes);
    const std::string zsf = std::string(ZYR_TEST_BIN_DIR) + "/zsf";
    auto traced = [&](const std::vector<std::string>& command, const std::string& inject) {
        // The leak checker of a sanitizer build cannot run under a tracer.
        std::vector<std::string> args = {"-f", "-o", "/dev/null", "-E",
                                         "ASAN_OPTIONS=detect_leaks=0"};
        if (!inject.empty()) args.insert(args.end(), {"-e", inject});
        args.push_back(zsf);
        args.insert(args.end(), command.begin(), command.end());
        return RunProgram(kStrace, args, dir);
    };
    const std::vector<std::vector<std::string>> commands = {
        {"info", path},
        {"dump", path},
        {"export", path, dir.Path("svg")},
        {"render", path, "AB", "-o", dir.Path("ab.svg")},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        const ToolRun plain = traced(command, "");
        if (plain.status != 0) GTEST_SKIP() << "strace cannot trace here: " << plain.err;
        int cannotRead = 0;
        for (int n = 1; n <= 7; ++n) {
            SCOPED_TRACE("pread64 number " + std::to_string(n));
            const ToolRun run =
                traced(command, "inject=pread64:error=EIO:when=" + std::to_string(n));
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
        EXPECT_GE(cannotRead, 2) << "the header and a record each failed once";
    }
}

}  // namespace
