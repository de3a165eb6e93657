// The tool's help, its errors (one line on stderr each, with a non-zero
// status), and that no command but import-hershey ever writes to FONT.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSvgRenderer>
#include <limits>

#include "tool_test_support.h"

namespace {

BuiltFont SmallFont() {
    return BuildFont({{'A', {{0, {{0, 0}, {4, 10}, {8, 0}}}}, 1, 1, {}},
                      {'V', {{0, {{0, 10}, {4, 0}, {8, 10}}}}, 0.5f, 0.5f, {{'A', -0.75f}}}},
                     'V' + 1);
}

TEST(Usage, HelpForTheToolAndEachCommand) {
    const ToolRun tool = RunZsfHere({"--help"});
    EXPECT_EQ(tool.status, 0);
    EXPECT_EQ(tool.err, "");
    for (const char* command : {"info", "check", "dump", "render", "export", "import-hershey"}) {
        SCOPED_TRACE(command);
        EXPECT_NE(tool.out.find(std::string("  ") + command + " "), std::string::npos);
        const ToolRun help = RunZsfHere({command, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_EQ(help.out.rfind(std::string("Usage: zsf ") + command + " ", 0), 0u) << help.out;
    }
}

TEST(Usage, EveryErrorIsOneLineAndANonZeroStatus) {
    TempFolder dir;
    const std::string font = dir.Path("f.zsf");
    WriteFileBytes(font, SmallFont().bytes);
    WriteFileBytes(dir.Path("not-a-font.zsf"), Bytes(300, 'x'));
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{}, 2, "zsf: no command given (see zsf --help)"},
        {{"frobnicate"}, 2, "zsf: unknown command \"frobnicate\""},
        {{"info"}, 2, "zsf info: expects one FONT"},
        {{"info", font, "--json"}, 2, "zsf info: unknown option --json"},
        {{"info", dir.Path("none.zsf")}, 1, "cannot open the file: No such file or directory"},
        {{"info", dir.Path("not-a-font.zsf")}, 1, "the file is not a font file"},
        {{"dump", font, "--code", "70000"}, 2, "--code 70000 is no code from 0 to 65535"},
        {{"dump", font, "--code", "A"}, 2, "--code A is no code"},
        {{"dump", font, "--code"}, 2, "option --code needs a value"},
        {{"dump", font, "--char", "AB"}, 2, "\"AB\" is more than one character"},
        {{"dump", font, "--char", "😀"}, 2, "outside the 16-bit range"},
        {{"dump", font, "--char", "A", "--code", "65"}, 2, "--code and --char exclude each other"},
        {{"dump", font, "--json", "--json"}, 2, "option --json is given twice"},
        {{"dump", font, "--char", "B"}, 1, "code 66 'B' has neither a glyph nor a size record"},
        {{"render", font, "A"}, 2, "-o OUT.svg or -o OUT.png is missing"},
        {{"render", font, "A", "-o", dir.Path("a.jpg")}, 2, "OUT must end in .svg or .png"},
        {{"render", font, "A", "-o", dir.Path("a.png"), "--size", "0"}, 2, "--size 0 is no number"},
        {{"render", font, "A", "-o", dir.Path("a.png"), "--size", "nan"},
         2,
         "--size nan is no number"},
        {{"render", font, "", "-o", dir.Path("a.png")}, 2, "TEXT is empty"},
        {{"render", font, "A", "-o", dir.Path("none/a.png")}, 1, "creating the temporary file"},
        {{"export", font}, 2, "expects FONT and DIR"},
        {{"export", font, font}, 1, "cannot be made a folder"},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& arg : c.args) name += arg + " ";
        SCOPED_TRACE(name);
        const ToolRun run = RunZsfProgram(c.args, dir);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.ErrLines(), 1) << run.err;
        EXPECT_EQ(run.err.rfind("zsf", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(Usage, ReadingCommandsNeverWriteToTheFont) {
    TempFolder dir, out;
    const std::string font = dir.Path("f.zsf");
    WriteFileBytes(font, SmallFont().bytes);
    chmod(font.c_str(), 0444);
    struct stat before {};
    ASSERT_EQ(stat(font.c_str(), &before), 0);

    const std::vector<std::vector<std::string>> commands = {
        {"info", font},
        {"check", font},
        {"dump", font},
        {"dump", font, "--json", "--char", "A"},
        {"render", font, "AV\nVA", "-o", out.Path("r.svg")},
        {"render", font, "AV", "-o", out.Path("r.png"), "--no-kerning"},
        {"export", font, out.Path("glyphs")},
        {"import-hershey", "/usr/share/hershey-fonts/futural.jhf", font},  // refused: exists
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        RunZsfProgram(args, out);
        struct stat after {};
        ASSERT_EQ(stat(font.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(ReadFileBytes(font), SmallFont().bytes);
        EXPECT_EQ(FolderNames(dir.Dir()), std::vector<std::string>{"f.zsf"});
    }
}

TEST(Info, CountsCodesGlyphsSizeRecordsAndPairs) {
    TempFolder dir;
    BuiltFont font = SmallFont();
    WriteFileBytes(dir.Path("sound.zsf"), font.bytes);
    PutF32(font.bytes, font.curveAt.at('A') + 2 + 3, std::numeric_limits<float>::quiet_NaN());
    WriteFileBytes(dir.Path("damaged.zsf"), font.bytes);

    const ToolRun sound = RunZsfHere({"info", dir.Path("sound.zsf")});
    ASSERT_EQ(sound.status, 0) << sound.err;
    EXPECT_NE(
        sound.out.find(
            "name: Test Font\nversion: 2.0 (512)\nflags: 0x00000001 (made by the editor)\n"
            "single-byte cell (codes below 256): width 10, height 20 (ascent 14, descent 6)\n"),
        std::string::npos)
        << sound.out;
    EXPECT_NE(
        sound.out.find("table entries: 87\ncodes with entries: 2\nglyphs: 2\nsize records: 2\n"
                       "kerning pairs: 1\n"),
        std::string::npos)
        << sound.out;

    const ToolRun damaged = RunZsfHere({"info", dir.Path("damaged.zsf")});
    ASSERT_EQ(damaged.status, 0) << damaged.err;
    EXPECT_NE(damaged.out.find("glyphs: 1 (and 1 that cannot be read)\n"), std::string::npos)
        << damaged.out;
}

TEST(Export, OneSvgPerStoredGlyphNamedByItsCode) {
    TempFolder dir;
    BuiltFont font = SmallFont();
    WriteFileBytes(dir.Path("sound.zsf"), font.bytes);
    const ToolRun run =
        RunZsfProgram({"export", dir.Path("sound.zsf"), dir.Path("out/glyphs")}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2 glyphs written to " + dir.Path("out/glyphs") + "\n");
    EXPECT_EQ(FolderNames(dir.Path("out/glyphs")), (std::vector<std::string>{"65.svg", "86.svg"}));
    for (const char* name : {"65.svg", "86.svg"}) {
        const Bytes svg = ReadFileBytes(dir.Path("out/glyphs/") + name);
        QSvgRenderer renderer(QByteArray(reinterpret_cast<const char*>(svg.data()),
                                         static_cast<qsizetype>(svg.size())));
        EXPECT_TRUE(renderer.isValid()) << name;
    }

    // A glyph that cannot be read is left out, with a warning.
    PutF32(font.bytes, font.curveAt.at('A') + 2 + 3, std::numeric_limits<float>::infinity());
    WriteFileBytes(dir.Path("damaged.zsf"), font.bytes);
    const ToolRun damaged = RunZsfHere({"export", dir.Path("damaged.zsf"), dir.Path("damaged")});
    EXPECT_EQ(damaged.status, 0);
    EXPECT_EQ(damaged.err,
              "zsf export: warning: the glyph of code 65 'A' cannot be read and is left out\n");
    EXPECT_EQ(FolderNames(dir.Path("damaged")), std::vector<std::string>{"86.svg"});
}

}  // namespace
