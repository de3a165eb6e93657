// zsf import-svgfont: the SVG fonts of Debian's inkscape package become sound
// fonts with the points of their path data; advances, open and closed
// subpaths, and kerning classes come across as the format means them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "interchange_support.h"
#include "tool_test_support.h"

namespace {

// Every font is written into one temporary folder under its own stem, so the outputs stay apart.
// Without the unpacked fonts the test is skipped and not failed, as the list of files is then
// empty.
TEST(ImportSvgFont, EveryDebianFontImportsAndIsSound) {
    const auto fonts = FilesIn(SvgFonts(), ".svg");
    if (fonts.empty())
        GTEST_SKIP()
            << "the SVG fonts of the inkscape package are not unpacked (scripts/bootstrap)";
    // An EXPECT, so that a different number of fonts is reported while the ones found are still
    // imported.
    EXPECT_EQ(fonts.size(), 18u);
    TempDir dir;
    for (const auto& svg : fonts) {
        SCOPED_TRACE(svg.filename().string());
        const std::string font = dir.Path(svg.stem().string() + ".zsf");
        const ToolRun run = RunZsfHere({"import-svgfont", svg.string(), font});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(CheckCallsSound(font));
        // A lower bound only: a sound font that had lost many of its characters would pass the
        // check above but not this one.
        EXPECT_GE(StoredCodes(font).size(), 180u);
    }
}

// The M/L path data of one glyph as the file has it, read apart from the
// importer: one polyline per M.
std::vector<std::vector<std::pair<double, double>>> SourcePath(const std::filesystem::path& svg,
                                                               const std::string& glyphName,
                                                               double& advance) {
    std::ifstream in(svg);
    std::string line;
    const std::string named = "glyph-name=\"" + glyphName + "\"";
    // Stops with the glyph's line still in `line`. At the end of the file no match is held there,
    // which the test below the lambda tells apart. The glyph's attributes must all stand on this
    // one line.
    while (std::getline(in, line) && line.find(named) == std::string::npos) {
    }
    // The leading space keeps "d" from matching inside "id". The 3 added to the name's length
    // covers that space, the equals sign and the opening quote: the value of ` d="M` starts 1 + 3
    // = 4 characters after the find. A missing attribute gives an empty string.
    auto attribute = [&line](const std::string& name) {
        const std::size_t start = line.find(" " + name + "=\"");
        if (start == std::string::npos) return std::string();
        const std::size_t from = start + name.size() + 3;
        return line.substr(from, line.find('"', from) - from);
    };
    std::vector<std::vector<std::pair<double, double>>> path;
    // An unknown glyph name gives an empty path and leaves `advance` as it was; the caller must
    // check for that.
    if (line.find(named) == std::string::npos) return path;
    // std::stod throws on an empty string, so the glyph needs a horiz-adv-x of its own.
    advance = std::stod(attribute("horiz-adv-x"));
    std::stringstream data(attribute("d"));
    std::string command;
    double x = 0, y = 0;
    // Reads only commands and numbers parted by white space, with absolute coordinates. "M 0 0 L 5
    // 5 M 9 9" gives two polylines, of two points and one. The data must begin with M, because
    // back() needs a polyline to add to.
    while (data >> command >> x >> y) {
        if (command == "M") path.emplace_back();
        path.back().emplace_back(x, y);
    }
    return path;
}

TEST(ImportSvgFont, StoredPointsAndAdvancesAreTheSources) {
    if (FilesIn(SvgFonts(), ".svg").empty()) GTEST_SKIP() << "the SVG fonts are not unpacked";
    struct Case {
        const char* file;
        const char* glyphName;
        std::uint16_t code;
    };
    const Case cases[] = {
        {"HersheySans1.svg", "exclam", '!'},
        {"HersheySans1.svg", "A", 'A'},
        {"HersheySerifMed.svg", "g", 'g'},
        {"EMSTech.svg", "R", 'R'},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.glyphName);
        const std::string font = dir.Path(std::string(c.file) + ".zsf");
        // The two HersheySans1.svg cases share one import: the second finds the font already
        // written.
        if (!std::filesystem::exists(font)) {
            ASSERT_EQ(RunZsfHere({"import-svgfont", (SvgFonts() / c.file).string(), font}).status,
                      0);
        }
        double advance = 0;
        const auto source = SourcePath(SvgFonts() / c.file, c.glyphName, advance);
        // Guards against a glyph name that the file lacks.
        ASSERT_FALSE(source.empty());
        const auto stored = ReadStoredChar(font, c.code);
        ASSERT_TRUE(stored);
        ASSERT_EQ(stored->glyph.curves.size(), source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            ASSERT_EQ(stored->glyph.curves[i].points.size(), source[i].size());
            for (std::size_t k = 0; k < source[i].size(); ++k) {
                // Compared exactly, without a tolerance: the file's number narrowed to float must
                // be the stored one.
                EXPECT_EQ(stored->glyph.curves[i].points[k].x,
                          static_cast<float>(source[i][k].first));
                EXPECT_EQ(stored->glyph.curves[i].points[k].y,
                          static_cast<float>(source[i][k].second));
            }
        }
        EXPECT_EQ(stored->advance, static_cast<float>(advance));
    }
}

std::string SvgFont(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><defs>\n"
           "<font id=\"T\" horiz-adv-x=\"500\">\n"
           "<font-face font-family=\"Test Font\" units-per-em=\"1000\" ascent=\"800\" "
           "descent=\"-200\"/>\n" +
           body + "</font></defs></svg>\n";
}

