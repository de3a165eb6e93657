// zsf import-lff: every LibreCAD font Debian ships becomes a sound font; the
// stored points are the file's points (arcs within the tolerance), advances
// are LibreCAD's, references and faults are resolved or named.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "interchange_support.h"
#include "tool_test_support.h"

namespace {

struct DebianLff {
    const char* file;
    bool needsSkipBad;
    std::vector<std::string> faults;  // each a part of one line of the report
};

// The two fonts with faults of their own; every other one imports as it is.
const DebianLff kFaultyFonts[] = {
    {"unicode.lff",
     true,
     {"line 352: U+00A3 '£': vertex 6 \"6.,1.5A.41\": y \"1.5A.41\" is no number",
      "line 85349: U+FF0C '，': vertex 2 \"8.\": it has no y"}},
    {"cursive.lff", true, {"line 582: U+2205 '∅': C2205 refers to the glyph itself"}},
};

TEST(ImportLff, EveryDebianFontImportsAndIsSound) {
    const auto fonts = FilesIn(LibreCadFonts(), ".lff");
    if (fonts.empty()) GTEST_SKIP() << "librecad-data is not installed (scripts/bootstrap)";
    EXPECT_EQ(fonts.size(), 46u);
    TempDir dir;
    for (const auto& lff : fonts) {
        SCOPED_TRACE(lff.filename().string());
        const std::string font = dir.Path(lff.stem().string() + ".zsf");
        const DebianLff* faulty = nullptr;
        for (const DebianLff& f : kFaultyFonts)
            if (lff.filename() == f.file) faulty = &f;

        ToolRun run = RunZsfHere({"import-lff", lff.string(), font});
        if (faulty) {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.ErrLines(), 1) << run.err;
            EXPECT_NE(run.err.find(faulty->faults.front()), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("--skip-bad"), std::string::npos) << run.err;
            EXPECT_FALSE(std::filesystem::exists(font));
            run = RunZsfHere({"import-lff", lff.string(), font, "--skip-bad"});
            for (const std::string& fault : faulty->faults)
                EXPECT_NE(run.out.find("  " + fault + "\n"), std::string::npos) << run.out;
        }
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(CheckCallsSound(font));
    }
    EXPECT_EQ(FolderEntries(dir.Dir()).size(), fonts.size());  // no temporary file is left
}

// The glyph lines of one character as the file has them, read apart from the
// importer: (x, y, bulge) per vertex, one list per line.
using SourceVertex = std::array<double, 3>;
std::vector<std::vector<SourceVertex>> SourceLines(const std::filesystem::path& lff,
                                                   const std::string& header) {
    std::ifstream in(lff);
    std::string line;
    while (std::getline(in, line) && line.rfind(header, 0) != 0) {
    }
    std::vector<std::vector<SourceVertex>> lines;
    while (std::getline(in, line) && !line.empty()) {
        auto& vertices = lines.emplace_back();
        std::stringstream parts(line);
        std::string vertex;
        while (std::getline(parts, vertex, ';')) {
            SourceVertex v{0, 0, 0};
            std::sscanf(vertex.c_str(), "%lf,%lf,A%lf", &v[0], &v[1], &v[2]);
            vertices.push_back(v);
        }
    }
    return lines;
}

