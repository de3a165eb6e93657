// Text set with a font into the drawing: each character where its advance,
// bearings and kerning put it, the same strokes as the zsf tool sets, and the
// program's --text.
#include "tarvo3/text/font_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "framework/cstring.h"
#include "host/zsf_font.h"
#include "tests/support/temp_dir.h"
#include "tests/tarvo3/host_program.h"
#include "tests/tarvo3/workbench_font.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/text_layout.h"

namespace {

const std::u16string kText = u"Hello, 中国";

class FontTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WriteWorkbenchFont(path));
        ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path))) << font.GetLastErrorText().ToUtf8();
    }
    TempDir dir;
    std::string path = dir.Path("workbench.zsf");
    CZsfFont font;
};

// Where each drawn character's ink must start, from the font's own numbers:
// the pen moves by left bearing + ink width + right bearing (the space has no
// ink, so no width), and a pair's kerning moves it before the second one.
std::vector<double> ExpectedInkStarts(const std::u16string& text, double scale, double spacing) {
    std::vector<double> starts;
    double pen = 0;
    char16_t previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const WorkbenchChar& c = WorkbenchChars().at(text[i]);
        if (i > 0) pen += spacing / scale + WorkbenchKerning(previous, text[i]);
        if (c.width > 0) starts.push_back((pen + c.left) * scale);
        pen += c.left + c.width + c.right;
        previous = text[i];
    }
    return starts;
}

