// Every import writes the new font exactly once: one write of the whole file
// into its temporary file, one flush of it, one rename, one flush of the
// folder, as strace sees the program do it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "interchange_support.h"
#include "tool_test_support.h"

namespace {

// Tallies of one traced run. The writes and file flushes count only calls on a temporary import
// file, the folder flushes only fsync on the test folder itself, and the renames whatever paths
// they name.
struct Calls {
    int writes = 0, fileSyncs = 0, renames = 0, folderSyncs = 0;
};

// Runs the program under strace and tallies the trace line by line. With -f the calls of child
// processes are traced too, and -y prints each descriptor's path, without which writes and flushes
// could not be told apart by file. The trace file is replaced by each run, so counts do not add up
// over runs.
Calls TracedImport(const std::vector<std::string>& args, const TempDir& dir) {
    // LeakSanitizer cannot run under a tracer: the sanitizer build leaves it out here.
    std::string command =
        "ASAN_OPTIONS=detect_leaks=0 strace -f -y -qq -e "
        "trace=write,pwrite64,writev,fsync,fdatasync,rename,"
        "renameat,renameat2 -o " +
        dir.Path("trace") + " " + ZYR_TEST_BIN_DIR + "/zsf";
    for (const std::string& arg : args) command += " '" + arg + "'";
    // An EXPECT, since an ASSERT cannot stand in a function that returns a value; after a failed
    // run the counting goes on with whatever was traced.
    EXPECT_EQ(std::system((command + " > /dev/null").c_str()), 0) << command;
    Calls calls;
    const std::string trace = ReadText(dir.Path("trace"));
    const std::string folder = dir.Dir().string();
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        // "1234  fsync(3</path/to/file>) = 0"
        const std::size_t open = line.find('(');
        // Skips the process number that -f puts in front. A call that strace splits in two counts
        // once: its second half, such as "<... fsync resumed>) = 0", has no opening parenthesis.
        const std::size_t nameStart = line.find_first_not_of("0123456789 ");
        if (open == std::string::npos || nameStart == std::string::npos || nameStart > open)
            continue;
        const std::string name = line.substr(nameStart, open - nameStart);
        const std::size_t pathStart = line.find('<', open);
        const std::size_t pathEnd = line.find('>', pathStart);
        const std::string path = pathStart == std::string::npos || pathEnd == std::string::npos
                                     ? std::string()
                                     : line.substr(pathStart + 1, pathEnd - pathStart - 1);
        const bool temporary = path.find(".zsfimport-") != std::string::npos;
        if (temporary && (name == "write" || name == "pwrite64" || name == "writev"))
            ++calls.writes;
        if (temporary && (name == "fsync" || name == "fdatasync")) ++calls.fileSyncs;
        // The path must equal the folder, as the path of a file inside it also contains the
        // folder's name.
        if (path == folder && name == "fsync") ++calls.folderSyncs;
        // The prefix also matches renameat and renameat2.
        if (name.rfind("rename", 0) == 0) ++calls.renames;
    }
    return calls;
}

TEST(ImportWritesOnce, OneWriteOneFlushOneRename) {
    if (std::system("strace -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const std::filesystem::path kst = LibreCadFonts() / "kst32b.lff";
    if (!std::filesystem::exists(kst)) GTEST_SKIP() << "librecad-data is missing";
    struct Case {
        std::vector<std::string> args;
    };
    TempDir dir;
    WriteText(dir.Path("f.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\"><font horiz-adv-x=\"5\">"
              "<glyph unicode=\"A\" d=\"M0 0L1 1\"/></font></svg>");
    const Case cases[] = {
        {{"import-lff", kst.string(), dir.Path("k.zsf")}},
        {{"import-svgfont", dir.Path("f.svg"), dir.Path("s.zsf")}},
        {{"import-hershey", "/usr/share/hershey-fonts/futural.jhf", dir.Path("h.zsf")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const Calls calls = TracedImport(c.args, dir);
        EXPECT_EQ(calls.writes, 1);
        EXPECT_EQ(calls.fileSyncs, 1);
        EXPECT_EQ(calls.renames, 1);
        EXPECT_EQ(calls.folderSyncs, 1);
    }
}

}  // namespace
