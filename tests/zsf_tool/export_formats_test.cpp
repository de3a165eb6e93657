// zsf export: round trips through each format keep what the loss report says
// they keep; FontForge and ezdxf read what the export writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "fontfile/font_head.h"
#include "format/zsf_new_font.h"
#include "interchange_support.h"
#include "tool_test_support.h"

namespace {

// Latin, CJK and kerning; every glyph's left bearing is its leftmost x and its
// right bearing 1.5, so that a LibreCAD font can hold every advance.
std::vector<zsf::NewGlyph> MixedGlyphs() {
    // The bearings follow from the strokes, so a stroke changed in the table below needs no
    // bearing changed with it. A glyph without strokes has no leftmost x and gets 3 on both sides,
    // an advance of 6.
    auto glyph = [](std::uint16_t code, std::vector<std::vector<zsf::Point>> curves) {
        zsf::NewGlyph g;
        g.code = code;
        // The search starts from a real point, not from 0, which would be too small for a glyph
        // lying wholly to the right of it. The first curve must therefore hold a point.
        float minX = curves.empty() ? 0 : curves[0][0].x;
        for (auto& points : curves) {
            for (const zsf::Point& p : points) minX = std::min(minX, p.x);
            g.glyph.curves.push_back({0, points});
        }
        // 'A' gets a left bearing of 0.5 and its strokes end at 7.5, so with 1.5 on the right it
        // advances by 9; 'a' has its leftmost x, 0.1, in the second curve, ends at 5 and advances
        // by 6.5.
        g.left = curves.empty() ? 3 : minX;
        g.right = curves.empty() ? 3 : 1.5f;
        return g;
    };
    // The order counts: the lines below and some tests pick glyphs by position, such as glyphs[1]
    // for 'A'. It is not the order of the codes, as 0xD6D0 stands before 0xCEC4, so the build is
    // also given unsorted glyphs.
    std::vector<zsf::NewGlyph> glyphs = {
        glyph(' ', {}),
        glyph('A', {{{0.5f, 0}, {4, 9.1f}, {7.5f, 0}}, {{2, 3.3f}, {6, 3.3f}}}),
        glyph('V', {{{0, 9}, {3.75f, 0}, {7.5f, 9}}}),
        glyph('a', {{{1, 6}, {4.2f, 6}, {5, 5}, {5, 0}},
                    {{5, 3}, {1, 3}, {0.1f, 1.5f}, {1, 0}, {5, 0}}}),
        glyph(0xD6D0, {{{1, 8}, {1, 2}, {15, 2}, {15, 8}, {1, 8}}, {{8, 11}, {8, -2.125f}}}),  // 中
        glyph(0xCEC4, {{{8, 12}, {8, 10}},
                       {{1, 10}, {15, 10}},
                       {{3, 10}, {13, -1}},
                       {{13, 10}, {3, -1}}}),  // 文
    };
    // A pair is held by the second character of the two and names the one before it: V holds {'A',
    // -1.25} for AV. These three are the "3 kerning pairs" that the loss reports count.
    glyphs[2].pairs.push_back({'A', -1.25f});   // AV
    glyphs[5].pairs.push_back({0xD6D0, 0.5f});  // 中文
    glyphs[3].pairs.push_back({'V', -0.75f});   // Va
    return glyphs;
}

// The file has one fixed name, so a second font written to the same folder takes the place of the
// first, and a path returned earlier then leads to the new font.
std::string WriteMixedFont(const TempDir& dir, std::vector<zsf::NewGlyph> glyphs = MixedGlyphs()) {
    FontProperties properties;
    properties.ansiName = "Mixed";
    properties.fSingleHeight = properties.fDoubleHeight = 14;
    properties.fDescentRatio = 25;
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(zsf::BuildNewFont(MakeNewFontHead(properties), glyphs, bytes));
    const std::string path = dir.Path("mixed.zsf");
    WriteBytes(path, Bytes(bytes.begin(), bytes.end()));
    return path;
}

// Compares the glyphs stored under the given codes in two fonts. An ASSERT that fails leaves only
// this function, so the codes after it go unchecked while the calling test runs on.
void ExpectSameGlyphs(const std::string& original, const std::string& copy,
                      const std::vector<std::uint16_t>& codes, bool pairs) {
    for (const std::uint16_t code : codes) {
        SCOPED_TRACE(code);
        const auto a = ReadStoredChar(original, code), b = ReadStoredChar(copy, code);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(b->glyph.curves.size(), a->glyph.curves.size());
        for (std::size_t c = 0; c < a->glyph.curves.size(); ++c) {
            ASSERT_EQ(b->glyph.curves[c].points.size(), a->glyph.curves[c].points.size());
            for (std::size_t i = 0; i < a->glyph.curves[c].points.size(); ++i) {
                // Coordinates have to match exactly: 9.1f and 0.1f have no short exact decimal
                // form, so a text format must write enough digits to give the same float back.
                EXPECT_EQ(b->glyph.curves[c].points[i].x, a->glyph.curves[c].points[i].x);
                EXPECT_EQ(b->glyph.curves[c].points[i].y, a->glyph.curves[c].points[i].y);
            }
        }
        EXPECT_FLOAT_EQ(b->advance, a->advance);
        EXPECT_FLOAT_EQ(b->left, a->left);
        if (pairs) {
            EXPECT_EQ(b->pairs, a->pairs);
        }
    }
}

const std::vector<std::uint16_t> kAllCodes = {' ', 'A', 'V', 'a', 0xCEC4, 0xD6D0};

TEST(ExportFormats, RoundTripsKeepWhatTheReportSaysTheyKeep) {
    struct Case {
        const char* format;
        const char* import;
        int exportStatus;
        std::vector<std::string> report;  // lines of the loss report
        bool keepsPairs;
    };
    const Case cases[] = {
        {"svgfont", "import-svgfont", 0, {"nothing lost"}, true},
        {"lff",
         "import-lff",
         1,
         {"lost: 3 kerning pairs: a LibreCAD font holds no kerning"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        TempDir dir;
        const std::string font = WriteMixedFont(dir);
        const std::string out = dir.Path(std::string("mixed.") + c.format);
        const ToolRun exported =
            RunZsfHere({"export", font, "--format", c.format, "-o", out, "--verify"});
        EXPECT_EQ(exported.status, c.exportStatus) << exported.out << exported.err;
        // The newlines on both sides make this match a whole line, so a report with more text on
        // that line fails.
        for (const std::string& line : c.report)
            EXPECT_NE(exported.out.find("\n" + line + "\n"), std::string::npos) << exported.out;
        EXPECT_NE(exported.out.find("verified: 6 glyphs read back"), std::string::npos)
            << exported.out;

        // --verify is the exporter's own word; here the import command reads the file, and what it
        // stores is compared with the first font.
        const ToolRun imported = RunZsfHere({c.import, out, dir.Path("back.zsf")});
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(StoredCodes(dir.Path("back.zsf")), kAllCodes);
        ExpectSameGlyphs(font, dir.Path("back.zsf"), kAllCodes, c.keepsPairs);
    }
}

// Hershey coordinates are whole numbers, so this round trip is checked against the scale and the
// largest movement that the export prints, not for equality. The imported glyphs stay in Hershey
// units, hence the divisions by scale.
TEST(ExportFormats, HersheyKeepsTheAsciiGlyphsToItsRoundingAndNamesTheRest) {
    TempDir dir;
    const std::string font = WriteMixedFont(dir);
    const ToolRun exported =
        RunZsfHere({"export", font, "--format", "jhf", "-o", dir.Path("m.jhf"), "--verify"});
    EXPECT_EQ(exported.status, 1);
    EXPECT_NE(exported.out.find("lost: 2 glyphs: a Hershey font holds only the codes 32 to 126\n"
                                "  52932 (0xCEC4), 54992 (0xD6D0)\n"),
              std::string::npos)
        << exported.out;
    EXPECT_NE(exported.out.find("lost: 3 kerning pairs"), std::string::npos);
    const std::size_t scaled = exported.out.find("scaled by ");
    const std::size_t moved = exported.out.find("points move by up to ");
    // Without these checks a missing text would leave npos, and npos + 10 wraps round to 9, so
    // stod would read from the wrong place.
    ASSERT_NE(scaled, std::string::npos) << exported.out;
    ASSERT_NE(moved, std::string::npos) << exported.out;
    const double scale = std::stod(exported.out.substr(scaled + 10));
    const double error = std::stod(exported.out.substr(moved + 21));
    EXPECT_NEAR(scale, 32.0 / 14, 1e-6);  // the cell is 32 Hershey units tall
    // Rounding to whole units moves x and y by at most 0.5 each, so a point by at most 0.5 *
    // sqrt(2) = 0.707 Hershey units; divided by the scale of 2.2857 that is 0.309 units of the
    // font.
    EXPECT_LE(error, 0.5 * std::sqrt(2.0) / scale + 1e-6);

    ASSERT_EQ(RunZsfHere({"import-hershey", dir.Path("m.jhf"), dir.Path("back.zsf")}).status, 0);
    for (const std::uint16_t code : {'A', 'V', 'a'}) {
        SCOPED_TRACE(code);
        const auto a = ReadStoredChar(font, code), b = ReadStoredChar(dir.Path("back.zsf"), code);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(b->glyph.curves.size(), a->glyph.curves.size());
        for (std::size_t c = 0; c < a->glyph.curves.size(); ++c) {
            ASSERT_EQ(b->glyph.curves[c].points.size(), a->glyph.curves[c].points.size());
            for (std::size_t i = 0; i < a->glyph.curves[c].points.size(); ++i) {
                // Hershey x counts from the glyph's left margin (half the advance before the
                // centre), so compare both from the glyph's own left edge.
                const auto& p = a->glyph.curves[c].points[i];
                const auto& q = b->glyph.curves[c].points[i];
                EXPECT_NEAR(q.y / scale, p.y, error + 1e-6);
                // Twice the error, because both the point and the left edge it is measured from
                // were rounded.
                EXPECT_NEAR((q.x - b->left) / scale, p.x - a->left, 2 * error + 1e-6);
            }
        }
        // The advance may be off by one Hershey unit, which is 1 / 2.2857 = 0.4375 units of the
        // font.
        EXPECT_NEAR(b->advance / scale, a->advance, 1 / scale);
    }
    EXPECT_FALSE(ReadStoredChar(dir.Path("back.zsf"), 0xD6D0));
}

TEST(ExportFormats, EachLossIsCountedAndOnlyALossGivesStatusOne) {
    TempDir dir;
    std::vector<zsf::NewGlyph> glyphs = MixedGlyphs();
    // The other stroked glyphs of MixedGlyphs have 1.5, which stays the letter spacing, so 'A'
    // changes by 2 - 1.5 = 0.5. The word spacing of 6 is the advance of the space.
    glyphs[1].right = 2;     // A: another right bearing than the others
    zsf::NewGlyph leadByte;  // 0xFF81: the lone lead byte 0x81 stands for no character
    leadByte.code = 0xFF81;
    leadByte.glyph.curves.push_back({0, {{0, 0}, {1, 1}}});
    glyphs.push_back(leadByte);
    const std::string font = WriteMixedFont(dir, glyphs);
    struct Case {
        const char* format;
        std::string lost;
    };
    const Case cases[] = {
        {"svgfont",
         "lost: 1 glyph: codes that stand for no character in the code page\n  65409 (0xFF81)\n"},
        {"lff",
         "lost: 1 advance: LibreCAD has one letter spacing (1.5) and one word spacing (6) "
         "for all glyphs; these change by up to 0.5 units\n  65 'A'\n"},
        {"dxf", "lost: 3 kerning pairs: a DXF sheet holds no kerning\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const ToolRun run =
            RunZsfHere({"export", font, "--format", c.format, "-o", dir.Path(c.format)});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find(c.lost), std::string::npos) << run.out;
    }
    // Status 2 answers a command that cannot be carried out as given, unlike the 1 of a loss: a
    // format that is not offered, --verify with dxf, and an output that names the font being read.
    EXPECT_EQ(RunZsfHere({"export", font, "--format", "ttf", "-o", dir.Path("x")}).status, 2);
    EXPECT_EQ(
        RunZsfHere({"export", font, "--format", "dxf", "-o", dir.Path("x"), "--verify"}).status, 2);
    EXPECT_EQ(RunZsfHere({"export", font, "--format", "lff", "-o", font}).status,
              2);  // the font itself
}

// A font of no glyph that stands for a character: the LibreCAD font would be
// one that no program reads, so none is written, nor a glyph whose numbers it
// cannot hold; where no point moves, the Hershey rounding loses nothing.
TEST(ExportFormats, NoLibreCadFontWithoutGlyphsAndNoRoundingLossWhereNoPointMoves) {
    TempDir dir;
    zsf::NewGlyph leadByte;
    leadByte.code = 0xFF81;
    leadByte.glyph.curves.push_back({0, {{0, 0}, {1, 1}}});
    const std::string font = WriteMixedFont(dir, {leadByte});
    const ToolRun lff = RunZsfHere({"export", font, "--format", "lff", "-o", dir.Path("x.lff")});
    EXPECT_EQ(lff.status, 1);
    EXPECT_NE(lff.out.find("65409 (0xFF81)"), std::string::npos) << lff.out;
    EXPECT_NE(lff.err.find("a LibreCAD font needs one; nothing was written"), std::string::npos)
        << lff.err;
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.lff")));

    std::vector<zsf::NewGlyph> far = MixedGlyphs();
    // One point beyond 1e7 costs the whole glyph, not just its stroke, so 6 - 1 = 5 glyphs remain
    // to be verified.
    far[1].glyph.curves[0].points[1].y = 3e24f;  // A
    const ToolRun farLff = RunZsfHere({"export", WriteMixedFont(dir, far), "--format", "lff", "-o",
                                       dir.Path("far.lff"), "--verify"});
    EXPECT_EQ(farLff.status, 1);
    EXPECT_NE(farLff.out.find("lost: 1 glyph: numbers beyond 1e+07, which a LibreCAD font "
                              "cannot hold\n  65 'A'\n"),
              std::string::npos)
        << farLff.out;
    EXPECT_NE(farLff.out.find("verified: 5 glyphs"), std::string::npos) << farLff.out;

    // With no glyphs there is no point to round and no code out of range, so the status is 0 too.
    const std::string empty = WriteMixedFont(dir, {});
    const ToolRun jhf =
        RunZsfHere({"export", empty, "--format", "jhf", "-o", dir.Path("x.jhf"), "--verify"});
    EXPECT_EQ(jhf.status, 0) << jhf.out << jhf.err;
    EXPECT_EQ(jhf.out.find("lost:"), std::string::npos) << jhf.out;
}

// Codes may all name one large record, which every format writes once for
// each: a file of half a megabyte would give gigabytes and use as much memory.
TEST(ExportFormats, CodesSharingALargeRecordAreRefusedNotRepeated) {
    TempDir dir;
    // 60000 points for 300 codes make 18000000, above the 16000000 of the message; 267 codes are
    // the fewest that pass it.
    zsf::Curve many{0, std::vector<zsf::Point>(60000, zsf::Point{1, 2})};
    BuiltFont built = BuildFont({{0x4E00, {many}, 1, 1, {}}}, 0x4E00 + 300);
    for (std::uint32_t code = 0x4E00 + 1; code < 0x4E00 + 300; ++code) {
        PutU32(built.bytes, built.curveTablePos + 4 * code, built.curveAt.at(0x4E00));
        PutU32(built.bytes, built.sizeTablePos + 4 * code, built.sizeAt.at(0x4E00));
    }
    WriteBytes(dir.Path("shared.zsf"), built.bytes);
    // The font has to pass the check first, so that the refusals below come from its size when
    // written out and not from damage.
    ASSERT_EQ(RunZsfHere({"check", dir.Path("shared.zsf")}).status, 0);
    for (const char* format : {"svgfont", "lff", "jhf", "dxf", "svg"}) {
        SCOPED_TRACE(format);
        const ToolRun run = RunZsfHere(
            {"export", dir.Path("shared.zsf"), "--format", format, "-o", dir.Path("out")});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("more than 16000000 points and curves"), std::string::npos)
            << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.Path("out")));
    }
}

