// Whole sessions of the font editor, run by the host program from a script:
// the font file they leave is checked with the kernel's font reader.
#include <gtest/gtest.h>

#include <cstring>

#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "kernel/entity.h"
#include "tests/tarvo3/host_program.h"

namespace {

// Gives the points of each curve in stored order, or an empty list when the font has no glyph for
// the character, so callers check the size before they index.
std::vector<std::vector<Pt2d>> GlyphOf(CZsfFont& font, char16_t ch) {
    std::vector<std::vector<Pt2d>> curves;
    void* glyph = font.LoadChar(ch);
    if (!glyph) return curves;
    for (const T3Curve& curve : T3Entity::FromHandle(glyph)->Curves())
        curves.push_back(curve.points);
    // The handle from LoadChar is the caller's to destroy. The points have been copied by now, and
    // the curves must not be used after this.
    T3_SafeDestroyEnt(glyph);
    return curves;
}

TEST(ScriptedSession, ALetterImportedFromSvgIsStoredWithItsBearingsAndKerning) {
    HostProgram host;
    const ProgramRun run = host.Run({"--script", HostFixture("letter_session.txt"), "--drawing",
                                     HostFixture("letter_a.svg"), "--select", "0", "--font-folder",
                                     host.File("fonts")});
    ASSERT_EQ(run.status, 0) << run.err;
    // Only the host's own messages are ruled out here; other lines on standard error are allowed.
    EXPECT_EQ(LinesStartingWith(run.err, "tarvo3:"), std::vector<std::string>{});
    EXPECT_FALSE(LinesStartingWith(run.out, "Session ").empty()) << run.out;

    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(host.File("fonts/letters.zsf"))))
        << font.GetLastErrorText().ToUtf8();
    // The font's name is read as a terminated string straight from byte 50 of the header, so this
    // check depends on the header's layout.
    EXPECT_STREQ(reinterpret_cast<const char*>(font.m_pFontHead) + 50, "My letters");

    // The letter's legs (0,0) (30,100) (60,0) and bar (12,40) (48,40), scaled
    // by 0.5 about its lower-left corner and moved to the left bearing 1.5.
    const std::vector<std::vector<Pt2d>> expected = {{{1.5, 0}, {16.5, 50}, {31.5, 0}},
                                                     {{7.5, 20}, {25.5, 20}}};
    // For the tip of the letter, x is 30 * 0.5 + 1.5 = 16.5 and y is 100 * 0.5 = 50. The bar keeps
    // its place relative to the legs: 12 * 0.5 + 1.5 = 7.5.
    const auto glyph = GlyphOf(font, u'A');
    ASSERT_EQ(glyph.size(), expected.size());
    for (std::size_t c = 0; c < expected.size(); ++c) {
        ASSERT_EQ(glyph[c].size(), expected[c].size()) << "curve " << c;
        for (std::size_t i = 0; i < expected[c].size(); ++i) {
            EXPECT_NEAR(glyph[c][i].x, expected[c][i].x, 1e-5) << c << "/" << i;
            EXPECT_NEAR(glyph[c][i].y, expected[c][i].y, 1e-5) << c << "/" << i;
        }
    }
    CharSizeData size{};
    ASSERT_TRUE(font.GetCharSizeData('A', size));
    // The unary plus hands over a copy of the value. EXPECT_EQ takes its arguments by reference,
    // which a field of a packed structure cannot be bound to.
    EXPECT_EQ(+size.fLeftSide, 1.5f);
    EXPECT_EQ(+size.fRightSide, 2.5f);
    // Left bearing, glyph width and right bearing add up to 34; the width is the letter's 60
    // scaled by 0.5.
    EXPECT_EQ(+size.fAdvance, 1.5f + 30.0f + 2.5f);
    ASSERT_EQ(+size.nKernCount, 1);
    const KerningChar pair = font.GetKerningChar('A', 0);
    EXPECT_EQ(+pair.nPrevChar, 'A');
    EXPECT_EQ(+pair.fKerning, -1.5f);
}

TEST(ScriptedSession, TheDemoMakesAFontOfTheSampleLettersAndOnePairInAFreshFolder) {
    HostProgram host;
    const ProgramRun run = host.Run({});
    ASSERT_EQ(run.status, 0) << run.err;

    const auto fontLines = LinesStartingWith(run.out, "Font file: ");
    ASSERT_EQ(fontLines.size(), 1u) << run.out;
    // Skips the label "Font file: ", which is 11 characters long. The rest of the folder's name
    // after tarvo3-demo- differs from run to run, so the path is taken from the output.
    const std::string path = fontLines[0].substr(11);
    EXPECT_EQ(path.rfind(host.File("tmp/tarvo3-demo-"), 0), 0u) << path;
    EXPECT_EQ(path.substr(path.size() - 9), "/demo.zsf");
    EXPECT_NE(run.out.find(path + ": font \"Tarvo demo\", version 2.0, "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(" bytes, 3 characters\n"), std::string::npos) << run.out;
    // The advance is again a sum: 1 + 6 + 1 = 8 for a letter 6 wide.
    EXPECT_EQ(LinesStartingWith(run.out,
                                "  Z  code 90: 1 curve, 4 points, left side 1, right "
                                "side 1, advance 8")
                  .size(),
              1u)
        << run.out;
    EXPECT_EQ(LinesStartingWith(run.out, "  Y  code 89: "),
              std::vector<std::string>{"  Y  code 89: 2 curves, 5 points, left side 0.5, right "
                                       "side 0.5, advance 7, kerning ZY -0.5"})
        << run.out;
    EXPECT_EQ(LinesStartingWith(run.out, "  R  code 82: 2 curves").size(), 1u) << run.out;

    CZsfFont font;
    // From here on the file itself is read, so the numbers are checked independently of what the
    // program printed about it.
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
    CharSizeData size{};
    ASSERT_TRUE(font.GetCharSizeData('R', size));
    EXPECT_EQ(+size.fLeftSide, 1.0f);
    EXPECT_EQ(+size.fRightSide, 0.8f);
    EXPECT_EQ(+size.nKernCount, 0);
    // The demo's pair belongs to its right-hand letter.
    ASSERT_TRUE(font.GetCharSizeData('Y', size));
    ASSERT_EQ(+size.nKernCount, 1);
    const KerningChar pair = font.GetKerningChar('Y', 0);
    EXPECT_EQ(+pair.nPrevChar, 'Z');
    EXPECT_EQ(+pair.fKerning, -0.5f);
    // Each letter was captured alone: Z is the sample's first letter, 6 wide.
    const auto z = GlyphOf(font, u'Z');
    // With a left bearing of 1 and a width of 6, the first stroke runs from x = 1 to x = 7. Had
    // other letters been captured with it, there would be more curves than this one.
    ASSERT_EQ(z.size(), 1u);
    EXPECT_NEAR(z[0][0].x, 1.0, 1e-6);
    EXPECT_NEAR(z[0][1].x, 7.0, 1e-6);
}

}  // namespace