// The centre of the circle through three points.
std::array<double, 2> Circumcentre(double ax, double ay, double bx, double by, double cx,
                                   double cy) {
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    return {(a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d,
            (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d};
}

// Every vertex of the source is a stored point, in order; the points between
// two vertices joined by an arc lie on that arc's circle (through both ends and
// the arc's midpoint, which lies bulge x half the chord off the chord), and no
// chord strays from it by more than the tolerance.
void ExpectPointsOfSource(const zsf::Glyph& glyph,
                          const std::vector<std::vector<SourceVertex>>& lines, double tolerance) {
    ASSERT_EQ(glyph.curves.size(), lines.size());
    for (std::size_t c = 0; c < lines.size(); ++c) {
        SCOPED_TRACE("curve " + std::to_string(c));
        const auto& points = glyph.curves[c].points;
        EXPECT_EQ(glyph.curves[c].head, 0);  // open
        std::size_t at = 0;
        for (std::size_t v = 0; v < lines[c].size(); ++v) {
            const auto& [x, y, bulge] = lines[c][v];
            const std::size_t from = at;
            if (v > 0) ++at;  // a vertex may repeat the one before it
            while (at < points.size() && !(points[at].x == static_cast<float>(x) &&
                                           points[at].y == static_cast<float>(y)))
                ++at;
            ASSERT_LT(at, points.size()) << "vertex " << v << " is not stored";
            if (v == 0) {
                EXPECT_EQ(at, 0u);
                continue;
            }
            if (bulge == 0) {
                EXPECT_EQ(at, from + 1) << "a straight segment has no points between its ends";
                continue;
            }
            const double x0 = points[from].x, y0 = points[from].y, dx = x - x0, dy = y - y0;
            const double mx = (x0 + x) / 2 + bulge * dy / 2, my = (y0 + y) / 2 - bulge * dx / 2;
            const auto centre = Circumcentre(x0, y0, mx, my, x, y);
            const double r = std::hypot(x0 - centre[0], y0 - centre[1]);
            EXPECT_GT(at, from + 1) << "an arc is flattened into more than its chord";
            for (std::size_t k = from; k < at; ++k) {
                const double px = points[k + 1].x, py = points[k + 1].y;
                EXPECT_NEAR(std::hypot(px - centre[0], py - centre[1]), r, 1e-4);
                const double half = std::hypot(px - points[k].x, py - points[k].y) / 2;
                EXPECT_LE(r - std::sqrt(r * r - half * half), tolerance + 1e-6);
            }
        }
        EXPECT_EQ(at + 1, points.size());
    }
}

TEST(ImportLff, StoredPointsAreTheSourcesPoints) {
    const std::filesystem::path fonts = LibreCadFonts();
    if (!std::filesystem::exists(fonts / "unicode.lff")) GTEST_SKIP() << "librecad-data is missing";
    struct Case {
        const char* file;
        const char* header;
        std::uint16_t code;
        double tolerance;
    };
    const Case cases[] = {
        {"kst32b.lff", "[4e2d]", 0xD6D0, 0.01},  // 中
        {"kst32b.lff", "[0041]", 'A', 0.01},     //
        {"romans.lff", "[0052]", 'R', 0.01},     // straight lines only
        {"unicode.lff", "[0028]", '(', 0.01},    // "1.,10.;1.,-1.,A.18"
        {"unicode.lff", "[0024]", '$', 0.01},    // arcs of both senses
        {"unicode.lff", "[0025]", '%', 0.001},   // half circles, a finer tolerance
        {"iso3098.lff", "[0033]", '3', 0.05},    //
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.header);
        const std::string font = dir.Path("f.zsf");
        std::filesystem::remove(font);
        const ToolRun run = RunZsfHere({"import-lff", (fonts / c.file).string(), font, "--skip-bad",
                                        "--tolerance", std::to_string(c.tolerance)});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto stored = ReadStoredChar(font, c.code);
        ASSERT_TRUE(stored);
        const auto lines = SourceLines(fonts / c.file, c.header);
        ASSERT_FALSE(lines.empty());
        ExpectPointsOfSource(stored->glyph, lines, c.tolerance);
    }
}

TEST(ImportLff, Kst32bKeepsEveryCharacterWithACode) {
    const std::filesystem::path kst = LibreCadFonts() / "kst32b.lff";
    if (!std::filesystem::exists(kst)) GTEST_SKIP() << "librecad-data is missing";
    TempDir dir;
    const ToolRun run = RunZsfHere({"import-lff", kst.string(), dir.Path("k.zsf")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(dir.Path("k.zsf") + ": 6538 glyphs, ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\nnot stored: 184 characters\n"), std::string::npos);
    std::size_t named = 0;
    for (std::size_t at = 0;
         (at = run.out.find(": has no form in code page 936\n", at)) != std::string::npos; ++at)
        ++named;
    EXPECT_EQ(named, 184u);
    EXPECT_EQ(StoredCodes(dir.Path("k.zsf")).size(), 6538u);
    EXPECT_TRUE(ReadStoredChar(dir.Path("k.zsf"), 0xD6D0));  // 中
}

// A font written by the test, so that every number is known.
const char* const kSmallFont =
    "# Format: LibreCAD Font 1\n"
    "# Name: Small\n"
    "# LetterSpacing: 2.5\n"
    "# WordSpacing: 7\n"
    "\n"
    "[0020] space\n"
    "\n"
    "[0041] A\n"
    "1,0;4,9;7,0\n"
    "2.5,3;5.5,3\n"
    "\n"
    "[00B4] acute\n"
    "3,11;5,12\n"
    "\n"
    "[00C1] A acute: A with the acute, by reference\n"
    "C0041\n"
    "C00B4\n"
    "\n"
    "[00E0] a grave, for the test: a chain of references\n"
    "C00C1\n"
    "\n"
    "[0042] B, defined twice: the later one counts\n"
    "0,0;0,9\n"
    "\n"
    "[0042] B\n"
    "0,0;0,9;5,9\n";

TEST(ImportLff, BearingsReferencesAndRedefinitionsAsLibreCadReadsThem) {
    TempDir dir;
    WriteText(dir.Path("small.lff"), kSmallFont);
    const ToolRun run = RunZsfHere({"import-lff", dir.Path("small.lff"), dir.Path("s.zsf")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("note: line 25: U+0042 'B' is defined again; this definition replaces "
                           "the one at line 22\n"),
              std::string::npos)
        << run.out;

    const auto a = ReadStoredChar(dir.Path("s.zsf"), 'A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->left, 1);        // the leftmost x: the glyph stays where the file draws it
    EXPECT_EQ(a->right, 2.5f);    // the letter spacing
    EXPECT_EQ(a->advance, 9.5f);  // right edge + letter spacing
    const auto space = ReadStoredChar(dir.Path("s.zsf"), ' ');
    ASSERT_TRUE(space);
    EXPECT_TRUE(space->glyph.curves.empty());
    EXPECT_EQ(space->advance, 7);  // the word spacing
    const auto b = ReadStoredChar(dir.Path("s.zsf"), 'B');
    ASSERT_TRUE(b);
    ASSERT_EQ(b->glyph.curves.size(), 1u);
    EXPECT_EQ(b->glyph.curves[0].points.size(), 3u);

    // Á = A's two strokes, then the acute's; à chains through Á.
    const auto aAcute = ReadStoredChar(dir.Path("s.zsf"), 0xC1);
    ASSERT_TRUE(aAcute);
    ASSERT_EQ(aAcute->glyph.curves.size(), 3u);
    EXPECT_EQ(aAcute->glyph.curves[2].points[0].x, 3);
    EXPECT_EQ(aAcute->glyph.curves[2].points[0].y, 11);
    const auto aGrave = ReadStoredChar(dir.Path("s.zsf"), 0xE0);
    ASSERT_TRUE(aGrave);
    EXPECT_EQ(aGrave->glyph.curves.size(), 3u);
}

TEST(ImportLff, ReferenceFaultsAreNamedAndAnEarlierDefinitionTakesThePlace) {
    struct Case {
        const char* name;
        std::string text;
        std::string fault;       // the line on stderr without --skip-bad
        std::size_t glyphsKept;  // with --skip-bad
    };
    const std::string a = "[0041] A\n0,0;1,1\n\n";
    const Case cases[] = {
        {"missing", a + "[0042] B\nC0043\n",
         "line 5: U+0042 'B': the reference C0043 names a glyph "
         "the font lacks",
         1},
        {"cycle", a + "[0042] B\nC0043\n\n[0043] C\nC0042\n",
         "line 4: U+0042 'B': its references form a cycle: U+0042 → U+0043 → U+0042", 1},
        {"itself with an earlier definition", a + "[0042] B\n0,0;0,1\n\n[0042] B\nC0042\n",
         "line 8: U+0042 'B': C0042 refers to the glyph itself", 2},
        {"no code point", a + "[0042] B\nCxyz\n", "the reference \"Cxyz\" names no code point", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteText(dir.Path("f.lff"), c.text);
        const ToolRun refused = RunZsfHere({"import-lff", dir.Path("f.lff"), dir.Path("f.zsf")});
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.ErrLines(), 1);
        EXPECT_NE(refused.err.find(c.fault), std::string::npos) << refused.err;
        EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"f.lff"});
        const ToolRun kept =
            RunZsfHere({"import-lff", dir.Path("f.lff"), dir.Path("f.zsf"), "--skip-bad"});
        ASSERT_EQ(kept.status, 0) << kept.err;
        EXPECT_EQ(StoredCodes(dir.Path("f.zsf")).size(), c.glyphsKept);
    }
}

TEST(ImportLff, TheCodePageDecidesTheCodes) {
    TempDir dir;
    // € is 0x80 in both code pages (code 0xFF80); Š is 0x8A in 1252 and has no
    // form in 936; 中 the other way round.
    WriteText(dir.Path("f.lff"), "[20AC] €\n0,0;1,1\n\n[0160] Š\n0,0;1,2\n\n[4E2D] 中\n0,0;1,3\n");
    struct Case {
        const char* codePage;
        std::vector<std::uint16_t> codes;
        const char* notStored;
    };
    const Case cases[] = {
        {"936", {0xD6D0, 0xFF80}, "U+0160 'Š' (line 4): has no form in code page 936"},
        {"1252", {0xFF80, 0xFF8A}, "U+4E2D '中' (line 7): has no form in code page 1252"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        const std::string font = dir.Path(std::string(c.codePage) + ".zsf");
        const ToolRun run =
            RunZsfHere({"import-lff", dir.Path("f.lff"), font, "--code-page", c.codePage});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(StoredCodes(font), c.codes);
        EXPECT_NE(run.out.find(c.notStored), std::string::npos) << run.out;
    }
    EXPECT_EQ(
        RunZsfHere({"import-lff", dir.Path("f.lff"), dir.Path("x.zsf"), "--code-page", "77777"})
            .status,
        2);
}

}  // namespace
