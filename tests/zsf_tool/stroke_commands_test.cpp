// The stroke-quality commands as a user runs them: coverage, travel, optimize
// (its output file, --keep-order, refusals), render --travel, and the
// character names of dump.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "format/zsf_font_image.h"
#include "tool_test_support.h"

namespace {

// In code order 国 (47610) comes before 中 (54992), so a font that holds both needs kZhong + 1 table
// slots.
constexpr std::uint16_t kZhong = 0xD6D0, kGuo = 0xB9FA;  // 中 and 国 in code page 936

// The glyph of two upright strokes whose best order is known (see
// stroke_order_test.cpp): 8 + √136 + √164 as stored, 10 at best.
const TestChar kTwoStrokes{'H', {{0, {{8, 0}, {8, 10}}}, {0, {{2, 0}, {2, 10}}}}, 2, 2, {}};

// Counts newlines, so a last line without one is not counted.
std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The font is imported first from a Hershey file of the system, which has to be installed for this
// test to pass.
TEST(Coverage, RowmansHasEveryPrintableAsciiCharacter) {
    TempDir dir;
    const std::string font = dir.Path("rowmans.zsf");
    ASSERT_EQ(RunZsfHere({"import-hershey", "/usr/share/hershey-fonts/rowmans.jhf", font}).status,
              0);
    const ToolRun run = RunZsfHere({"coverage", font, "--set", "ascii", "--missing"});
    EXPECT_EQ(run.status, 0) << run.err;
    // A search from the end limited to position 0 can only match there, so this tests that the
    // output starts with the text. The 95 characters are 0x20 to 0x7E: 126 - 32 + 1.
    EXPECT_EQ(run.out.rfind(font + ": ascii: 95 of 95 characters (100.0 %)\n", 0), 0u) << run.out;
    // The last group has 15 places, not 16, because 0x7F is a control character and not part of
    // the set.
    EXPECT_NE(run.out.find("  0x70-0x7E: 15 of 15\n"), std::string::npos);
    EXPECT_NE(run.out.find("missing: 0\n"), std::string::npos);
}

TEST(Coverage, TwoHanziOfGb2312LevelOne) {
    TempDir dir;
    const std::string font = dir.Path("cjk.zsf");
    const std::vector<zsf::Curve> stroke = {{0, {{0, 0}, {10, 10}}}};
    // The glyphs are given out of code order on purpose or not, it makes no difference: BuildFont
    // sorts them before it lays out their records.
    WriteBytes(font,
               BuildFont({{kGuo, stroke, 1, 1, {}}, {kZhong, stroke, 1, 1, {}}}, kZhong + 1).bytes);
    const ToolRun run = RunZsfHere({"coverage", font, "--set", "gb2312-1", "--missing"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(font + ": gb2312-1: 2 of 3755 characters", 0), 0u) << run.out;
    // A row is the lead byte less 0xA0, so 0xD6 is row 54 and 中 is its one hit. 国 with lead byte
    // 0xB9 counts in row 25.
    EXPECT_NE(run.out.find("  row 54 (0xD6): 1 of 94\n"), std::string::npos);
    // Level one fills rows 16 to 55, and the last of them only in part: 39 rows of 94 and one of
    // 89 make 3755.
    EXPECT_NE(run.out.find("  row 55 (0xD7): 0 of 89\n"), std::string::npos);
    const std::size_t missingAt = run.out.find("missing: 3753\n");
    ASSERT_NE(missingAt, std::string::npos);
    // From the heading to the end of the output there is one line for the heading and one for each
    // of the 3755 - 2 missing characters, so nothing may follow the list.
    EXPECT_EQ(Lines(run.out.substr(missingAt)), 1u + 3753u);
    EXPECT_NE(run.out.find("  啊 U+554A code 45217 (0xB0A1)\n"), std::string::npos);
    // A character the font has must not turn up among the missing ones. The spaces on both sides
    // match the form of a list entry.
    EXPECT_EQ(run.out.find(" 中 "), std::string::npos);

    // The full set contains level one, so the same two characters count against a larger total.
    EXPECT_NE(RunZsfHere({"coverage", font, "--set", "gb2312"}).out.find("2 of 7445"),
              std::string::npos);
    // An unknown set name and a missing --set are both wrong usage, hence 2 and not 1.
    EXPECT_EQ(RunZsfHere({"coverage", font, "--set", "big5"}).status, 2);
    EXPECT_EQ(RunZsfHere({"coverage", font}).status, 2);
}

TEST(Travel, ReportsEachGlyphAndTheFont) {
    TempDir dir;
    const std::string font = dir.Path("font.zsf");
    // The count 'I' is one more than 'H', so H has the last slot of both tables.
    WriteBytes(font, BuildFont({kTwoStrokes}, 'I').bytes);
    const ToolRun text = RunZsfHere({"travel", font});
    EXPECT_EQ(text.status, 0) << text.err;
    // The pen-up sum is 8 + 11.662 + 12.806 = 32.468, and only the middle move lies between
    // strokes. With a single glyph the totals of the font repeat those of the glyph.
    EXPECT_EQ(text.out, "file: " + font +
                            "\ncode 72 'H': drawn 20, pen-up 32.468 (11.662 between strokes), "
                            "2 lifts\nwhole font, 1 glyph: drawn 20, pen-up 32.468 (11.662 "
                            "between strokes), 2 lifts\n");
    const ToolRun json = RunZsfHere({"travel", font, "--char", "H", "--json"});
    const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    const QJsonObject glyph = doc["glyphs"].toArray()[0].toObject();
    EXPECT_EQ(glyph["char"].toString(), "H");
    // JSON carries the full double, while the text output above is rounded to three decimals.
    EXPECT_DOUBLE_EQ(glyph["penUp"].toDouble(), 8 + std::sqrt(136.0) + std::sqrt(164.0));
    EXPECT_EQ(doc["total"].toObject()["lifts"].toInt(), 2);
    // 65 is a valid code without a glyph in this font, so the content is at fault and the status
    // is 1.
    EXPECT_EQ(RunZsfHere({"travel", font, "--code", "65"}).status, 1);
}

// Reads the strokes of one glyph back from a font file. A font that does not validate and a code
// without a glyph both give an empty list, which then fails the caller's comparison instead of
// ending the test run.
std::vector<std::vector<std::pair<float, float>>> StoredStrokes(const std::string& path,
                                                                std::uint16_t code) {
    const Bytes bytes = ReadBytes(path);
    zsf::FontImage image;
    std::vector<std::vector<std::pair<float, float>>> strokes;
    if (!zsf::ValidateFont(bytes, image).ok()) return strokes;
    const auto glyph = image.GlyphOf(code);
    if (!glyph) return strokes;
    for (const zsf::Curve& curve : glyph->curves) {
        auto& points = strokes.emplace_back();
        for (const zsf::Point& p : curve.points) points.emplace_back(p.x, p.y);
    }
    return strokes;
}

TEST(Optimize, WritesANewFontWithTheBestOrder) {
    TempDir dir;
    const std::string font = dir.Path("font.zsf"), out = dir.Path("out.zsf");
    const Bytes original = BuildFont({kTwoStrokes}, 'I').bytes;
    WriteBytes(font, original);
    // Runs the built program. Its captured output passes through files in dir that are removed
    // again before the call returns.
    const ToolRun run = RunZsfProgram({"optimize", font, "-o", out}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    // (10 - 32.468) / 32.468 is -0.692, shown as -69.2 %.
    EXPECT_NE(run.out.find("pen-up travel: 32.468 -> 10 (-69.2 %)\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  code 72 'H': 32.468 -> 10"), std::string::npos);
    EXPECT_EQ(ReadBytes(font), original);
    // The pen goes 2 to the left stroke, up it, 6 across at the top, down the right stroke and 2
    // to the next origin: 10 in all.
    EXPECT_EQ(StoredStrokes(out, 'H'), (std::vector<std::vector<std::pair<float, float>>>{
                                           {{2, 0}, {2, 10}}, {{8, 10}, {8, 0}}}));

    // The output file of the run before exists by now, so this also shows that optimize replaces
    // an older output.
    ASSERT_EQ(RunZsfProgram({"optimize", font, "-o", out, "--keep-order"}, dir).status, 0);
    EXPECT_EQ(StoredStrokes(out, 'H'), (std::vector<std::vector<std::pair<float, float>>>{
                                           {{8, 0}, {8, 10}}, {{2, 10}, {2, 0}}}));
    // --chars leaves other glyphs alone.
    ASSERT_EQ(RunZsfProgram({"optimize", font, "-o", out, "--chars", "A"}, dir).status, 0);
    // The font has no A, so H keeps its stored order. The file held the reordered strokes until
    // now, so equal bytes prove that it was written again.
    EXPECT_EQ(ReadBytes(out), original);
}

TEST(Optimize, RefusesToWriteOverItsInputOrFromADamagedFont) {
    TempDir dir;
    const std::string font = dir.Path("font.zsf");
    const Bytes original = BuildFont({kTwoStrokes}, 'I').bytes;
    WriteBytes(font, original);
    // Input and output are the same path. This is refused as wrong usage, and the bytes must be
    // the same afterwards.
    const ToolRun self = RunZsfProgram({"optimize", font, "-o", font}, dir);
    EXPECT_EQ(self.status, 2);
    EXPECT_EQ(ReadBytes(font), original);

    Bytes damaged = original;
    // The header takes 282 bytes and the two tables 4 bytes for each of 73 codes, so the first
    // record starts at 282 + 584 = 866. H is the only glyph, so that is its curve record.
    PutU16(damaged, 282 + 8 * 'I', 0xFFFF);  // H's curve count runs past the end
    WriteBytes(dir.Path("damaged.zsf"), damaged);
    const ToolRun bad =
        RunZsfProgram({"optimize", dir.Path("damaged.zsf"), "-o", dir.Path("x.zsf")}, dir);
    EXPECT_EQ(bad.status, 1) << bad.err;
    // The refusal must come before an output file is created, or be followed by its removal.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.zsf")));

    // In turn: no output file, a tolerance together with the option that turns joining off, and a
    // negative tolerance.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"optimize", font},
             {"optimize", font, "-o", dir.Path("y.zsf"), "--no-join", "--join-tolerance", "1"},
             {"optimize", font, "-o", dir.Path("y.zsf"), "--join-tolerance", "-1"},
         }) {
        const ToolRun run = RunZsfHere(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.ErrLines(), 1);
    }
}

TEST(RenderTravel, DrawsMovesAndNumbersAndASpaceIsNoWarning) {
    TempDir dir;
    const std::string font = dir.Path("font.zsf");
    WriteBytes(font, BuildFont({kTwoStrokes}, 'I').bytes);
    const ToolRun plain = RunZsfHere({"render", font, "H H", "-o", dir.Path("plain.svg")});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err, "");  // the space has no glyph, but needs none
    const ToolRun run = RunZsfHere({"render", font, "H", "-o", dir.Path("t.svg"), "--travel"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Bytes svg = ReadBytes(dir.Path("t.svg"));
    const std::string text(svg.begin(), svg.end());
    EXPECT_NE(text.find("stroke-dasharray"), std::string::npos);
    // Three pen-up moves (origin, between, next origin) in the dashed group.
    const std::size_t dashed = text.find("stroke-dasharray");
    // The first closing tag after the dash attribute ends the dashed group, so the count below
    // leaves out path commands that come after it.
    const std::size_t marks = text.find("</g>", dashed);
    const std::string moves = text.substr(dashed, marks - dashed);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), 'M'), 3);
    // For PNG only the status is checked, as the pixels are not compared with anything.
    EXPECT_EQ(RunZsfHere({"render", font, "H", "-o", dir.Path("t.png"), "--travel"}).status, 0);
}

TEST(Dump, NamesACjkCodeByItsCharacter) {
    TempDir dir;
    const std::string font = dir.Path("cjk.zsf");
    WriteBytes(font, BuildFont({{kZhong, {{0, {{0, 0}, {1, 1}}}}, 1, 1, {}}}, kZhong + 1).bytes);
    const ToolRun run = RunZsfHere({"dump", font});
    // The newline in front ties the entry to the start of a line. 54992 is 0xD6 * 256 + 0xD0.
    EXPECT_NE(run.out.find("\ncode 54992 (0xD6D0) '中'\n"), std::string::npos) << run.out;
}

}  // namespace