// True when the system's python3 can import the module; a failed import and a missing interpreter
// both give a status other than 0. The absolute path keeps another python3 on the PATH from
// answering for it.
bool HasDebianPython(const char* module) {
    return std::system(
               ("/usr/bin/python3 -c 'import " + std::string(module) + "' 2>/dev/null").c_str()) ==
           0;
}

// Returns all that the script printed, errors included. On failure a line starting with "exit"
// goes in front, so that a comparison of the whole output fails and shows the traceback.
std::string RunPython(const std::string& script, const TempDir& dir) {
    WriteText(dir.Path("check.py"), script);
    const std::string output = dir.Path("check.out");
    const int status = std::system(
        ("/usr/bin/python3 " + dir.Path("check.py") + " > " + output + " 2>&1").c_str());
    return (status == 0 ? "" : "exit " + std::to_string(status) + "\n") + ReadText(output);
}

TEST(ExportFormats, FontForgeReadsTheSvgFontAsWritten) {
    if (!HasDebianPython("fontforge"))
        GTEST_SKIP() << "python3-fontforge is not installed (scripts/bootstrap)";
    TempDir dir;
    const std::string font = WriteMixedFont(dir);
    ASSERT_EQ(RunZsfHere({"export", font, "--format", "svgfont", "-o", dir.Path("m.svg")}).status,
              0);
    // FontForge keeps advances as whole units; a stroke that returns to its start
    // (the frame of 中) is a closed contour to it, every other one stays open.
    const std::string out = RunPython(
        "import fontforge\n"
        "advances = {'uni0020': 6, 'uni0041': 9, 'uni0056': 9, 'uni0061': 6.5, 'uni4E2D': 16.5,\n"
        "            'uni6587': 16.5}\n"
        "f = fontforge.open('" +
            dir.Path("m.svg") +
            "')\n"
            "names = sorted(g.glyphname for g in f.glyphs() if g.glyphname != '.notdef')\n"
            "print('---')\n"
            "print(len(names))\n"
            "for n in names:\n"
            "    g = f[n]\n"
            "    print(n, abs(g.width - advances[n]) <= 0.5, [bool(c.closed) for c in "
            "g.foreground])\n",
        dir);
    ASSERT_NE(out.find("---\n"), std::string::npos) << out;  // after FontForge's own banner
    // The 4 skips the marker line itself. Widths of 6.5 and 16.5 may be rounded either way and
    // still lie within the 0.5 the script allows. The space has no contours, hence its empty list.
    EXPECT_EQ(out.substr(out.find("---\n") + 4),
              "6\n"
              "uni0020 True []\n"
              "uni0041 True [False, False]\n"
              "uni0056 True [False]\n"
              "uni0061 True [False, False]\n"
              "uni4E2D True [True, False]\n"
              "uni6587 True [False, False, False, False]\n");
}