TEST(ImportSvgFont, SubpathsAdvancesLigaturesAndTheCell) {
    TempDir dir;
    WriteText(dir.Path("t.svg"),
              SvgFont("<missing-glyph horiz-adv-x=\"300\" d=\"M0 0L100 100\"/>\n"
                      "<glyph unicode=\" \" glyph-name=\"space\"/>\n"
                      "<glyph unicode=\"O\" horiz-adv-x=\"600\" d=\"M100 0L500 0L500 700Z\"/>\n"
                      "<glyph unicode=\"L\" d=\"M100 700L100 0L400 0 M 450 0 l 0 10\"/>\n"
                      "<glyph unicode=\"ff\" glyph-name=\"f_f\" d=\"M0 0L1 1\"/>\n"
                      "<glyph glyph-name=\"unnamed\" d=\"M0 0L1 1\"/>\n"));
    // Glyphs that cannot be stored are only reported: the import still succeeds, without
    // --skip-bad.
    const ToolRun run = RunZsfHere({"import-svgfont", dir.Path("t.svg"), dir.Path("t.zsf")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("U+0066 U+0066 \"f_f\" (line 9): stands for several characters"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("(none) \"unnamed\" (line 10): stands for no character"),
              std::string::npos);
    EXPECT_NE(run.out.find("the <missing-glyph> is not stored"), std::string::npos);
    // In ascending order of code, although the file has O before L.
    EXPECT_EQ(StoredCodes(dir.Path("t.zsf")), (std::vector<std::uint16_t>{' ', 'L', 'O'}));

    const auto o = ReadStoredChar(dir.Path("t.zsf"), 'O');
    ASSERT_TRUE(o);
    ASSERT_EQ(o->glyph.curves.size(), 1u);  // z closes with one segment back to the start
    ASSERT_EQ(o->glyph.curves[0].points.size(), 4u);
    // Three points are drawn and Z adds the fourth, at the x of the first.
    EXPECT_EQ(o->glyph.curves[0].points[3].x, 100);
    EXPECT_EQ(o->advance, 600);
    const auto l = ReadStoredChar(dir.Path("t.zsf"), 'L');
    ASSERT_TRUE(l);
    ASSERT_EQ(l->glyph.curves.size(), 2u);  // both open
    EXPECT_EQ(l->glyph.curves[0].points.size(), 3u);
    EXPECT_EQ(l->advance, 500);  // the font's horiz-adv-x
    // The smallest x over both subpaths, which start at 100 and 450.
    EXPECT_EQ(l->left, 100);
    const auto space = ReadStoredChar(dir.Path("t.zsf"), ' ');
    ASSERT_TRUE(space);
    // Neither an advance nor a path of its own: the font's default applies to a glyph without ink
    // too.
    EXPECT_EQ(space->advance, 500);

    const ToolRun info = RunZsfHere({"info", dir.Path("t.zsf")});
    EXPECT_NE(info.out.find("name: Test Font\n"), std::string::npos) << info.out;
    // The file's descent of -200 is shown as a positive depth, and 800 + 200 gives the height.
    EXPECT_NE(info.out.find("height 1000 (ascent 800, descent 200)"), std::string::npos)
        << info.out;
}

TEST(ImportSvgFont, KerningClassesExpandToPairsWithTheSignFlipped) {
    TempDir dir;
    std::string glyphs;
    // The names get an "n" before the character, so that g2 can match only by glyph name and not
    // by the character itself.
    for (const char c : std::string("ABCTVWaeo"))
        glyphs += "<glyph unicode=\"" + std::string(1, c) + "\" glyph-name=\"n" + c +
                  "\" d=\"M0 0L100 100\"/>\n";
    WriteText(
        dir.Path("k.svg"),
        SvgFont(glyphs +
                "<hkern u1=\"T\" u2=\"a\" k=\"80\"/>\n"                  // one pair
                "<hkern u1=\"V,W\" g2=\"ne,no\" k=\"40\"/>\n"            // lists: 4 pairs
                "<hkern u1=\"U+0041-0042\" u2=\"U+006?\" k=\"-10\"/>\n"  // ranges: A,B x a,e,o
                "<hkern u1=\"T\" u2=\"a\" k=\"5\"/>\n"));                // again: the first counts
    const ToolRun run = RunZsfHere({"import-svgfont", dir.Path("k.svg"), dir.Path("k.zsf")});
    ASSERT_EQ(run.status, 0) << run.err;
    // 1 + 2 x 2 + 2 x 3 = 11: "U+006?" spans U+0060 to U+006F, which holds a, e and o of the
    // glyphs here. The repeated T a adds none, and C is in no class.
    EXPECT_NE(run.out.find(", 11 kerning pairs from"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("U+0054 'T' U+0061 'a': the pair is kerned again"), std::string::npos);

    struct Pair {
        std::uint16_t first, second;
        float kerning;
    };
    // At least one pair from each rule. A positive k draws the glyphs together, so 80 is stored as
    // -80 and -10 as 10. T a must be -80 and not -5, as its first rule counts.
    const Pair pairs[] = {
        {'T', 'a', -80}, {'V', 'e', -40}, {'W', 'o', -40}, {'A', 'a', 10}, {'B', 'e', 10}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(1, static_cast<char>(p.first)) + static_cast<char>(p.second));
        const auto second = ReadStoredChar(dir.Path("k.zsf"), p.second);
        ASSERT_TRUE(second);
        // A pair is kept with its second character and is looked up there by the code of the
        // first.
        const auto found = std::find_if(second->pairs.begin(), second->pairs.end(),
                                        [&](const auto& pair) { return pair.first == p.first; });
        ASSERT_NE(found, second->pairs.end());
        EXPECT_EQ(found->second, p.kerning);
    }
}

}  // namespace
