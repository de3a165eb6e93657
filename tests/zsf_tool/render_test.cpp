// zsf render: advances of left bearing + glyph width + right bearing plus the
// kerning of each pair, line breaks one cell height lower, and the images.
#include <gtest/gtest.h>

#include <QImage>
#include <QSvgRenderer>

#include "tool_test_support.h"
#include "tools/zsf/stroke_image.h"
#include "tools/zsf/text_layout.h"

namespace {

// A: ink 0..8, bearings 1 and 1.5 (advance 10.5). T: ink 0..8, bearings 0.25
// (advance 8.5). V: ink 0..8, bearings 0.5 (advance 9); kerning after A -0.75,
// after T -0.5. Cells: 10 wide, 20 high, ascent 14, descent 6.
BuiltFont KernedFont() {
    return BuildFont(
        {
            {'A', {{0, {{0, 0}, {4, 10}, {8, 0}}}}, 1, 1.5f, {}},
            {'T', {{0, {{0, 10}, {8, 10}}}, {0, {{4, 10}, {4, 0}}}}, 0.25f, 0.25f, {}},
            {'V', {{0, {{0, 10}, {4, 0}, {8, 10}}}}, 0.5f, 0.5f, {{'A', -0.75f}, {'T', -0.5f}}},
        },
        90);
}

struct Fixture : testing::Test {
    TempDir dir;
    std::string font = dir.Path("kern.zsf");
    FontSource source;
    void SetUp() override {
        WriteBytes(font, KernedFont().bytes);
        std::string error;
        ASSERT_EQ(source.Open(font, error), OpenResult::Opened) << error;
    }
    TextLayout Lay(const std::u16string& text, bool kerning = true) {
        return LayOutText(source, text, {kerning});
    }
};

using Render = Fixture;

TEST_F(Render, PenMovesByBearingsWidthAndKerning) {
    struct Case {
        const char* name;
        std::u16string text;
        bool kerning;
        std::vector<double> pens;
    };
    for (const Case& c : std::vector<Case>{
             {"pair with kerning", u"AV", true, {0, 10.5 - 0.75}},
             {"pair without kerning", u"AV", false, {0, 10.5}},
             {"kerning of the pair before, not of the first one",
              u"TVA",
              true,
              {0, 8.5 - 0.5, 8 + 9}},
             {"no pair stored for V then A", u"VA", true, {0, 9}},
             {"a character the font lacks takes its class's cell", u"AxA", true, {0, 10.5, 20.5}},
         }) {
        SCOPED_TRACE(c.name);
        const TextLayout layout = Lay(c.text, c.kerning);
        ASSERT_EQ(layout.penX.size(), 1u);
        EXPECT_EQ(layout.penX[0], c.pens);
    }
}

TEST_F(Render, GlyphStartsItsLeftBearingAfterThePen) {
    const TextLayout layout = Lay(u"AV");
    ASSERT_EQ(layout.strokes.size(), 2u);
    EXPECT_EQ(layout.strokes[0][0].x, 1.0);         // A: 0 + 1
    EXPECT_EQ(layout.strokes[1][0].x, 9.75 + 0.5);  // V: pen + 0.5
    EXPECT_EQ(layout.box.maxX, 9.75 + 9);           // the last advance ends the line
    EXPECT_EQ(layout.box.minY, -6.0);               // descent line
    EXPECT_EQ(layout.box.maxY, 14.0);               // ascent line
    EXPECT_TRUE(layout.missing.empty());
}

TEST_F(Render, LineBreakStartsOneCellHeightLower) {
    const TextLayout layout = Lay(u"AV\nV\r\nA");
    EXPECT_EQ(layout.lines, 3);
    EXPECT_EQ(layout.lineHeight, 20.0);
    ASSERT_EQ(layout.penX.size(), 3u);
    EXPECT_EQ(layout.penX[1], std::vector<double>{0});  // no kerning across the break
    ASSERT_EQ(layout.strokes.size(), 4u);
    EXPECT_EQ(layout.strokes[2][0].y, 10.0 - 20.0);  // V's top on line 2
    EXPECT_EQ(layout.strokes[3][0].y, 0.0 - 40.0);   // A's foot on line 3
    EXPECT_EQ(layout.box.minY, -40.0 - 6.0);
}

TEST_F(Render, MissingCharactersAreNamedOnce) {
    const TextLayout layout = Lay(u"xAx\u4E2Dy");
    EXPECT_EQ(layout.missing, (std::vector<std::string>{"x", "中", "y"}));
}

TEST_F(Render, WritesPngAndSvgOfTheStrokes) {
    const ToolRun png =
        RunZsfProgram({"render", font, "AV", "-o", dir.Path("av.png"), "--size", "40"}, dir);
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(png.err, "");
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(dir.Path("av.png"))));
    // 18.75 x 20 drawing units at 2 pixels a unit, and 5 pixels of margin.
    EXPECT_EQ(image.width(), 48);
    EXPECT_EQ(image.height(), 50);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 40);
    EXPECT_EQ(qGray(image.pixel(0, 0)), 255);  // white margin

    const ToolRun svg =
        RunZsfProgram({"render", font, "AV", "-o", dir.Path("av.svg"), "--size", "40"}, dir);
    ASSERT_EQ(svg.status, 0) << svg.err;
    const Bytes bytes = ReadBytes(dir.Path("av.svg"));
    const std::string text(bytes.begin(), bytes.end());
    QSvgRenderer renderer(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    EXPECT_TRUE(renderer.isValid());
    // A's foot at (1, 0): 5 + 2 x 1 across, 5 + 2 x 14 down.
    EXPECT_NE(text.find("<path d=\"M7 33 L15 13 L23 33\"/>"), std::string::npos) << text;
}

TEST_F(Render, WarnsOfMissingCharactersAndRefusesBadOutput) {
    const ToolRun run = RunZsfProgram({"render", font, "AxA", "-o", dir.Path("a.svg")}, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "zsf render: warning: the font has no glyph for \"x\"; its cell is left empty\n");

    // A font whose name ends in .png is never overwritten by its own render.
    const std::string pngFont = dir.Path("font.png");
    WriteBytes(pngFont, KernedFont().bytes);
    const ToolRun self = RunZsfProgram({"render", pngFont, "A", "-o", pngFont}, dir);
    EXPECT_EQ(self.status, 2);
    EXPECT_EQ(self.ErrLines(), 1) << self.err;
    EXPECT_EQ(ReadBytes(pngFont), KernedFont().bytes);

    const ToolRun huge = RunZsfProgram(
        {"render", font, std::string(800, 'A'), "-o", dir.Path("huge.png"), "--size", "4096"}, dir);
    EXPECT_EQ(huge.status, 1);
    EXPECT_NE(huge.err.find("more than 16384 on a side"), std::string::npos) << huge.err;
    EXPECT_FALSE(std::filesystem::exists(dir.Path("huge.png")));
}

TEST_F(Render, TextAfterDoubleDashMayStartWithAMinus) {
    for (const char* text : {"-A", "--help"}) {
        SCOPED_TRACE(text);
        const ToolRun run = RunZsfHere({"render", font, "-o", dir.Path("t.svg"), "--", text});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");  // no help
        EXPECT_NE(run.err.find("no glyph for \"-\""), std::string::npos) << run.err;
        EXPECT_TRUE(std::filesystem::exists(dir.Path("t.svg")));
    }
}

}  // namespace
