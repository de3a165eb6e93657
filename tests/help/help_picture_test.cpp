// The metrics help picture against its dialog template: every line and
// arrow stands where the label that names it points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "framework/byte_reader.h"
#include "help/bitmap/metrics_bitmap_data.h"
#include "resources/dialog_templates.h"
#include "resources/metrics_help_ids.h"

namespace {

constexpr std::uint8_t kBlack = 0, kGrey = 8, kRed = 9, kBlue = 12, kWhite = 15;

// Palette indices of a 4 bits per pixel bitmap with bottom-up rows; y counts
// from the top, as the dialog shows the picture.
class Pixels {
  public:
    explicit Pixels(std::span<const std::uint8_t> file) : m_file(file) {
        width = static_cast<int>(m_file.U32(18).value_or(0));
        height = static_cast<int>(m_file.U32(22).value_or(0));
        m_bitsOffset = m_file.U32(10).value_or(0);
        m_rowBytes = ((static_cast<std::uint64_t>(width) * 4 + 31) / 32) * 4;
    }
    int width = 0, height = 0;

    std::optional<std::uint8_t> At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
        const std::uint64_t row = static_cast<std::uint64_t>(height - 1 - y);
        const auto byte = m_file.U8(m_bitsOffset + row * m_rowBytes + static_cast<unsigned>(x) / 2);
        if (!byte) return std::nullopt;
        return static_cast<std::uint8_t>(x % 2 == 0 ? *byte >> 4 : *byte & 0x0F);
    }
    bool Is(int x, int y, std::uint8_t index) const { return At(x, y) == index; }
    bool RunIs(int x0, int x1, int y, std::uint8_t index) const {
        for (int x = x0; x <= x1; ++x)
            if (!Is(x, y, index)) return false;
        return true;
    }

  private:
    ByteReader m_file;
    std::uint64_t m_bitsOffset = 0;
    std::uint64_t m_rowBytes = 0;
};

struct Box {
    int left, top, right, bottom;
};

class HelpPictureTest : public ::testing::Test {
  protected:
    HelpPictureTest() : pixels(MetricsHelpBitmapFile()) {
        for (const AfxControlTemplate& c : MetricsHelpTemplate().controls)
            if (c.kind == AfxControlKind::Picture) picture = &c;
        FindCellLines();
    }

    const AfxControlTemplate& Label(int id) const {
        for (const AfxControlTemplate& c : MetricsHelpTemplate().controls)
            if (c.id == id) return c;
        ADD_FAILURE() << "no control " << id;
        return *picture;
    }
    // The picture row beside the middle of a label, and the picture column of
    // a horizontal position of the template.
    int RowBeside(int id) const {
        const AfxControlTemplate& l = Label(id);
        return static_cast<int>(
            std::lround((l.y + l.cy / 2.0 - picture->y) * pixels.height / picture->cy));
    }
    int ColumnOf(double xDu) const {
        return static_cast<int>(std::lround((xDu - picture->x) * pixels.width / picture->cx));
    }

    // The dashed red lines run across the whole picture: half their pixels are red.
    void FindCellLines() {
        for (int y = 0; y < pixels.height; ++y) {
            int red = 0;
            for (int x = 0; x < pixels.width; ++x) red += pixels.Is(x, y, kRed);
            if (red > pixels.width / 3) redRows.push_back(y);
        }
        for (int x = 0; x < pixels.width; ++x) {
            int red = 0;
            for (int y = 0; y < pixels.height; ++y) red += pixels.Is(x, y, kRed);
            if (red > pixels.height / 3) redColumns.push_back(x);
        }
    }

    std::optional<Box> BoundsOf(std::uint8_t index) const {
        std::optional<Box> b;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x) {
                if (!pixels.Is(x, y, index)) continue;
                if (!b) b = Box{x, y, x, y};
                b->left = std::min(b->left, x);
                b->right = std::max(b->right, x);
                b->top = std::min(b->top, y);
                b->bottom = std::max(b->bottom, y);
            }
        return b;
    }

    Pixels pixels;
    const AfxControlTemplate* picture = nullptr;
    std::vector<int> redRows;     // ascent, base, descent
    std::vector<int> redColumns;  // the cell's left and right edges
};

TEST_F(HelpPictureTest, FillsThePictureControlWithFiveColours) {
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->imageId, IDB_METRICS_HELP);
    // 136 dialog units of the template font take 307 x 306 pixels.
    EXPECT_EQ(pixels.width, 307);
    EXPECT_EQ(pixels.height, 306);
    std::set<int> used;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) used.insert(pixels.At(x, y).value_or(-1));
    EXPECT_EQ(used, (std::set<int>{kBlack, kGrey, kRed, kWhite, kBlue}));
}

