// zsf import-hershey: every Hershey font that Debian ships becomes a font that
// zsf check finds sound, with the glyphs, bearings and cell sizes taken from
// the file by the project's own reader; an existing file is never replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>

#include "host/zsf_font.h"
#include "tool_test_support.h"
#include "tools/zsf/font_source.h"
#include "tools/zsf/hershey_font.h"
#include "tools/zsf/new_font_file.h"

namespace {

const std::filesystem::path kHersheyFolder = "/usr/share/hershey-fonts";

std::vector<std::filesystem::path> HersheyFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(kHersheyFolder, ec))
        if (entry.path().extension() == ".jhf") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ImportHershey, DebianFontsAreInstalled) {
    EXPECT_GE(HersheyFiles().size(), 30u) << "hershey-fonts-data is missing (scripts/bootstrap)";
}

// One case per font, so that they run side by side.
class ImportEachHersheyFont : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(ImportEachHersheyFont, BecomesASoundFontWithEveryGlyph) {
    const std::filesystem::path& jhf = GetParam();
    TempDir dir;
    const std::string font = dir.Path(jhf.stem().string() + ".zsf");
    const ToolRun import = RunZsfProgram({"import-hershey", jhf.string(), font}, dir);
    ASSERT_EQ(import.status, 0) << import.err;
    EXPECT_EQ(import.err, "");

    const ToolRun check = RunZsfProgram({"check", font}, dir);
    EXPECT_EQ(check.status, 0) << check.out;
    // Sound; the script and symbol fonts draw beyond their advance, which is a
    // warning only.
    EXPECT_NE(check.out.find(font + ": sound"), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find("offset "), std::string::npos) << check.out;

    // Every glyph the reader finds is in the font, readable.
    std::string error;
    const auto hershey = ReadHersheyFont(jhf.string(), "x", error);
    ASSERT_TRUE(hershey) << error;
    FontSource source;
    ASSERT_EQ(source.Open(font, error), OpenResult::Opened) << error;
    for (const HersheyGlyph& glyph : hershey->glyphs) {
        EXPECT_TRUE(source.Glyph(glyph.code)) << glyph.code;
        EXPECT_TRUE(source.Size(glyph.code)) << glyph.code;
    }
    // Only the font is left: no temporary file of the build.
    EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{jhf.stem().string() + ".zsf"});
}

