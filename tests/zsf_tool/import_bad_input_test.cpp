// Damaged LibreCAD and SVG fonts: each gives one line on stderr naming the
// line at fault, status 1, and no font file; a file with some bad glyphs
// imports the others only with --skip-bad.
#include <gtest/gtest.h>

#include "interchange_support.h"
#include "tool_test_support.h"

namespace {

struct BadInput {
    const char* name;
    const char* command;
    std::string content;
    std::string says;  // a part of the one line on stderr
};

std::string Repeated(const std::string& piece, std::size_t n) {
    std::string text;
    text.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i) text += piece;
    return text;
}

// n vertices that differ from each other, after "0 0": " L1 1 L2 0 ..." or ";1,1;2,0...".
std::string Vertices(std::size_t n, const char* before, const char* between) {
    std::string text;
    // y alternates between 1 and 0, so no three vertices in a row lie on one line and none could
    // be dropped as needless. The 0,0 that the caller writes first makes 100 000 out of 99'999.
    for (std::size_t i = 1; i <= n; ++i)
        text += before + std::to_string(i) + between + std::to_string(i % 2);
    return text;
}

std::string Svg(const std::string& body, const std::string& prologue = "") {
    return "<?xml version=\"1.0\"?>\n" + prologue +
           "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font horiz-adv-x=\"500\">\n" + body +
           "</font></defs></svg>\n";
}

