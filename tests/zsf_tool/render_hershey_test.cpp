// zsf render of "Hello, world" with a font imported from a Hershey font: the
// pen moves by each Hershey glyph's width (right - left value), and the PNG
// shows each glyph's ink where its cell is, the right way up.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>

#include "tool_test_support.h"
#include "tools/zsf/font_source.h"
#include "tools/zsf/stroke_image.h"
#include "tools/zsf/text_layout.h"

namespace {

// Roman simplex: its comma sits on the base line and its tail dips below.
const std::string kJhf = "/usr/share/hershey-fonts/rowmans.jhf";
const std::u16string kText = u"Hello, world";

// The width of each glyph straight from the .jhf text: one glyph a line, ASCII
// from 32 on, the left and right values at columns 8 and 9, relative to 'R'.
std::map<char16_t, int> HersheyWidths() {
    std::ifstream in(kJhf);
    std::map<char16_t, int> widths;
    std::string line;
    for (char16_t code = 32; std::getline(in, line); ++code)
        if (line.size() >= 10) widths[code] = line[9] - line[8];
    return widths;
}

bool IsDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 160;
}

TEST(RenderHershey, HelloWorld) {
    TempDir dir;
    const std::string font = dir.Path("rowmans.zsf");
    ASSERT_EQ(RunZsfHere({"import-hershey", kJhf, font}).status, 0);
    const ToolRun run =
        RunZsfProgram({"render", font, "Hello, world", "-o", dir.Path("h.png")}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    FontSource source;
    std::string error;
    ASSERT_EQ(source.Open(font, error), OpenResult::Opened) << error;
    const TextLayout layout = LayOutText(source, kText, {});
    const auto widths = HersheyWidths();
    ASSERT_EQ(layout.penX.size(), 1u);
    double pen = 0;
    for (std::size_t i = 0; i < kText.size(); ++i) {
        EXPECT_EQ(layout.penX[0][i], pen) << i;
        pen += widths.at(kText[i]);
    }
    EXPECT_EQ(layout.box.maxX, pen);

    // The default size: one cell height (32 units) is 64 pixels, 8 of margin.
    const Canvas canvas = CanvasFor(layout.box, layout.lineHeight, 64);
    ASSERT_EQ(canvas.scale, 2.0);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(dir.Path("h.png"))));
    EXPECT_EQ(image.width(), static_cast<int>(pen * 2 + 16));
    EXPECT_EQ(image.height(), 32 * 2 + 16);
    auto column = [&](double x) { return canvas.margin + x * canvas.scale; };
    const double baseRow = canvas.margin + (layout.box.maxY - 0) * canvas.scale;
    const double reach = canvas.strokeWidth;  // antialiased round caps

    // Each glyph's ink lies between its extent's edges, placed at the pen plus
    // its left bearing, and no ink lies anywhere else.
    std::vector<bool> inkAllowed(image.width(), false);
    for (std::size_t i = 0; i < kText.size(); ++i) {
        SCOPED_TRACE(i);
        const auto size = source.Size(kText[i]);
        ASSERT_TRUE(size);
        if (kText[i] == u' ') continue;
        const double left = layout.penX[0][i] + size->fLeftSide;
        const double right = left + (size->fMaxX - size->fMinX);
        const int from = static_cast<int>(column(left) - reach);
        const int to = static_cast<int>(column(right) + reach);
        int dark = 0, belowBase = 0;
        for (int x = std::max(0, from); x <= std::min(image.width() - 1, to); ++x) {
            inkAllowed[x] = true;
            for (int y = 0; y < image.height(); ++y) {
                if (!IsDark(image, x, y)) continue;
                ++dark;
                if (y > baseRow + reach) ++belowBase;
            }
        }
        EXPECT_GT(dark, 10);
        // Only the comma reaches below the base line: the image is not upside down.
        if (kText[i] == u',') {
            EXPECT_GT(belowBase, 3);
        } else {
            EXPECT_EQ(belowBase, 0);
        }
    }
    int stray = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) stray += !inkAllowed[x] && IsDark(image, x, y);
    EXPECT_EQ(stray, 0);
}

}  // namespace