INSTANTIATE_TEST_SUITE_P(Debian, ImportEachHersheyFont, testing::ValuesIn(HersheyFiles()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             std::string name = info.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ImportEachHersheyFont);

TEST(ImportHershey, GlyphsBearingsAndCellComeFromTheHersheyFont) {
    TempDir dir;
    const std::string font = dir.Path("futural.zsf");
    ASSERT_EQ(
        RunZsfHere({"import-hershey", (kHersheyFolder / "futural.jhf").string(), font}).status, 0);
    std::string error;
    FontSource source;
    ASSERT_EQ(source.Open(font, error), OpenResult::Opened) << error;

    // "A" is "9I[RFJ[ RRFZ[ RMTWT": left -9, right 9, apex at y -12, feet at
    // the base line 9, bar at 2 (file y grows downwards).
    const auto a = source.Glyph('A');
    ASSERT_TRUE(a);
    ASSERT_EQ(a->curves.size(), 3u);
    const std::vector<std::vector<std::pair<float, float>>> expected = {
        {{9, 21}, {1, 0}}, {{9, 21}, {17, 0}}, {{4, 7}, {14, 7}}};
    for (std::size_t c = 0; c < expected.size(); ++c) {
        ASSERT_EQ(a->curves[c].points.size(), expected[c].size());
        for (std::size_t p = 0; p < expected[c].size(); ++p) {
            EXPECT_EQ(a->curves[c].points[p].x, expected[c][p].first);
            EXPECT_EQ(a->curves[c].points[p].y, expected[c][p].second);
        }
    }
    const auto aSize = source.Size('A');
    ASSERT_TRUE(aSize);
    EXPECT_EQ(+aSize->fLeftSide, 1.0f);   // ink from x 1 ...
    EXPECT_EQ(+aSize->fRightSide, 1.0f);  // ... to 17 of an 18 wide box
    EXPECT_EQ(+aSize->fAdvance, 18.0f);

    // y upwards: "g" hangs below the base line, its bowl above it.
    GlyphExtent g;
    ASSERT_TRUE(ExtentOf(*source.Glyph('g'), g));
    EXPECT_EQ(g.minY, -7.0f);
    EXPECT_EQ(g.maxY, 14.0f);

    // The space has no strokes: its advance of 16 is split between its bearings.
    const auto space = source.Size(' ');
    ASSERT_TRUE(space);
    EXPECT_TRUE(source.Glyph(' ')->curves.empty());
    EXPECT_EQ(+space->fLeftSide, 8.0f);
    EXPECT_EQ(+space->fRightSide, 8.0f);

    // The font reaches from y -7 to 25 and its widest glyph is 30 wide.
    const FontHead& head = source.Head();
    EXPECT_EQ(FontNameOf(head), "futural");
    EXPECT_EQ(+head.fSingleWidth, 30.0f);
    EXPECT_EQ(+head.fSingleHeight, 32.0f);
    EXPECT_EQ(+head.fDoubleWidth, 60.0f);
    EXPECT_EQ(+head.fDoubleHeight, 32.0f);
    EXPECT_EQ(+head.fDescentRatio, 21.875f);
    EXPECT_EQ(+head.fAscentRatio, 78.125f);
    EXPECT_EQ(+head.nVersion, 512u);
}

TEST(ImportHershey, RefusesAndLeavesAloneWhatItMustNotWrite) {
    TempDir dir;
    const std::string jhf = (kHersheyFolder / "futural.jhf").string();
    WriteBytes(dir.Path("garbage.jhf"), Bytes{'n', 'o', ' ', 'f', 'o', 'n', 't', '\n'});
    WriteBytes(dir.Path("existing.zsf"), Bytes{1, 2, 3});
    std::filesystem::create_directory(dir.Path("sub"));
    std::filesystem::create_symlink(dir.Path("nowhere.zsf"), dir.Path("dangling.zsf"));

    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases = {
        {"existing FONT", {"import-hershey", jhf, dir.Path("existing.zsf")}, 1},
        {"dangling link as FONT", {"import-hershey", jhf, dir.Path("dangling.zsf")}, 1},
        {"folder as FONT", {"import-hershey", jhf, dir.Path("sub")}, 1},
        {"missing JHF", {"import-hershey", dir.Path("none.jhf"), dir.Path("a.zsf")}, 2},
        {"JHF that is no Hershey font",
         {"import-hershey", dir.Path("garbage.jhf"), dir.Path("a.zsf")},
         1},
        {"folder as JHF", {"import-hershey", dir.Path("sub"), dir.Path("a.zsf")}, 2},
        {"FONT in a missing folder", {"import-hershey", jhf, dir.Path("none/a.zsf")}, 2},
        {"no FONT", {"import-hershey", jhf}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = FolderEntries(dir.Dir());
        const ToolRun run = RunZsfProgram(c.args, dir);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.ErrLines(), 1) << run.err;
        EXPECT_EQ(run.err.rfind("zsf import-hershey: ", 0), 0u) << run.err;
        EXPECT_EQ(FolderEntries(dir.Dir()), before);
        EXPECT_EQ(ReadBytes(dir.Path("existing.zsf")), (Bytes{1, 2, 3}));
    }
}

TEST(ImportHershey, NewFontHasNewFilePermissionsAndStaleTemporariesGo) {
    TempDir dir;
    const std::string stale = dir.Path(".a.zsf.zsfimport-Ab12Cd");
    WriteBytes(stale, Bytes{0});
    WriteBytes(dir.Path(".b.zsf.zsfimport-Ab12Cd"), Bytes{0});  // another font's: kept
    EXPECT_TRUE(IsImportTempName(".a.zsf.zsfimport-Ab12Cd", "a.zsf"));
    EXPECT_FALSE(IsImportTempName("a.zsf", "a.zsf"));

    const mode_t mask = umask(022);
    const ToolRun run = RunZsfHere(
        {"import-hershey", (kHersheyFolder / "rowmans.jhf").string(), dir.Path("a.zsf")});
    umask(mask);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(FolderEntries(dir.Dir()),
              (std::vector<std::string>{".b.zsf.zsfimport-Ab12Cd", "a.zsf"}));
    struct stat st {};
    ASSERT_EQ(stat(dir.Path("a.zsf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
