// Hershey fonts: one entity per glyph of the file, in its order.
#include "tarvo3/import/hershey_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/framework/temp_folder.h"
#include "tests/tarvo3/geometry_checks.h"

namespace {

constexpr char kFontFolder[] = "/usr/share/hershey-fonts";

ImportResult ImportFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ImportHershey(bytes.str(), path, {});
}

// The glyphs of a .jhf file, counted from the format itself: each record is a
// 5-column number, a 3-column vertex count n and 2n characters of vertices,
// which may run on over the next lines. Also the pen strokes of each record.
struct JhfRecords {
    int glyphs = 0;
    std::vector<int> strokes;
};

JhfRecords CountRecords(const std::string& path) {
    std::ifstream in(path);
    JhfRecords records;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 8) continue;
        const int vertices = std::stoi(line.substr(5, 3));
        std::string data = line.substr(8);
        std::string more;
        while (static_cast<int>(data.size()) < 2 * vertices && std::getline(in, more)) data += more;
        ++records.glyphs;
        // After the margins, " R" lifts the pen; every other pair draws.
        int strokes = 0;
        bool drawing = false;
        for (std::size_t i = 2; i + 1 < data.size() && i < 2 * static_cast<std::size_t>(vertices);
             i += 2) {
            const bool penUp = data[i] == ' ' && data[i + 1] == 'R';
            if (!penUp && !drawing) ++strokes;
            drawing = !penUp;
        }
        records.strokes.push_back(strokes);
    }
    return records;
}

TEST(HersheyImport, EachFontOfTheSystemLoadsWithItsGlyphCount) {
    int fonts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFontFolder)) {
        if (entry.path().extension() != ".jhf") continue;
        ++fonts;
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        const JhfRecords records = CountRecords(path);
        const ImportResult result = ImportFile(path);
        ASSERT_TRUE(result.Ok()) << result.error;
        ASSERT_EQ(static_cast<int>(result.drawing.shapes.size()), records.glyphs);
        for (int i = 0; i < records.glyphs; ++i)
            EXPECT_EQ(static_cast<int>(result.drawing.shapes[i].size()), records.strokes[i])
                << "glyph " << i;
    }
    EXPECT_GE(fonts, 30) << "hershey-fonts-data holds 32 fonts";
}

TEST(HersheyImport, GlyphsAreLaidOutInRowsWithTheirBaseLineAndYUpwards) {
    const std::string path = std::string(kFontFolder) + "/rowmans.jhf";
    const ImportResult result = ImportFile(path);
    ASSERT_TRUE(result.Ok()) << result.error;
    const auto& shapes = result.drawing.shapes;
    ASSERT_EQ(shapes.size(), 96u);
    EXPECT_TRUE(shapes[0].empty()) << "the space has no strokes";

    // Glyph 33 is 'A': two legs from the apex at the top down to the base
    // line, and a bar; it is the second glyph of the third row.
    const Shape& a = shapes['A' - ' '];
    ASSERT_EQ(a.size(), 3u);
    const Box2d box = ExtentOf(a);
    const Box2d first = ExtentOf(shapes['!' - ' ']);
    EXPECT_GT(a[0].points[0].y, a[0].points[1].y) << "the apex is above the foot";
    EXPECT_EQ(box.Height(), 21.0);
    EXPECT_LT(box.max.y, first.min.y) << "row 3 lies below row 1";
    // Every glyph of a row shares its base line: 'A' and 'B' stand on the same y.
    EXPECT_EQ(box.min.y, ExtentOf(shapes['B' - ' ']).min.y);
    EXPECT_LT(box.max.x, ExtentOf(shapes['B' - ' ']).min.x);
}

TEST(HersheyImport, AFileThatIsNoFontGivesOneMessageWithTheLine) {
    TempFolder folder;
    folder.Write("bad.jhf", "  501  9I[RFJ[ RRFZ[ RMTWT\nthis is not a glyph\n");
    const ImportResult result = ImportHershey(folder.Read("bad.jhf"), "bad.jhf", {});
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error.rfind("bad.jhf: not a readable Hershey font: ", 0), 0u) << result.error;
    EXPECT_NE(result.error.find("line number 2"), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
}

}  // namespace