TEST_F(FontTextTest, EntitiesStandWhereAdvancesBearingsAndKerningPutThem) {
    struct Case {
        const char* name;
        double height, spacing;
    };
    const Case cases[] = {{"cell as stored", kWorkbenchCellHeight, 0},
                          {"10 mm", 10, 0},
                          {"with letter spacing", 10, 0.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextSettings settings;
        settings.text = kText;
        settings.height = c.height;
        settings.letterSpacing = c.spacing;
        const FontText text = SetTextWithFont(font, settings);
        const double scale = c.height / kWorkbenchCellHeight;
        const std::vector<double> starts = ExpectedInkStarts(kText, scale, c.spacing);
        // One entity per character drawn: all but the space.
        ASSERT_EQ(text.entities.size(), starts.size());
        EXPECT_TRUE(text.layout.missing.empty());
        for (std::size_t i = 0; i < starts.size(); ++i) {
            SCOPED_TRACE(i);
            T3Entity entity(text.entities[i]);
            EXPECT_NEAR(entity.Box().min.x, starts[i], 1e-9);
            EXPECT_NEAR(entity.Box().min.y, 0, 1e-9);
            EXPECT_NEAR(entity.Box().max.y, 10 * scale, 1e-9);
        }
    }
}

TEST_F(FontTextTest, HostAndZsfToolSetTheSameStrokes) {
    FontSource source;
    std::string error;
    ASSERT_EQ(source.Open(path, error), OpenResult::Opened) << error;
    const std::u16string text = u"Hello,\n中国 lo";
    const TextLayout tool = LayOutText(source, text, {});
    TextSettings settings;
    settings.text = text;
    settings.height = kWorkbenchCellHeight;  // the font's own units, as the tool sets them
    const FontText host = SetTextWithFont(font, settings);
    ASSERT_EQ(host.layout.strokes.size(), tool.strokes.size());
    for (std::size_t s = 0; s < tool.strokes.size(); ++s) {
        ASSERT_EQ(host.layout.strokes[s].size(), tool.strokes[s].size()) << s;
        for (std::size_t k = 0; k < tool.strokes[s].size(); ++k) {
            EXPECT_EQ(host.layout.strokes[s][k].x, tool.strokes[s][k].x);
            EXPECT_EQ(host.layout.strokes[s][k].y, tool.strokes[s][k].y);
        }
    }
}

TEST_F(FontTextTest, MissingCharactersAreReportedAndKeepTheirCell) {
    TextSettings settings;
    settings.text = u"H\u00C4e字";  // Ä and 字 are not in the font
    const FontText text = SetTextWithFont(font, settings);
    EXPECT_EQ(text.layout.missing, (std::vector<std::string>{"Ä", "字"}));
    ASSERT_EQ(text.entities.size(), 2u);
    ASSERT_EQ(text.layout.chars.size(), 4u);
    const PlacedChar& missing = text.layout.chars[3];
    EXPECT_TRUE(missing.missing);
    // A double-byte cell, 20 wide at the stored height, halved for 10 mm.
    EXPECT_NEAR(missing.cell.maxX - missing.cell.minX, 10, 1e-9);
    EXPECT_NEAR(missing.cell.maxY - missing.cell.minY, 10, 1e-9);
}

TEST(FontTextProgram, TextOptionSetsTheTextAsTheDrawing) {
    HostProgram host;
    ASSERT_TRUE(WriteWorkbenchFont(host.File("w.zsf")));
    const ProgramRun run =
        host.Run({"--text", "Hello, 中国字", "--font", "w.zsf", "--height", "10"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Text set with w.zsf at a cell height of 10: 8 entities"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Drawing (the text): 8 entities"), std::string::npos) << run.out;
    EXPECT_EQ(LinesStartingWith(run.err, "tarvo3: warning: "),
              std::vector<std::string>{
                  "tarvo3: warning: the font has no glyph for \"字\"; its cell is left empty"});

    const ProgramRun noFont = host.Run({"--text", "A"});
    EXPECT_EQ(noFont.status, 2);
    const ProgramRun badFont = host.Run({"--text", "A", "--font", "missing.zsf"});
    EXPECT_EQ(badFont.status, 1);
    EXPECT_EQ(badFont.err.rfind("tarvo3: --font missing.zsf: ", 0), 0u) << badFont.err;
}

// The strokes of an SVG's paths: each "M" starts one, as both writers do.
std::vector<std::vector<std::pair<double, double>>> StrokesOfSvg(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    std::vector<std::vector<std::pair<double, double>>> strokes;
    for (std::size_t at = svg.find(" d=\""); at != std::string::npos;
         at = svg.find(" d=\"", at + 1)) {
        std::istringstream d(svg.substr(at + 4, svg.find('"', at + 4) - at - 4));
        std::string word;
        while (d >> word) {
            if (word[0] == 'M') strokes.emplace_back();
            const double x = std::stod(word.substr(1));
            double y = 0;
            d >> y;
            strokes.back().push_back({x, y});
        }
    }
    return strokes;
}

TEST(FontTextProgram, ZsfRenderAndTheHostSetTheSameStrokePositions) {
    HostProgram host;
    ASSERT_TRUE(WriteWorkbenchFont(host.File("w.zsf")));
    const std::string text = "Hello, 中国\nlo";
    // The host at the font's own cell height (1 unit a millimetre), the tool
    // at 64 pixels a cell: the same positions 3.2 times larger.
    const ProgramRun run =
        host.Run({"--text", text, "--font", "w.zsf", "--height", "20", "--export", "host.svg"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> args = {
        "render", host.File("w.zsf"), text, "-o", host.File("tool.svg"), "--size", "64"};
    std::ostringstream out, err;
    ASSERT_EQ(RunZsfTool(args, out, err), 0) << err.str();

    const auto hostStrokes = StrokesOfSvg(host.File("host.svg"));
    const auto toolStrokes = StrokesOfSvg(host.File("tool.svg"));
    ASSERT_EQ(hostStrokes.size(), 20u);  // two each of H e l l o , 中 国 l o; none of the space
    ASSERT_EQ(toolStrokes.size(), hostStrokes.size());
    const double scale = 64 / kWorkbenchCellHeight;
    const auto origin = [](const auto& strokes) { return strokes.front().front(); };
    for (std::size_t s = 0; s < hostStrokes.size(); ++s) {
        ASSERT_EQ(toolStrokes[s].size(), hostStrokes[s].size()) << s;
        for (std::size_t k = 0; k < hostStrokes[s].size(); ++k) {
            // Both mirror y within their extent: compare from the first point.
            EXPECT_NEAR((toolStrokes[s][k].first - origin(toolStrokes).first) / scale,
                        hostStrokes[s][k].first - origin(hostStrokes).first, 1e-3)
                << "stroke " << s << " point " << k;
            EXPECT_NEAR((toolStrokes[s][k].second - origin(toolStrokes).second) / scale,
                        hostStrokes[s][k].second - origin(hostStrokes).second, 1e-3)
                << "stroke " << s << " point " << k;
        }
    }
}

}  // namespace