TEST_F(HelpPictureTest, CellLinesStandBesideTheirLabels) {
    ASSERT_EQ(redRows.size(), 3u);
    ASSERT_EQ(redColumns.size(), 2u);
    const int ascent = redRows[0], base = redRows[1], descent = redRows[2];
    EXPECT_NEAR(base, RowBeside(MetricsHelpIds::kBaseLineLabel), 2) << "base line";
    // The ascent and descent labels name the distances on either side of the base line.
    EXPECT_NEAR((ascent + base) / 2, RowBeside(MetricsHelpIds::kAscentLabel), 3) << "ascent height";
    EXPECT_NEAR((base + descent) / 2, RowBeside(MetricsHelpIds::kDescentLabel), 3)
        << "descent height";
    EXPECT_GT(RowBeside(MetricsHelpIds::kCharHeightLabel), ascent);
    EXPECT_LT(RowBeside(MetricsHelpIds::kCharHeightLabel), descent);
}

TEST_F(HelpPictureTest, RightHandArrowsLeadToTheirLabels) {
    ASSERT_EQ(redRows.size(), 3u);
    struct Case {
        const char* name;
        int label;
        int from, to;  // indices into redRows
    };
    const Case cases[] = {
        {"ascent height", MetricsHelpIds::kAscentLabel, 0, 1},
        {"char height", MetricsHelpIds::kCharHeightLabel, 0, 2},
        {"descent height", MetricsHelpIds::kDescentLabel, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A leader runs from the picture's right edge at the label's row to
        // the dimension's shaft.
        const int row = RowBeside(c.label);
        int x = pixels.width - 1;
        ASSERT_TRUE(pixels.Is(x, row, kBlack)) << "leader at the right edge, row " << row;
        while (pixels.Is(x - 1, row, kBlack)) --x;
        const int from = redRows[c.from], to = redRows[c.to];
        EXPECT_GT(x, redColumns[1]) << "right of the cell";
        // The arrow's tips touch the two lines it measures, and it crosses
        // every line between them.
        EXPECT_TRUE(pixels.Is(x, from + 1, kBlack));
        EXPECT_TRUE(pixels.Is(x, to - 1, kBlack));
        EXPECT_FALSE(pixels.Is(x, from, kBlack));
        EXPECT_FALSE(pixels.Is(x, to, kBlack));
        for (int i = c.from + 1; i < c.to; ++i) EXPECT_TRUE(pixels.Is(x, redRows[i], kBlack));
    }
}

TEST_F(HelpPictureTest, CellWidthArrowSpansTheCellUnderItsLabel) {
    ASSERT_EQ(redColumns.size(), 2u);
    ASSERT_FALSE(redRows.empty());
    const int left = redColumns[0], right = redColumns[1];
    std::vector<int> arrowRows;
    for (int y = 0; y < redRows[0]; ++y)
        if (pixels.RunIs(left + 1, right - 1, y, kBlack)) arrowRows.push_back(y);
    EXPECT_EQ(arrowRows.size(), 1u) << "one arrow above the ascent line";
    const AfxControlTemplate& label = Label(MetricsHelpIds::kCharWidthLabel);
    EXPECT_NEAR((left + right) / 2, ColumnOf(label.x + label.cx / 2.0), 8);
}

TEST_F(HelpPictureTest, BoxesAndBearingsSitInTheCell) {
    ASSERT_EQ(redRows.size(), 3u);
    ASSERT_EQ(redColumns.size(), 2u);
    const auto grey = BoundsOf(kGrey);
    const auto blue = BoundsOf(kBlue);
    ASSERT_TRUE(grey && blue);
    // The real-size box: left cell edge to the end of the right side bearing,
    // ascent line to descent line.
    EXPECT_EQ(blue->left, redColumns[0]);
    EXPECT_EQ(blue->top, redRows[0]);
    EXPECT_EQ(blue->bottom, redRows[2]);
    EXPECT_LT(blue->right, redColumns[1]);
    // The letter's extent stands on the base line inside the real-size box,
    // and the letter is drawn inside it.
    EXPECT_EQ(grey->bottom, redRows[1]);
    EXPECT_GT(grey->top, redRows[0]);
    EXPECT_GT(grey->left, blue->left);
    EXPECT_LT(grey->right, blue->right);
    int letter = 0;
    for (int y = grey->top + 1; y < grey->bottom; ++y)
        for (int x = grey->left + 1; x < grey->right; ++x) letter += pixels.Is(x, y, kBlack);
    EXPECT_GT(letter, 300);

    // Both bearings are measured on one row below the descent line.
    std::optional<int> bearingRow;
    for (int y = redRows[2] + 1; y < pixels.height && !bearingRow; ++y)
        if (pixels.RunIs(blue->left + 1, grey->left - 1, y, kBlack) &&
            pixels.RunIs(grey->right + 1, blue->right - 1, y, kBlack))
            bearingRow = y;
    ASSERT_TRUE(bearingRow.has_value());
    // Each stands under its label: the left one is right-aligned, the right
    // one left-aligned.
    const AfxControlTemplate& leftLabel = Label(MetricsHelpIds::kLeftSideLabel);
    const AfxControlTemplate& rightLabel = Label(MetricsHelpIds::kRightSideLabel);
    EXPECT_GE(blue->left, ColumnOf(leftLabel.x));
    EXPECT_LE(grey->left, ColumnOf(leftLabel.x + leftLabel.cx));
    EXPECT_GE(grey->right, ColumnOf(rightLabel.x));
    EXPECT_LE(blue->right, ColumnOf(rightLabel.x + rightLabel.cx));
}

}  // namespace
