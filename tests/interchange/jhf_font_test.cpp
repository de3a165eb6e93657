// The project's own Hershey reader: the format's records, and the files that
// broke the library it replaces.
#include "interchange/jhf_font.h"

#include <gtest/gtest.h>

#include <string>

#include "interchange/jhf_child.h"

namespace {

using interchange::JhfFont;
using interchange::ReadJhf;

// 'A' of the Roman simplex font: margins I[ (-9, 9), two legs and a bar.
constexpr char kLetterA[] = "  501  9I[RFJ[ RRFZ[ RMTWT";

// The record reads as five columns of number ("  501"), three of pair count ("  9") and then 9
// pairs of bytes, the margins "I[" being the first. A letter stands for its distance from 'R', so
// 'I' is -9 and '[' is 9. The pair " R" lifts the pen, and two of them part the remaining points
// into three strokes.
TEST(JhfFont, ARecordGivesItsStrokesFromTheLeftMarginWithYUpFromTheBaseLine) {
    JhfFont font;
    std::string error;
    ASSERT_TRUE(ReadJhf(std::string(kLetterA) + "\n", font, error)) << error;
    ASSERT_EQ(font.glyphs.size(), 1u);
    const auto& a = font.glyphs[0];
    EXPECT_EQ(a.number, 501);
    // The right margin less the left one: 9 - (-9) = 18.
    EXPECT_EQ(a.width, 18);
    ASSERT_EQ(a.strokes.size(), 3u);
    // "RF": x 0 - (-9) = 9; y 9 - (-12) = 21, the apex.
    EXPECT_EQ(a.strokes[0][0].x, 9.0);
    EXPECT_EQ(a.strokes[0][0].y, 21.0);
    // The foot is "J[": its y is 9 in the file, and 9 - 9 = 0 puts it on the base line.
    EXPECT_EQ(a.strokes[0][1].y, 0.0) << "the foot stands on the base line";
}

TEST(JhfFont, LineEndsAndContinuationLinesAreRead) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The record's end follows from its pair count and not from the line end: 9 pairs need 18
    // bytes. In the run-on cases 9 bytes stand before the break and 9 after it, which cuts the
    // pair "RF" in two, so the reader has to join the lines before it forms pairs.
    const Case cases[] = {
        {"LF", std::string(kLetterA) + "\n"},
        {"CR LF", std::string(kLetterA) + "\r\n"},
        {"no line end", kLetterA},
        {"run on over two lines", "  501  9I[RFJ[ RR\nFZ[ RMTWT\n"},
        {"run on with CR LF", "  501  9I[RFJ[ RR\r\nFZ[ RMTWT\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JhfFont font;
        std::string error;
        ASSERT_TRUE(ReadJhf(c.text, font, error)) << error;
        ASSERT_EQ(font.glyphs.size(), 1u);
        EXPECT_EQ(font.glyphs[0].strokes.size(), 3u);
    }
}

TEST(JhfFont, ManyGlyphsAreAllReadInFileOrder) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "  501  9I[RFJ[ RRFZ[ RMTWT\n";
    JhfFont font;
    std::string error;
    ASSERT_TRUE(ReadJhf(text, font, error)) << error;
    EXPECT_EQ(font.glyphs.size(), 1000u);
}

TEST(JhfFont, DamagedRecordsAreRefusedWithTheirLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // The messages show which check comes first and how bytes are quoted. The NUL case gives its
    // length, 1 + 26 + 1 = 28, because a string built from the bare literal would end at the NUL;
    // the extra byte shifts the columns, so the number field becomes NUL, two blanks and "50". The
    // pair counts include the margins: 2 pairs expect 4 bytes, and "I[RFJ[" has 6.
    const Case cases[] = {
        {"empty", "", "it holds no glyph"},
        {"text", "  501  9I[RFJ[ RRFZ[ RMTWT\nthis is not a glyph\n",
         "the glyph number 'this ' is no number, at line number 2"},
        {"NUL at the start", std::string("\0  501  9I[RFJ[ RRFZ[ RMTWT\n", 28),
         "the glyph number '\\x00  50' is no number, at line number 1"},
        {"short heading", "  501\n",
         "the record is shorter than its 8 heading columns, at line number 1"},
        {"too few coordinates", "  501  9I[RF\n",
         "expected 18 (not 4) coordinate bytes for 9 pairs, at line number 1"},
        {"too many coordinates", "  501  2I[RFJ[\n",
         "expected 4 (not 6) coordinate bytes for 2 pairs, at line number 1"},
        {"no margins", "  501  0\n", "the record has no margins, at line number 1"},
        {"control byte", "  501  2I[R\x01\n",
         "the point 'R\\x01' is out of range, at line number 1"},
        {"high byte", "  501  2\xffRRR\n",
         "the margins '\\xFFR' are out of range, at line number 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JhfFont font;
        std::string error;
        EXPECT_FALSE(ReadJhf(c.text, font, error));
        EXPECT_EQ(error, c.error);
        // A refusal leaves no part of the font behind. In the case "text" the first record is
        // sound, yet its glyph is not handed out either.
        EXPECT_TRUE(font.glyphs.empty());
    }
}

TEST(JhfFont, TheChildReadsWhatTheReaderReadsAndRefusesWhatItRefuses) {
    JhfFont font;
    std::string error;
    ASSERT_EQ(interchange::ReadJhfInChild(std::string(kLetterA) + "\n", font, error),
              interchange::ChildRead::Read)
        << error;
    ASSERT_EQ(font.glyphs.size(), 1u);
    // The bar ends at "WT": 'W' lies 5 to the right of 'R', and 5 - (-9) = 14 from the left
    // margin.
    EXPECT_EQ(font.glyphs[0].strokes[2].back().x, 14.0);
    // A file the reader turns down is told apart from one it reads by the result value, and the
    // reader's own message reaches the caller unchanged through the child.
    EXPECT_EQ(interchange::ReadJhfInChild("x\n", font, error), interchange::ChildRead::Refused);
    EXPECT_EQ(error, "the record is shorter than its 8 heading columns, at line number 1");
}

}  // namespace