std::vector<BadInput> BadInputs() {
    const std::string a = "[0041] A\n";
    // Some cases pass a limit by size: 100 000 vertices are more than the 65535 points of one
    // stroke, and 100 nested <g> go deeper than 64. Others pass it by value: 1e39 is a number, but
    // beyond 10000000. The arc case has both ends in range, yet a bulge of 1e7 on a chord of 10
    // lifts the arc by 1e7 * 10 / 2 = 5e7, so checking the vertices alone would not find it.
    std::vector<BadInput> cases = {
        {"lff vertex that is no number", "import-lff", a + "0,0;4,x\n",
         "line 2: U+0041 'A': vertex 2 \"4,x\": y \"x\" is no number"},
        {"lff NaN", "import-lff", a + "0,0;nan,9\n", "vertex 2 \"nan,9\": x \"nan\" is no number"},
        {"lff 1e39", "import-lff", a + "0,0;1e39,9\n",
         "x \"1e39\" lies beyond ±10000000, more than a font holds"},
        {"lff bulge that is no number", "import-lff", a + "0,0;4,0,Ax\n",
         "its bulge \"Ax\" is not A and a number"},
        {"lff reference cycle", "import-lff", a + "C0042\n\n[0042] B\nC0041\n",
         "line 1: U+0041 'A': its references form a cycle: U+0041 → U+0042 → U+0041"},
        {"lff missing reference", "import-lff", a + "C0043\n",
         "line 2: U+0041 'A': the reference C0043 names a glyph the font lacks"},
        {"lff glyph of 100 000 vertices", "import-lff",
         a + "0,0" + Vertices(99'999, ";", ",") + "\n",
         "line 2: U+0041 'A': the stroke needs more than 65535 points"},
        {"lff arc of a huge bulge", "import-lff", a + "0,0;10,0,A1e7\n",
         "line 2: U+0041 'A': vertex 2 \"10,0,A1e7\": its arc reaches beyond ±10000000"},
        {"lff truncated file", "import-lff", a + "0,0;4,9;8", "vertex 3 \"8\": it has no y"},
        {"lff no glyph", "import-lff", "# Name: empty\n", "holds no glyph"},
        {"lff code that is no character", "import-lff", "[D800] a surrogate\n0,0;1,1\n",
         "line 1: \"[D800] a surrogate\" names no Unicode character"},
        {"lff letter spacing that is no number", "import-lff",
         "# LetterSpacing: wide\n" + a + "0,0;1,1\n",
         "line 1: the LetterSpacing \"wide\" is no number"},
        {"svg external entity", "import-svgfont",
         Svg("<glyph unicode=\"A\" d=\"M0 0L1 1\"/>&xxe;\n",
             "<!DOCTYPE svg [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n"),
         "line 2: the document declares entities, which an SVG font has no use for"},
        {"svg billion laughs", "import-svgfont",
         Svg(
             "<glyph unicode=\"A\" glyph-name=\"&l9;\" d=\"M0 0L1 1\"/>\n",
             "<!DOCTYPE svg [<!ENTITY l0 \"lol\">" +
                 [] {
                     // Builds l1 to l9, each holding ten references to the one before: l1 expands
                     // to 10 times "lol" and l9 to 10^9 times, 3 gigabytes from a text of under a
                     // kilobyte. The import has to refuse the declarations, not expand them.
                     std::string entities;
                     for (int i = 1; i <= 9; ++i)
                         entities += "<!ENTITY l" + std::to_string(i) + " \"" +
                                     Repeated("&l" + std::to_string(i - 1) + ";", 10) + "\">";
                     return entities;
                 }() +
                 "]>\n"),
         "the document declares entities"},
        {"svg undeclared entity", "import-svgfont",
         Svg("<glyph unicode=\"A\" glyph-name=\"&nothing;\" d=\"M0 0L1 1\"/>\n"),
         "line 3: the XML is not well-formed (Entity 'nothing' not declared.)"},
        {"svg path with no data", "import-svgfont", Svg("<glyph unicode=\"A\" d=\"\"/>\n"),
         "line 3: <glyph> U+0041 'A': the path data \"\" draws nothing"},
        {"svg path of a moveto only", "import-svgfont", Svg("<glyph unicode=\"A\" d=\"M 5 5\"/>\n"),
         "draws nothing"},
        {"svg advance NaN", "import-svgfont",
         Svg("<glyph unicode=\"A\" horiz-adv-x=\"NaN\" d=\"M0 0L1 1\"/>\n"),
         "line 3: <glyph> U+0041 'A': horiz-adv-x \"NaN\" is no number"},
        {"svg coordinate 1e39", "import-svgfont", Svg("<glyph unicode=\"A\" d=\"M0 0L1e39 0\"/>\n"),
         "line 3: <glyph> U+0041 'A': the path data holds the number 1e39, beyond ±10000000"},
        {"svg glyph of 100 000 vertices", "import-svgfont",
         Svg("<glyph unicode=\"A\" d=\"M0 0" + Vertices(99'999, " L", " ") + "\"/>\n"), "line 3"},
        {"svg truncated file", "import-svgfont",
         Svg("").substr(0, 60) + "<glyph unicode=\"A\" d=\"M0 0L1 1", "the XML is not well-formed"},
        {"svg deep nesting", "import-svgfont", Svg(Repeated("<g>", 100) + Repeated("</g>", 100)),
         "elements nest deeper than 64"},
        {"svg without a font", "import-svgfont", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
         "holds no <font> element"},
        {"svg kerning k that is no number", "import-svgfont",
         Svg("<glyph unicode=\"A\" d=\"M0 0L1 1\"/><hkern u1=\"A\" u2=\"A\" k=\"inf\"/>\n"),
         "line 3: <hkern> k \"inf\" is no number"},
        {"svg range that is no range", "import-svgfont",
         Svg("<glyph unicode=\"A\" d=\"M0 0L1 1\"/><hkern u1=\"U+00ZZ\" u2=\"A\" k=\"1\"/>\n"),
         "\"U+00ZZ\" is no Unicode range"},
    };
    return cases;
}

TEST(ImportBadInput, EachFaultIsOneLineStatusOneAndNoFont) {
    for (const BadInput& c : BadInputs()) {
        SCOPED_TRACE(c.name);
        // A folder of its own for each case, because the listing at the end must show the source
        // alone: neither a font nor a temporary file may stay.
        TempDir dir;
        const std::string source = dir.Path("source");
        WriteText(source, c.content);
        const ToolRun run = RunZsfHere({c.command, source, dir.Path("font.zsf")});
        EXPECT_EQ(run.status, 1);
        // One line only, whatever the fault: messages of a parser underneath must not come through
        // beside it.
        EXPECT_EQ(run.ErrLines(), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(FolderEntries(dir.Dir()), std::vector<std::string>{"source"});
    }
}

// Runs the same file twice, without and with --skip-bad. The bad glyph stands between two good
// ones, so the import has to find its place again after it.
TEST(ImportBadInput, OnlySkipBadImportsTheOtherGlyphs) {
    struct Case {
        const char* command;
        std::string content;
        std::string skipped;
    };
    const Case cases[] = {
        {"import-lff", "[0041] A\n0,0;1,1\n\n[0042] B\n0,0;1,x\n\n[0043] C\n0,0;2,2\n",
         "skipped: 1 bad glyph\n  line 5: U+0042 'B': vertex 2 \"1,x\": y \"x\" is no number\n"},
        {"import-svgfont",
         Svg("<glyph unicode=\"A\" d=\"M0 0L1 1\"/>\n<glyph unicode=\"B\" d=\"\"/>\n"
             "<glyph unicode=\"C\" d=\"M0 0L2 2\"/>\n"),
         "skipped: 1 bad glyph\n  line 4: <glyph> U+0042 'B': the path data \"\" draws nothing\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TempDir dir;
        WriteText(dir.Path("source"), c.content);
        const ToolRun refused = RunZsfHere({c.command, dir.Path("source"), dir.Path("f.zsf")});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("--skip-bad imports the other glyphs"), std::string::npos);
        // The refused run must leave nothing under this name, which the next run then uses.
        EXPECT_FALSE(std::filesystem::exists(dir.Path("f.zsf")));
        const ToolRun kept =
            RunZsfHere({c.command, dir.Path("source"), dir.Path("f.zsf"), "--skip-bad"});
        ASSERT_EQ(kept.status, 0) << kept.err;
        EXPECT_NE(kept.out.find(c.skipped), std::string::npos) << kept.out;
        // Only A and C: the bad glyph leaves no empty one in its place.
        EXPECT_EQ(StoredCodes(dir.Path("f.zsf")), (std::vector<std::uint16_t>{'A', 'C'}));
    }
}

}  // namespace