TEST(ExportFormats, EzdxfReadsTheSheet) {
    if (!HasDebianPython("ezdxf"))
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/bootstrap)";
    TempDir dir;
    const std::string font = WriteMixedFont(dir);
    ASSERT_EQ(RunZsfHere({"export", font, "--format", "dxf", "-o", dir.Path("m.dxf")}).status, 1);
    const std::string out = RunPython(
        "import ezdxf\n"
        "from collections import Counter\n"
        "doc = ezdxf.readfile('" +
            dir.Path("m.dxf") +
            "')\n"
            "c = Counter((e.dxftype(), e.dxf.layer) for e in doc.modelspace())\n"
            "print(sorted(c.items()))\n"
            "print(sorted(e.dxf.text for e in doc.modelspace().query('TEXT')))\n",
        dir);
    // The 11 polylines are the strokes of the six glyphs: 0 + 2 + 1 + 2 + 2 + 4. The texts are
    // sorted as strings, which puts 52932 before 65. As the whole output is compared, a warning
    // printed by ezdxf fails the test too.
    EXPECT_EQ(
        out,
        "[(('LWPOLYLINE', 'CELLS'), 6), (('LWPOLYLINE', 'GLYPHS'), 11), (('TEXT', 'CODES'), 6)]\n"
        "['32 (0x0020)', '52932 (0xCEC4)', '54992 (0xD6D0)', \"65 'A'\", \"86 'V'\", \"97 "
        "'a'\"]\n");
}

}  // namespace
