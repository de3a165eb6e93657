// zsf info: every header value and the counts of codes, glyphs, size records
// and kerning pairs; zsf export: one SVG per stored glyph, showing the glyph as
// stored in its cell.
#include <gtest/gtest.h>

#include <QSvgRenderer>
#include <limits>

#include "tool_test_support.h"

namespace {

// A and V with glyphs and bearings; V kerns after A. Codes run 0 to 86.
BuiltFont SmallFont() {
    // The last argument is the number of table entries, not the last code: 'V' + 1 is 87, the
    // number that info prints.
    return BuildFont({{'A', {{0, {{0, 0}, {4, 10}, {8, 0}}}}, 1, 1, {}},
                      {'V', {{0, {{0, 10}, {4, 0}, {8, 10}}}}, 0.5f, 0.5f, {{'A', -0.75f}}}},
                     'V' + 1);
}

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(Info, ShowsTheHeaderAndTheCounts) {
    TempDir dir;
    BuiltFont font = SmallFont();
    PutU32(font.bytes, 154, 5);  // can hatch
    // Offset 158 holds the double-byte cell width and 190 the default left bearing. Both values
    // are exact in binary, so their printed form is exact too.
    PutF32(font.bytes, 158, 24.5f);
    PutF32(font.bytes, 190, 1.25f);
    WriteBytes(dir.Path("sound.zsf"), font.bytes);

    const ToolRun run = RunZsfProgram({"info", dir.Path("sound.zsf")}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "file: " + dir.Path("sound.zsf") + " (" + std::to_string(font.bytes.size()) +
                  " bytes)\n"
                  "name: Test Font\n"
                  "version: 2.0 (512)\n"
                  "flags: 0x00000005 (made by the editor, can hatch)\n"
                  "single-byte cell (codes below 256): width 10, height 20 (ascent 14, descent 6)\n"
                  "double-byte cell (codes 256 and above): width 24.5, height 20 (ascent 14, "
                  "descent 6)\n"
                  "ratios: ascent 70 %, descent 30 %\n"
                  "default bearings: left 1.25, right 2\n"
                  "table entries: 87\n"
                  "codes with entries: 2\n"
                  "glyphs: 2\n"
                  "size records: 2\n"
                  "kerning pairs: 1\n");
}

TEST(Info, CountsRecordsThatCannotBeReadApart) {
    TempDir dir;
    BuiltFont font = SmallFont();
    // A NaN in A's curve record makes the glyph unreadable but leaves its size record readable, so
    // A counts as a bad glyph and a good size record.
    PutF32(font.bytes, font.curveAt.at('A') + 2 + 3, std::numeric_limits<float>::quiet_NaN());
    // Each entry of the size table takes 4 bytes, so B's lies 4 * 66 = 264 bytes in. The position
    // written there is far past the end of the file. B has no glyph entry, yet it makes the third
    // code with entries beside A and V, and the one unreadable size record.
    PutU32(font.bytes, font.sizeTablePos + 4 * 'B', 0xFFFFFF00);  // B: only a size entry
    WriteBytes(dir.Path("damaged.zsf"), font.bytes);

    const ToolRun run = RunZsfHere({"info", dir.Path("damaged.zsf")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("codes with entries: 3\n"
                           "glyphs: 1 (and 1 that cannot be read)\n"
                           "size records: 2 (and 1 that cannot be read)\n"),
              std::string::npos)
        << run.out;
}

TEST(Info, NewAndVersion1Files) {
    TempDir dir;
    BuiltFont empty = BuildFont({}, 0);
    PutU32(empty.bytes, 198, 0);  // as a new file has it
    WriteBytes(dir.Path("new.zsf"), empty.bytes);
    const ToolRun fresh = RunZsfHere({"info", dir.Path("new.zsf")});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    // With no entries there are no tables, and the 282 bytes are the header alone.
    EXPECT_NE(fresh.out.find("(282 bytes)\n"), std::string::npos) << fresh.out;
    EXPECT_NE(fresh.out.find("table entries: 0\ncodes with entries: 0\nglyphs: 0\n"),
              std::string::npos)
        << fresh.out;

    // Offset 150 holds the version: 256 shows as 1.0, as 512 shows as 2.0. An old file is still
    // reported with exit status 0, only its content is not read.
    PutU32(empty.bytes, 150, 256);
    WriteBytes(dir.Path("old.zsf"), empty.bytes);
    const ToolRun old = RunZsfHere({"info", dir.Path("old.zsf")});
    ASSERT_EQ(old.status, 0) << old.err;
    EXPECT_NE(old.out.find("version: 1.0 (256)\n"), std::string::npos) << old.out;
    EXPECT_NE(old.out.find("content: version 1.0 layout, not read"), std::string::npos) << old.out;
}

TEST(Export, OneSvgPerStoredGlyphNamedByItsCode) {
    TempDir dir;
    WriteBytes(dir.Path("sound.zsf"), SmallFont().bytes);
    // Nothing here creates out or out/glyphs, so the export has to make both levels itself.
    const ToolRun run =
        RunZsfProgram({"export", dir.Path("sound.zsf"), dir.Path("out/glyphs")}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "2 glyphs written to " + dir.Path("out/glyphs") + "\n");
    EXPECT_EQ(FolderEntries(dir.Path("out/glyphs")),
              (std::vector<std::string>{"65.svg", "86.svg"}));
    for (const char* name : {"65.svg", "86.svg"}) {
        const std::string svg = Text(ReadBytes(dir.Path("out/glyphs/") + name));
        QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
        EXPECT_TRUE(renderer.isValid()) << name;
    }
    // A's cell: x from 0 to its advance 1 + 8 + 1, y from the descent -6 to the
    // ascent 14; a cell height is 128 units (6.4 a drawing unit), with 16 of margin.
    const std::string a = Text(ReadBytes(dir.Path("out/glyphs/65.svg")));
    // 10 units x 6.4 is 64, plus 16 of margin on both sides gives 96; 20 x 6.4 is 128, plus 32
    // gives 160.
    EXPECT_NE(a.find("width=\"96\" height=\"160\""), std::string::npos) << a;
    // The left bearing of 1 is not added: x 0, 4 and 8 land on 16, 16 + 25.6 and 16 + 51.2. y
    // counts down from the ascent, so the foot is at 16 + 14 x 6.4 = 105.6 and the top at 16 + 4 x
    // 6.4 = 41.6.
    EXPECT_NE(a.find("<path d=\"M16 105.6 L41.6 41.6 L67.2 105.6\"/>"), std::string::npos) << a;

    // Exporting again replaces the files.
    const ToolRun again = RunZsfHere({"export", dir.Path("sound.zsf"), dir.Path("out/glyphs")});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Text(ReadBytes(dir.Path("out/glyphs/65.svg"))), a);
}

TEST(Export, GlyphsThatCannotBeReadAreLeftOutWithAWarning) {
    TempDir dir;
    BuiltFont font = SmallFont();
    PutF32(font.bytes, font.curveAt.at('A') + 2 + 3, std::numeric_limits<float>::infinity());
    WriteBytes(dir.Path("damaged.zsf"), font.bytes);
    const ToolRun run = RunZsfHere({"export", dir.Path("damaged.zsf"), dir.Path("damaged")});
    // A damaged glyph is only a warning: the exit status stays 0 and V is still written, while no
    // 65.svg appears.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "zsf export: warning: the glyph of code 65 'A' cannot be read and is left out\n");
    EXPECT_EQ(run.out, "1 glyph written to " + dir.Path("damaged") + "\n");
    EXPECT_EQ(FolderEntries(dir.Path("damaged")), std::vector<std::string>{"86.svg"});
}

}  // namespace
